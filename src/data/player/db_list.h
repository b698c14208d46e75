/*
 * Gives callers vector-like access to a saved list without holding the list itself. Init supplies
 * three functions that reach, replace and save the field, and the other methods go through them,
 * so Init must come first. Changes save at once by default; passing save = false lets a caller
 * group several and finish with one Save.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/design/json_io.h"
#include "engine/core/error.h"

namespace zindora {

/// The way callers change a list field of a player table: every step reaches the field's list at the
/// moment it runs (also after a download replaced it) and saves the whole field unless told not to.
template <class T>
class DBList {
public:
    using List = std::vector<T>;

    /// An element read through the indexer, which saves when it is written.
    class Element {
    public:
        // Keeps the index unchecked; a wrong one throws only when the element is read or written.
        // The DBList must outlive it.
        Element(DBList& list, int index) : _list(list), _index(index) {}
        Element& operator=(const T& value) {
            _list.Set(_index, value, true);
            return *this;
        }
        // Reads at the moment of conversion, so an Element kept in an auto variable shows later
        // changes of the list.
        operator T() const { return _list.At(_index); }

    private:
        DBList& _list;
        int _index;
    };

    void Init(std::function<List&()> get, std::function<void(List)> set, std::function<void()> save) {
        _funcGET = std::move(get);
        _funcSet = std::move(set);
        _funcSave = std::move(save);
    }

    [[nodiscard]] List& Get() const { return _funcGET(); }
    void Set(List list, bool save = true) {
        _funcSet(std::move(list));
        if (save) Save();
    }
    void Set(int index, const T& value, bool save = true) {
        Checked(index) = value;
        if (save) Save();
    }
    // Returns a copy, so changing the result changes nothing in the table.
    [[nodiscard]] T At(int index) const { return Checked(index); }
    [[nodiscard]] T operator[](int index) const { return At(index); }
    [[nodiscard]] Element operator[](int index) { return Element(*this, index); }
    [[nodiscard]] int Count() const { return static_cast<int>(Get().size()); }

    void Save() const {
        // The save function may be left empty; the getter may not, as calling an empty
        // std::function throws.
        if (_funcSave) _funcSave();
    }
    void Add(const T& value, bool save = true) {
        Get().push_back(value);
        if (save) Save();
    }
    // Removes only the first equal element, and saves even when none was found.
    void Remove(const T& value, bool save = true) {
        auto& list = Get();
        const auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end()) list.erase(found);
        if (save) Save();
    }
    void RemoveAt(int index, bool save = true) {
        // Called only for its throw, before anything is erased.
        Checked(index);
        Get().erase(Get().begin() + index);
        if (save) Save();
    }
    void RemoveRange(int index, int count, bool save = true) {
        // In a list of 5, index 3 with count 2 passes and count 3 throws; index 5 with count 0 is
        // allowed and erases nothing.
        if (index < 0 || count < 0 || index + count > Count()) {
            throw Error("no range of {} from {} in a list of {}", count, index, Count());
        }
        Get().erase(Get().begin() + index, Get().begin() + index + count);
        if (save) Save();
    }
    void Clear(bool save = true) {
        Get().clear();
        if (save) Save();
    }
    [[nodiscard]] bool Contains(const T& value) const {
        const auto& list = Get();
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    [[nodiscard]] std::string ToString() const { return ToJsonText(Get()); }
    template <class Predicate>
    [[noreturn]] T Find(Predicate /*unused*/) const {
        throw Error("a list of saved values has no search");
    }

private:
    // The vector's own reference type also fits a list of bool, whose elements are reached through
    // a proxy instead of a bool&.
    typename List::reference Checked(int index) const {
        if (index < 0 || index >= Count()) throw Error("no element {} in a list of {}", index, Count());
        return Get()[static_cast<std::size_t>(index)];
    }

    std::function<List&()> _funcGET;
    std::function<void(List)> _funcSet;
    std::function<void()> _funcSave;
};

}  // namespace zindora
