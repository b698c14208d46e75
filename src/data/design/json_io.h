#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace zindora {

/// A JSON value owned where the full JSON header stays out: what a save, an upload entry or a
/// server copy holds between the data layer's steps.
class JsonDoc {
public:
    JsonDoc();
    explicit JsonDoc(const Json& value);
    JsonDoc(const JsonDoc& other);
    JsonDoc(JsonDoc&& other) noexcept;
    JsonDoc& operator=(const JsonDoc& other);
    JsonDoc& operator=(JsonDoc&& other) noexcept;
    ~JsonDoc();

    /// Nothing when the text is not one JSON value.
    [[nodiscard]] static std::optional<JsonDoc> Parse(std::string_view text);

    [[nodiscard]] Json& Root() { return *_value; }
    [[nodiscard]] const Json& Root() const { return *_value; }
    [[nodiscard]] std::string Text() const;

private:
    std::unique_ptr<Json> _value;
};

/// The few steps on a JSON value that the field and row templates need, so that their headers name
/// the value only by reference. Reads throw `Error` saying what was wanted.
namespace json_io {

void SetNull(Json& out);
void Set(Json& out, bool value);
void Set(Json& out, std::int32_t value);
void Set(Json& out, std::int64_t value);
void Set(Json& out, float value);
void Set(Json& out, double value);
void Set(Json& out, std::string_view value);
void Assign(Json& out, const Json& value);
void MakeArray(Json& out);
/// A new null element at the end.
Json& Append(Json& array);
void MakeObject(Json& out);
/// The member, made null when missing.
Json& Member(Json& object, std::string_view key);

[[nodiscard]] bool IsNull(const Json& in);
[[nodiscard]] bool IsArray(const Json& in);
[[nodiscard]] bool IsObject(const Json& in);
[[nodiscard]] bool GetBool(const Json& in);
[[nodiscard]] std::int32_t GetInt(const Json& in);
[[nodiscard]] std::int64_t GetInt64(const Json& in);
[[nodiscard]] float GetFloat(const Json& in);
[[nodiscard]] double GetDouble(const Json& in);
[[nodiscard]] std::string GetString(const Json& in);
[[nodiscard]] std::size_t Size(const Json& array);
[[nodiscard]] const Json& At(const Json& array, std::size_t index);
[[nodiscard]] const Json* Find(const Json& object, std::string_view key);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
[[nodiscard]] int KeyToInt(const std::string& key);
[[nodiscard]] std::string Describe(const Json& in);

}  // namespace json_io

/// Rows and records whose members are listed once with `ZINDORA_ROW`.
template <class T>
concept RowType = requires(T& row) {
    T::VisitColumns(row, [](const char*, auto&) {});
};

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsOrderedMap = false;
template <class K, class V, class H, class E, class A, class S, class I>
inline constexpr bool kIsOrderedMap<tsl::ordered_map<K, V, H, E, A, S, I>> = true;

/// The JSON key of a member: its name without the "_" that a name reserved by C++ takes.
[[nodiscard]] std::string_view ColumnKey(std::string_view member);

template <class T>
void WriteJson(Json& out, const T& value);
template <class T>
void ReadJson(const Json& in, T& value);

namespace detail {

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

template <class Key>
Key KeyFrom(const std::string& text) {
    if constexpr (std::is_integral_v<Key>) {
        return static_cast<Key>(json_io::KeyToInt(text));
    } else {
        return text;
    }
}

template <class Row>
void ReadColumns(const Json& in, Row& row) {
    if (!json_io::IsObject(in)) throw Error("wants an object, not {}", json_io::Describe(in));
    Row::VisitColumns(row, [&in](const char* name, auto& member) {
        const std::string_view key = ColumnKey(name);
        const Json* found = json_io::Find(in, key);
        if (found == nullptr || json_io::IsNull(*found)) return;
        try {
            ReadJson(*found, member);
        } catch (const Error& error) {
            throw Error("field {}: {}", key, error.what());
        }
    });
}

}  // namespace detail

/// A value in its JSON form: numbers, truth values, texts, arrays, objects keyed by text (whole-number
/// keys in decimal), rows by member name, date-times as exact ticks, vectors as {x, y, z}.
template <class T>
void WriteJson(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        json_io::Set(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        json_io::Set(out, static_cast<std::int32_t>(value));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t)) {
        json_io::Set(out, static_cast<std::int32_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        json_io::Set(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        json_io::Set(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        json_io::Set(out, std::string_view(value));
    } else if constexpr (std::is_same_v<T, Json>) {
        json_io::Assign(out, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        json_io::Set(out, value.Ticks());
    } else if constexpr (std::is_same_v<T, Vec3>) {
        json_io::MakeObject(out);
        json_io::Set(json_io::Member(out, "x"), value.x);
        json_io::Set(json_io::Member(out, "y"), value.y);
        json_io::Set(json_io::Member(out, "z"), value.z);
    } else if constexpr (kIsOptional<T>) {
        if (value) {
            WriteJson(out, *value);
        } else {
            json_io::SetNull(out);
        }
    } else if constexpr (kIsVector<T> || kIsArray<T>) {
        json_io::MakeArray(out);
        for (const auto& element : value) {
            WriteJson(json_io::Append(out), static_cast<const typename T::value_type&>(element));
        }
    } else if constexpr (kIsOrderedMap<T>) {
        json_io::MakeObject(out);
        for (const auto& [key, entry] : value) WriteJson(json_io::Member(out, detail::KeyText(key)), entry);
    } else {
        static_assert(RowType<T>, "no JSON form for this type");
        json_io::MakeObject(out);
        T::VisitColumns(value, [&out](const char* name, const auto& member) {
            WriteJson(json_io::Member(out, ColumnKey(name)), member);
        });
    }
}

/// The value from its JSON form, as design tables and saves are read: numbers loosely (a fraction
/// rounds half to even into a whole number, a text may hold the number), everything else strictly.
/// A row's missing or null member keeps its value. Throws `Error` naming the field that does not read.
template <class T>
void ReadJson(const Json& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = json_io::GetBool(in);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json_io::GetInt(in));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t)) {
        value = static_cast<T>(json_io::GetInt(in));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json_io::GetInt64(in));
    } else if constexpr (std::is_same_v<T, float>) {
        value = json_io::GetFloat(in);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = json_io::GetDouble(in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json_io::GetString(in);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime(json_io::GetInt64(in));
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (!json_io::IsObject(in)) throw Error("wants {{x, y, z}}, not {}", json_io::Describe(in));
        for (const auto& [key, part] : {std::pair{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}) {
            if (const Json* found = json_io::Find(in, key)) *part = json_io::GetFloat(*found);
        }
    } else if constexpr (kIsOptional<T>) {
        if (json_io::IsNull(in)) {
            value.reset();
        } else {
            ReadJson(in, value.emplace());
        }
    } else if constexpr (kIsVector<T>) {
        if (!json_io::IsArray(in)) throw Error("wants an array, not {}", json_io::Describe(in));
        T read;
        for (std::size_t index = 0; index < json_io::Size(in); ++index) {
            typename T::value_type element{};
            ReadJson(json_io::At(in, index), element);
            read.push_back(std::move(element));
        }
        value = std::move(read);
    } else if constexpr (kIsArray<T>) {
        if (!json_io::IsArray(in)) throw Error("wants an array, not {}", json_io::Describe(in));
        for (std::size_t index = 0; index < value.size() && index < json_io::Size(in); ++index) {
            ReadJson(json_io::At(in, index), value[index]);
        }
    } else if constexpr (kIsOrderedMap<T>) {
        if (!json_io::IsObject(in)) throw Error("wants an object, not {}", json_io::Describe(in));
        T read;
        json_io::ForEachMember(in, [&read](const std::string& key, const Json& entry) {
            typename T::mapped_type element{};
            ReadJson(entry, element);
            read.insert_or_assign(detail::KeyFrom<typename T::key_type>(key), std::move(element));
        });
        value = std::move(read);
    } else {
        static_assert(RowType<T>, "no JSON form for this type");
        detail::ReadColumns(in, value);
    }
}

/// The value's JSON text, and the way back; nothing when the text does not read as a `T`.
template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
    JsonDoc doc;
    WriteJson(doc.Root(), value);
    return doc.Text();
}

template <class T>
[[nodiscard]] bool FromJsonText(std::string_view text, T& value) {
    const auto doc = JsonDoc::Parse(text);
    if (!doc) return false;
    try {
        T read = value;
        ReadJson(doc->Root(), read);
        value = std::move(read);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Sets the member named `member` of a row from a JSON value, as an accessor that changes one
/// member of a record does. False, with nothing changed, when the row has no such member.
template <RowType T>
bool SetMember(T& row, std::string_view member, const Json& value) {
    bool found = false;
    T::VisitColumns(row, [&](const char* name, auto& column) {
        if (found || ColumnKey(name) != member) return;
        found = true;
        ReadJson(value, column);
    });
    return found;
}

}  // namespace zindora
