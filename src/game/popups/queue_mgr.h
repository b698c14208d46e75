#pragma once

#include <algorithm>
#include <deque>

namespace zindora::popups {

/// A first-in first-out queue of items that a component works through one at a time.
template <class T>
class QueueMgr {
public:
    /// An empty item is ignored.
    void Add(T item) {
        if (item) _items.push_back(std::move(item));
    }
    /// The next item, or an empty one when none is left.
    T Execute() {
        if (_items.empty()) return T{};
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }
    void Clear() { _items.clear(); }
    [[nodiscard]] bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }
    [[nodiscard]] std::size_t Count() const { return _items.size(); }

private:
    std::deque<T> _items;
};

}  // namespace zindora::popups
