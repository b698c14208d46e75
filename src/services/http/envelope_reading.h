#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/json.h"

namespace zindora {

/// How every request layer reads the game service's reply envelope {"code", "msg", "data"}: member
/// names in either case, a missing member at its default (a missing "code" reads 0), members the
/// reader does not know ignored. A body that is no JSON object gives no envelope at all, which each
/// layer then treats as its failure.
struct EnvelopeFields {
    int code = 0;
    std::string msg;
    /// The "data" member, or null when missing.
    JsonDoc data;

    /// Nothing for a body that is no JSON object; `why`, when given, learns what is wrong and where.
    [[nodiscard]] static std::optional<EnvelopeFields> Read(std::string_view body,
                                                            std::string* why = nullptr);
};

/// A payload member as `T`: nothing for null or a value of another shape. Records read themselves
/// through a static `FromJson`; one that throws `Error` reads as nothing.
void ReadPayload(const Json& value, std::optional<JsonDoc>& out);
void ReadPayload(const Json& value, std::optional<std::string>& out);
void ReadPayload(const Json& value, std::optional<bool>& out);
void ReadPayload(const Json& value, std::optional<int>& out);
void ReadPayload(const Json& value, std::optional<std::int64_t>& out);
void ReadPayload(const Json& value, std::optional<double>& out);

template <class T>
concept ReadsItselfFromJson = requires(const Json& value) {
    { T::FromJson(value) } -> std::convertible_to<T>;
};

template <ReadsItselfFromJson T>
void ReadPayload(const Json& value, std::optional<T>& out) {
    if (json_io::IsNull(value)) return;
    try {
        out = T::FromJson(value);
    } catch (const Error&) {
        out.reset();
    }
}

/// The items of an array payload that read as `T`; nothing for a payload that is no array.
template <class T>
[[nodiscard]] std::vector<T> ReadPayloadList(const Json& value) {
    std::vector<T> list;
    if (!json_io::IsArray(value)) return list;
    for (std::size_t i = 0; i < json_io::Size(value); ++i) {
        std::optional<T> one;
        ReadPayload(json_io::At(value, i), one);
        if (one) list.push_back(std::move(*one));
    }
    return list;
}

}  // namespace zindora
