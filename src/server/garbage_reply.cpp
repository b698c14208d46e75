#include "server/garbage_reply.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace zindora::server {
namespace {

using namespace std::string_view_literals;

/// Stands for a text's place while the body is written, where `Bytes` puts what JSON cannot hold.
constexpr std::string_view kRawMark = "\x01raw-bytes\x01";
/// Added to every text by `Controls`: a NUL, an escape sequence, line breaks, a right-to-left mark
/// and what a format string or markup would take for its own.
constexpr std::string_view kControls = "\0\x1b[2J\r\n\t\x7f\u202e%s%n'\"<b>"sv;

void SpoilValues(Json& value, Garbage kind, bool& flip) {
    if (value.is_object() || value.is_array()) {
        for (auto& member : value) SpoilValues(member, kind, flip);
        return;
    }
    flip = !flip;
    switch (kind) {
        case Garbage::Types:
            if (value.is_string())
                value = flip ? Json(-7) : Json(Json::array({1, 2}));
            else if (value.is_number())
                value = flip ? Json("NaN") : Json("12 apples");
            else if (value.is_boolean())
                value = "true";
            else
                value = Json::object({{"null", nullptr}});
            return;
        case Garbage::Huge:
            if (value.is_number_float())
                value = flip ? 1e308 : -1e308;
            else if (value.is_number())
                value = flip ? Json(std::numeric_limits<std::uint64_t>::max())
                             : Json(std::numeric_limits<std::int64_t>::min());
            else if (value.is_string())
                value = std::string(100'000, flip ? 'W' : '9');
            return;
        case Garbage::Negative:
            if (value.is_number_float())
                value = -1.5 - std::abs(value.get<double>());
            else if (value.is_number())
                value = -1 - static_cast<std::int64_t>(std::min(std::abs(value.get<double>()), 9e18));
            return;
        case Garbage::Controls:
            if (value.is_string()) value = value.get<std::string>() + std::string(kControls);
            return;
        case Garbage::Bytes:
            if (value.is_string()) value = kRawMark;
            return;
        case Garbage::Empty:
        case Garbage::Cut: return;
    }
}

}  // namespace

std::optional<Garbage> GarbageNamed(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, Garbage>, 7> kNames{{
        {"empty", Garbage::Empty},
        {"cut", Garbage::Cut},
        {"types", Garbage::Types},
        {"huge", Garbage::Huge},
        {"negative", Garbage::Negative},
        {"controls", Garbage::Controls},
        {"bytes", Garbage::Bytes},
    }};
    for (const auto& [name, kind] : kNames) {
        if (name == word) return kind;
    }
    return std::nullopt;
}

std::string Spoil(std::string_view body, Garbage kind) {
    if (kind == Garbage::Empty) return {};
    auto document = kind == Garbage::Cut ? std::nullopt : TryParseJson(body);
    if (!document) return std::string(body.substr(0, body.size() / 2));
    bool flip = false;
    SpoilValues(*document, kind, flip);
    std::string text = JsonText(*document);
    if (kind != Garbage::Bytes) return text;
    // The mark as JSON writes it, each time for a text of invalid UTF-8, a lone continuation byte
    // and an overlong NUL among control bytes.
    const std::string written = JsonText(Json(kRawMark));
    const std::string raw = "\"\xff\xfe name \x80\xc0\x80\x1b\"";
    for (std::size_t at = text.find(written); at != std::string::npos;
         at = text.find(written, at + raw.size()))
        text.replace(at, written.size(), raw);
    return text;
}

}  // namespace zindora::server
