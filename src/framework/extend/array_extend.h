#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "framework/extend/mmath.h"

namespace zindora {

/// A table of whole numbers read from text, each row of the same length: a reward list is a grid of
/// two columns, the prop's id and its count.
using IntGrid = std::vector<std::vector<int>>;

/// Helpers on arrays and lists that the game's rules share: the weighted pick, shuffles, picks and
/// reads that fall back to a default, and the text form of a grid.
class ArrayExtend {
public:
    /// Rows joined by `one`, the values of a row by `two`: with ',' and '|' a reward list.
    [[nodiscard]] static std::string ToStr(const IntGrid& grid, char one, char two);

    /// Draws r in [0, total) and returns the first index whose running sum is at least r. So the first
    /// entry wins at r = 0 even with weight 0, as the game's tables were tuned; 0 for no weights.
    [[nodiscard]] static int Weight(std::span<const int> weights);
    /// The same pick for a given r.
    [[nodiscard]] static int WeightAt(std::span<const int> weights, int r);

    template <class T>
    [[nodiscard]] static T Get(std::span<const T> items, int index, T defaultValue) {
        if (index < 0 || static_cast<size_t>(index) >= items.size()) return defaultValue;
        return items[static_cast<size_t>(index)];
    }
    /// Throws `Error` for no items.
    template <class T>
    [[nodiscard]] static const T& Random(std::span<const T> items) {
        if (items.empty()) throw Error("a random item of an empty list was asked for");
        return items[MMath::Random(static_cast<int>(items.size()))];
    }
    /// From the last place down, each item swaps with one at or before it.
    template <class T>
    static void Shuffle(std::span<T> items) {
        for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
            std::swap(items[MMath::Random(index + 1)], items[index]);
        }
    }
};

/// What the game does to its lists besides the standard algorithms: pops by place or by chance.
/// Each throws `Error` where there is nothing to take.
class ListExtend {
public:
    /// -1 is the last item.
    template <class T>
    static T Pop(std::vector<T>& list, int index) {
        if (index == -1) index = static_cast<int>(list.size()) - 1;
        if (index < 0 || index >= static_cast<int>(list.size())) throw Error("no item {} to pop", index);
        T item = std::move(list[index]);
        list.erase(list.begin() + index);
        return item;
    }
    /// A random item; the rest keep their order.
    template <class T>
    static T PopR(std::vector<T>& list) {
        return Pop(list, RandomIndex(list));
    }
    /// A random item, the last taking its place.
    template <class T>
    static T PopRFast(std::vector<T>& list) {
        const int index = RandomIndex(list);
        T item = std::move(list[index]);
        list[index] = std::move(list.back());
        list.pop_back();
        return item;
    }
    template <class T>
    [[nodiscard]] static const T& Last(const std::vector<T>& list) {
        if (list.empty()) throw Error("the last item of an empty list was asked for");
        return list.back();
    }
    /// Takes away every item that `target` holds.
    template <class T>
    static void Remove(std::vector<T>& list, const std::vector<T>& target) {
        std::erase_if(list, [&](const T& item) {
            return std::find(target.begin(), target.end(), item) != target.end();
        });
    }

private:
    template <class T>
    [[nodiscard]] static int RandomIndex(const std::vector<T>& list) {
        if (list.empty()) throw Error("a random item of an empty list was asked for");
        return MMath::Random(static_cast<int>(list.size()));
    }
};

}  // namespace zindora
