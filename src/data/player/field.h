#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/design/json_io.h"
#include "data/player/abs_data_model.h"
#include "data/player/db_list.h"
#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/storage/key_value_store.h"

namespace zindora {

template <class V>
using TextMap = OrderedMap<std::string, V>;
template <class V>
using IntMap = OrderedMap<int, V>;

/// The value, start value and local form shared by every kind of field.
template <class T>
class FieldOf : public FieldBase {
public:
    FieldOf(AbsDataModel* model, std::string name, DBValueType flags, T start = T{})
        : FieldBase(model, std::move(name), flags), _value(start), _start(std::move(start)) {}

    [[nodiscard]] const T& Value() const { return _value; }
    /// For changes in memory only; `Save` then writes them.
    [[nodiscard]] T& Mutable() { return _value; }

    void Reset() override { _value = _start; }
    void WriteJson(Json& out) const override { zindora::WriteJson(out, _value); }
    void ReadJson(const Json& in) override {
        T read = _value;
        zindora::ReadJson(in, read);
        _value = std::move(read);
    }
    void WriteLocal(KeyValueStore& store, const std::string& key) const override {
        if constexpr (std::is_same_v<T, bool>) {
            store.SetInt(key, _value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int>) {
            store.SetInt(key, _value);
        } else if constexpr (std::is_same_v<T, float>) {
            store.SetFloat(key, _value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            store.SetString(key, _value);
        } else {
            store.SetString(key, ToJsonText(_value));
        }
    }
    bool ReadLocal(const KeyValueStore& store, const std::string& key) override {
        if (!store.Has(key)) return true;
        if constexpr (std::is_same_v<T, bool>) {
            const auto stored = store.GetInt(key);
            if (stored) _value = *stored == 1;
            return stored.has_value();
        } else if constexpr (std::is_same_v<T, int>) {
            const auto stored = store.GetInt(key);
            if (stored) _value = *stored;
            return stored.has_value();
        } else if constexpr (std::is_same_v<T, float>) {
            const auto stored = store.GetFloat(key);
            if (stored) _value = *stored;
            return stored.has_value();
        } else if constexpr (std::is_same_v<T, std::string>) {
            const auto stored = store.GetString(key);
            if (stored) _value = std::string(*stored);
            return stored.has_value();
        } else {
            const auto stored = store.GetString(key);
            return stored && FromJsonText(*stored, _value);
        }
    }
    void CopyFrom(const FieldBase& other) override {
        const auto* same = dynamic_cast<const FieldOf*>(&other);
        if (same == nullptr) throw Error("the field {} of another type cannot be copied", Name());
        _value = same->_value;
    }
    bool SetMember(std::string_view member, const Json& value) override {
        if constexpr (RowType<T>) {
            return zindora::SetMember(_value, member, value);
        } else {
            return false;
        }
    }

protected:
    /// Saves one entry or member under the field's name, a point and the key.
    template <class Entry>
    void SaveEntry(std::string_view key, const Entry& entry) const {
        JsonDoc value;
        zindora::WriteJson(value.Root(), entry);
        SaveAs(Name() + "." + std::string(key), value.Root());
    }

    T _value;
    T _start;
};

/// A field of a number, truth value, text, 64-bit count, date-time, record or fixed array. Setting a
/// number, truth value or text to what it holds saves nothing; the others save on every set. A field
/// that is not stored keeps a set value in memory only.
template <class T>
class Field : public FieldOf<T> {
public:
    using FieldOf<T>::FieldOf;

    [[nodiscard]] const T& Get() const { return this->_value; }
    operator const T&() const { return this->_value; }
    Field& operator=(const T& value) {
        Set(value);
        return *this;
    }
    void Set(const T& value) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            if (value == this->_value) return;
        }
        this->_value = value;
        if (this->IsStored()) this->SaveWhole();
    }
    /// The whole value, after changes made through `Mutable`.
    void Save() const {
        if (this->IsStored()) this->SaveWhole();
    }
    /// One member of the record, saved under the field's name, a point and the member's name.
    template <class V>
    requires RowType<T>
    void Set(std::string_view member, const V& value) {
        JsonDoc json;
        zindora::WriteJson(json.Root(), value);
        if (!zindora::SetMember(this->_value, member, json.Root())) return;
        if (this->IsStored()) this->SaveEntry(member, value);
    }
};

/// A map field: a set saves the whole map, `Set(key, value)` one entry under the dotted key.
template <class K, class V>
class MapField : public FieldOf<OrderedMap<K, V>> {
public:
    using Map = OrderedMap<K, V>;
    using FieldOf<Map>::FieldOf;

    [[nodiscard]] const Map& Get() const { return this->_value; }
    MapField& operator=(Map value) {
        this->_value = std::move(value);
        if (this->IsStored()) this->SaveWhole();
        return *this;
    }
    void Set(const K& key, const V& value) {
        this->_value.insert_or_assign(key, value);
        if (this->IsStored()) this->SaveEntry(detail::KeyText(key), value);
    }
    void Save() const {
        if (this->IsStored()) this->SaveWhole();
    }
    [[nodiscard]] const V* Find(const K& key) const {
        const auto found = this->_value.find(key);
        return found != this->_value.end() ? &found->second : nullptr;
    }
    [[nodiscard]] V GetOr(const K& key, V fallback) const {
        const V* found = Find(key);
        return found != nullptr ? *found : fallback;
    }
    [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }
};

/// A list field, changed only through its `DBList` steps, which save the whole list.
template <class T>
class ListField : public FieldOf<std::vector<T>>, public DBList<T> {
public:
    ListField(AbsDataModel* model, std::string name, DBValueType flags, std::vector<T> start = {})
        : FieldOf<std::vector<T>>(model, std::move(name), flags, std::move(start)) {
        DBList<T>::Init([this]() -> std::vector<T>& { return this->_value; },
                        [this](std::vector<T> list) { this->_value = std::move(list); },
                        [this] {
                            if (this->IsStored()) this->SaveWhole();
                        });
    }
    using DBList<T>::Get;
    using DBList<T>::Set;
};

}  // namespace zindora
