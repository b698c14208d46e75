#include "server/raw_json.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace zindora::server {
namespace {

/// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (point >> 6U)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3fU)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (point >> 12U)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6U) & 0x3fU)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3fU)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (point >> 18U)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12U) & 0x3fU)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6U) & 0x3fU)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3fU)));
    }
}

/// A strict reader of RFC 8259 text that keeps positions instead of building values.
class Scanner {
public:
    Scanner(std::string_view text, int maxNesting) : _text(text), _maxNesting(maxNesting) {}

    std::optional<std::vector<RawMember>> Object() {
        Space();
        if (!Peek('{')) {
            Fail("the body is not a JSON object");
            return std::nullopt;
        }
        std::vector<RawMember> members;
        int nesting = 0;
        if (!Members(1, &members, nesting)) return std::nullopt;
        Space();
        if (_at != _text.size()) {
            Fail("text follows the object");
            return std::nullopt;
        }
        return members;
    }

    [[nodiscard]] const std::string& Why() const { return _why; }

private:
    bool Fail(std::string_view why) {
        if (_why.empty()) _why = fmt::format("{} (at byte {})", why, _at);
        return false;
    }

    [[nodiscard]] bool Peek(char c) const { return _at < _text.size() && _text[_at] == c; }

    bool Take(char c) {
        if (!Peek(c)) return false;
        ++_at;
        return true;
    }

    void Space() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r')) {
            ++_at;
        }
    }

    /// An object at `depth`; its members go to `members` when asked for.
    bool Members(int depth, std::vector<RawMember>* members, int& nesting) {
        if (depth > _maxNesting) return Fail("nested too deeply");
        nesting = 1;
        ++_at;
        Space();
        if (Take('}')) return true;
        for (;;) {
            Space();
            std::string name;
            if (!Peek('"')) return Fail("a member name must be a string");
            if (!String(&name)) return false;
            Space();
            if (!Take(':')) return Fail("a member name needs a colon");
            Space();
            const std::size_t start = _at;
            int inner = 0;
            if (!Value(depth, inner)) return false;
            nesting = std::max(nesting, inner + 1);
            if (members != nullptr)
                members->push_back({std::move(name), _text.substr(start, _at - start), inner});
            Space();
            if (Take('}')) return true;
            if (!Take(',')) return Fail("members need a comma between them");
        }
    }

    bool Elements(int depth, int& nesting) {
        if (depth > _maxNesting) return Fail("nested too deeply");
        nesting = 1;
        ++_at;
        Space();
        if (Take(']')) return true;
        for (;;) {
            Space();
            int inner = 0;
            if (!Value(depth, inner)) return false;
            nesting = std::max(nesting, inner + 1);
            Space();
            if (Take(']')) return true;
            if (!Take(',')) return Fail("elements need a comma between them");
        }
    }

    /// A value inside a container at `depth`.
    bool Value(int depth, int& nesting) {
        nesting = 0;
        if (_at >= _text.size()) return Fail("the text ends early");
        switch (_text[_at]) {
            case '{': return Members(depth + 1, nullptr, nesting);
            case '[': return Elements(depth + 1, nesting);
            case '"': return String(nullptr);
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: return Number();
        }
    }

    bool Literal(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return Fail("not a JSON value");
        _at += word.size();
        return true;
    }

    bool Digits() {
        const std::size_t start = _at;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
        return _at > start;
    }

    bool Number() {
        Take('-');
        if (Take('0')) {
            if (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
                return Fail("a number may not start with 0");
            }
        } else if (!Digits()) {
            return Fail("not a JSON value");
        }
        if (Take('.') && !Digits()) return Fail("a fraction needs digits");
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return Fail("an exponent needs digits");
        }
        return true;
    }

    std::optional<std::uint32_t> Hex4() {
        if (_at + 4 > _text.size()) {
            Fail("a \\u escape needs four digits");
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = _text[_at++];
            value <<= 4U;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else {
                Fail("a \\u escape needs four hexadecimal digits");
                return std::nullopt;
            }
        }
        return value;
    }

    /// A \u escape, a surrogate pair taken whole; a lone half has no UTF-8 form.
    bool Escape(std::string* out) {
        auto point = Hex4();
        if (!point) return false;
        if (*point >= 0xdc00 && *point <= 0xdfff) return Fail("a lone low surrogate");
        if (*point >= 0xd800 && *point <= 0xdbff) {
            if (!Take('\\') || !Take('u')) return Fail("a lone high surrogate");
            const auto low = Hex4();
            if (!low) return false;
            if (*low < 0xdc00 || *low > 0xdfff) return Fail("a lone high surrogate");
            *point = 0x10000 + ((*point - 0xd800) << 10U) + (*low - 0xdc00);
        }
        if (out != nullptr) AppendUtf8(*out, *point);
        return true;
    }

    /// One character of raw UTF-8, checked for the shortest form and the range of code points.
    bool Utf8(std::string* out) {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            point = lead & 0x1fU;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            point = lead & 0x0fU;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            point = lead & 0x07U;
        } else {
            return Fail("text that is not UTF-8");
        }
        if (_at + length > _text.size()) return Fail("text that is not UTF-8");
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_text[_at + i]);
            if ((next & 0xc0U) != 0x80) return Fail("text that is not UTF-8");
            point = (point << 6U) | (next & 0x3fU);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return Fail("text that is not UTF-8");
        }
        if (out != nullptr) out->append(_text.substr(_at, length));
        _at += length;
        return true;
    }

    bool String(std::string* out) {
        ++_at;
        for (;;) {
            if (_at >= _text.size()) return Fail("a string is not closed");
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) return Fail("a control character in a string");
            if (c >= 0x80) {
                if (!Utf8(out)) return false;
                continue;
            }
            ++_at;
            if (c != '\\') {
                if (out != nullptr) out->push_back(static_cast<char>(c));
                continue;
            }
            if (_at >= _text.size()) return Fail("a string is not closed");
            const char kind = _text[_at++];
            constexpr std::string_view kFrom = "\"\\/bfnrt";
            constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
            if (kind == 'u') {
                if (!Escape(out)) return false;
            } else if (const auto index = kFrom.find(kind); index != std::string_view::npos) {
                if (out != nullptr) out->push_back(kTo[index]);
            } else {
                return Fail("an unknown escape");
            }
        }
    }

    std::string_view _text;
    int _maxNesting;
    std::size_t _at = 0;
    std::string _why;
};

}  // namespace

std::optional<std::vector<RawMember>> ReadRawObject(std::string_view text, int maxNesting, std::string* why) {
    Scanner scanner(text, maxNesting);
    auto members = scanner.Object();
    if (!members && why != nullptr) *why = scanner.Why();
    return members;
}

bool IsRawObject(std::string_view value) {
    return !value.empty() && value.front() == '{';
}

std::string QuoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                if (byte < 0x20)
                    quoted += fmt::format("\\u{:04x}", byte);
                else
                    quoted.push_back(c);
        }
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace zindora::server
