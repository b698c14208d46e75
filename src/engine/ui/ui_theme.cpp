/*
 * Turns the theme's JSON into three maps of colours, sizes and text styles, and answers lookups by
 * name. Each lookup first calls Load, which reads the file once and passes its text to Read; a
 * direct call to Read fills the same maps and spares the file. The helpers check each value as
 * they convert it and throw an `Error` with the path of the bad entry, to which Load adds the file
 * name.
 */
#include "engine/ui/ui_theme.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/json.h"

namespace zindora {
namespace {

Color ColorOf(const Json& value, std::string_view where) {
    // A value that is not a string and a string that does not parse both end as nullopt, so one
    // check covers them.
    const auto color = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
    if (!color) throw Error("{}: give a colour as \"#rrggbb\" or \"#rrggbbaa\"", where);
    return *color;
}

float NumberOf(const Json& value, std::string_view where) {
    if (!value.is_number()) throw Error("{}: give a number", where);
    return value.get<float>();
}

const Json& ObjectOf(const Json& parent, std::string_view key, std::string_view where) {
    // The empty object is static because the function returns a reference, which must outlive the
    // call. It makes a missing section read as one with no entries.
    static const Json kEmpty = Json::object();
    if (!parent.contains(key)) return kEmpty;
    const Json& value = parent.at(key);
    if (!value.is_object()) throw Error("{}.{}: give an object", where, key);
    return value;
}

NamedTextStyle ReadTextStyle(const Json& json, const std::string& where) {
    // Starts from the defaults of NamedTextStyle, so a key left out keeps its default: a style
    // without "size" is 32 units.
    NamedTextStyle style;
    if (json.contains("font")) {
        if (!json.at("font").is_string()) throw Error("{}.font: give a resource path", where);
        style.font = json.at("font").get<std::string>();
    }
    if (json.contains("size")) style.size = NumberOf(json.at("size"), where + ".size");
    if (json.contains("color")) style.color = ColorOf(json.at("color"), where + ".color");
    if (json.contains("outline")) {
        const Json& outline = ObjectOf(json, "outline", where);
        // A missing colour becomes a null Json, which ColorOf rejects: an outline must name its
        // colour, while its width falls back to 2.
        style.outline = TextOutline{ColorOf(outline.value("color", Json()), where + ".outline.color"),
                                    NumberOf(outline.value("width", Json(2.0f)), where + ".outline.width")};
    }
    if (json.contains("drop")) {
        const Json& drop = ObjectOf(json, "drop", where);
        // Without an offset the shadow falls at 0, -3; the colour has no such fallback.
        const Json offset = drop.value("offset", Json::array({0.0f, -3.0f}));
        if (!offset.is_array() || offset.size() != 2) throw Error("{}.drop.offset: give [x, y]", where);
        style.drop = TextShadow{
            ColorOf(drop.value("color", Json()), where + ".drop.color"),
            {NumberOf(offset[0], where + ".drop.offset"), NumberOf(offset[1], where + ".drop.offset")}};
    }
    if (json.contains("gradient")) {
        const Json& gradient = ObjectOf(json, "gradient", where);
        style.gradient = TextGradient{ColorOf(gradient.value("top", Json()), where + ".gradient.top"),
                                      ColorOf(gradient.value("bottom", Json()), where + ".gradient.bottom")};
    }
    return style;
}

}  // namespace

void UiTheme::Read(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw Error("the theme must be an object");
    // Cleared only once the text has parsed as an object, so malformed JSON leaves the earlier
    // entries in place. A bad entry further on throws with the maps partly filled.
    _textStyles.clear();
    _colors.clear();
    _sizes.clear();
    for (const auto& [name, value] : ObjectOf(json, "colors", "theme").items())
        _colors.emplace(name, ColorOf(value, "colors." + name));
    for (const auto& [name, value] : ObjectOf(json, "sizes", "theme").items())
        _sizes.emplace(name, NumberOf(value, "sizes." + name));
    for (const auto& [name, value] : ObjectOf(json, "textStyles", "theme").items()) {
        if (!value.is_object()) throw Error("textStyles.{}: give an object", name);
        _textStyles.emplace(name, ReadTextStyle(value, "textStyles." + name));
    }
    _loaded = true;
}

void UiTheme::Load() {
    if (_loaded) return;
    // Set before the read, so a load that fails throws once and is not tried again.
    _loaded = true;
    const auto text = Assets::Exists() ? Assets::Get().Read(kThemeFile) : std::nullopt;
    if (!text) throw Error("there is no theme {}", kThemeFile);
    try {
        Read(*text);
    } catch (const Error& error) {
        throw Error("{}: {}", kThemeFile, error.what());
    }
}

const NamedTextStyle& UiTheme::TextStyleNamed(std::string_view name) {
    Load();
    const auto found = _textStyles.find(name);
    if (found == _textStyles.end()) throw Error("the theme has no text style {}", name);
    // The reference points into the map and holds until the next Read clears it.
    return found->second;
}

std::optional<Color> UiTheme::ColorNamed(std::string_view name) {
    Load();
    const auto found = _colors.find(name);
    return found != _colors.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<float> UiTheme::SizeNamed(std::string_view name) {
    Load();
    const auto found = _sizes.find(name);
    return found != _sizes.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace zindora
