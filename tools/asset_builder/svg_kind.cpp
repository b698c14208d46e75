#include "asset_builder/svg_kind.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "asset_builder/recipe_text.h"
#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora::build {
namespace {

/// Past this a picture is a mistake of units rather than art: the backgrounds are the largest.
constexpr float kLargestSide = 4096.0f;
// Scales both the drawing and the borders, which must agree for the slices to fall in the right
// place on the picture.
constexpr float kPixelsPerUnit = 2.0f;
constexpr std::string_view kThemeFile = "Skin/theme.json";
constexpr std::string_view kColorStart = "var(--";

// Counts lines from 1 by the newlines before the offset. The offset is clamped to the text, so one
// that is negative or past the end still gives a line that exists.
int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = std::min<std::ptrdiff_t>(std::max<std::ptrdiff_t>(offset, 0),
                                              static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

/// A length in user units: "720" or "720px"; percentages and other units would leave the
/// sprite's size to the reader.
float ReadLength(const pugi::xml_node& root, const char* name, int line) {
    std::string_view text = Trim(root.attribute(name).value());
    if (text.ends_with("px")) text.remove_suffix(2);
    const auto value = ParseFloat(text);
    if (!value || *value <= 0.0f || *value > kLargestSide)
        throw RecipeError(line, fmt::format("the root's {} must be a number of units above 0 and at most {}",
                                            name, kLargestSide));
    return *value;
}

// One number serves all four sides, so "8" means 8, 8, 8, 8. Four go into x, y, z, w as left,
// bottom, right, top, the order that the size check and the written borders rely on.
Vec4 ReadSlice(std::string_view text, int line) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const auto value = ParseFloat(word);
        if (!value || *value < 0.0f) throw RecipeError(line, fmt::format("data-slice: {} is no inset", word));
        numbers.push_back(*value);
    }
    if (numbers.size() == 1) return Vec4(numbers[0]);
    if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
    throw RecipeError(line, "data-slice: give one inset or four, left bottom right top");
}

// The freeing function is part of the type, so the deleter holds no state and the handles below
// can be made from a bare pointer.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
// `g_object_unref` takes an untyped pointer, so it needs this wrapper to fit the deleter's typed
// parameter.
void Unref(RsvgHandle* handle) {
    g_object_unref(handle);
}
using Handle = std::unique_ptr<RsvgHandle, Deleter<RsvgHandle, Unref>>;

/// Takes the message out of a librsvg error and frees it.
std::string Message(GError* error) {
    // The text is copied first, because it belongs to the error that is freed next.
    std::string message = error != nullptr ? error->message : "librsvg cannot draw it";
    if (error != nullptr) g_error_free(error);
    return message;
}

// Cairo hands over the PNG in pieces, in order; `closure` is the string that gathers them.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Rasterise(std::string_view text, Vec2 size) {
    GError* error = nullptr;
    const Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) throw RecipeError(1, Message(error));
    // Rounded to whole pixels: 10.3 units become 20.6 and so 21 pixels.
    const auto width = static_cast<int>(std::lround(size.x * kPixelsPerUnit));
    const auto height = static_cast<int>(std::lround(size.y * kPixelsPerUnit));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Context context(cairo_create(surface.get()));
    // With the scale on the context, the viewport stays in user units: 100 units wide fills 200
    // pixels.
    cairo_scale(context.get(), kPixelsPerUnit, kPixelsPerUnit);
    const RsvgRectangle viewport{0.0, 0.0, size.x, size.y};
    if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE)
        throw RecipeError(1, Message(error));
    // Completes any pending drawing before the pixels are read out.
    cairo_surface_flush(surface.get());
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS)
        throw RecipeError(1, "the picture cannot be written as PNG");
    return png;
}

/// The theme of the asset folder that the source lies in: its path less its resource path.
ThemeColors ThemeOf(const SourceFile& source) {
    // For the path "art/Props/a.svg" and the resource "Props/a", the tail is "Props/a.svg" and the
    // folder "art/". A path that does not end this way gives no colours, so the first reference in
    // it is then reported as unknown.
    const std::string tail = source.resource + ".svg";
    if (!std::string_view(source.path).ends_with(tail)) return {};
    const std::string root = source.path.substr(0, source.path.size() - tail.size());
    const auto text = ReadFile(root + std::string(kThemeFile));
    if (!text) throw RecipeError(1, fmt::format("the theme {} cannot be read", kThemeFile));
    return ReadThemeColors(*text);
}

}  // namespace

ThemeColors ReadThemeColors(std::string_view themeText) {
    const auto json = TryParseJson(themeText);
    if (!json || !json->is_object()) throw RecipeError(1, fmt::format("{} is no JSON object", kThemeFile));
    ThemeColors colors;
    // A theme without colours is valid and gives an empty map; only a reference to a missing name
    // fails, later on.
    if (!json->contains("colors")) return colors;
    for (const auto& [name, value] : json->at("colors").items()) {
        if (!value.is_string() || !Color::Parse(value.get<std::string>()))
            throw RecipeError(1, fmt::format("{}: the colour {} is no \"#rrggbb\"", kThemeFile, name));
        // The value is parsed only to check it; the text itself is kept, since it is pasted into
        // the SVG as it stands.
        colors.emplace(name, value.get<std::string>());
    }
    return colors;
}

// Copies the text between references and puts each colour in place of the whole `var(--name)`:
// with ink as "#102030", `fill="var(--ink)"` becomes `fill="#102030"`.
std::string FillThemeColors(std::string_view text, const ThemeColors& colors) {
    std::string filled;
    std::size_t from = 0;
    for (std::size_t at = text.find(kColorStart); at != std::string_view::npos;
         at = text.find(kColorStart, from)) {
        const std::size_t nameStart = at + kColorStart.size();
        const std::size_t end = text.find(')', nameStart);
        const int line = LineAt(text, static_cast<std::ptrdiff_t>(at));
        if (end == std::string_view::npos) throw RecipeError(line, "var(--name) is not closed");
        // Everything up to the first closing bracket is the name, spaces and commas included, so
        // "var(--ink, red)" looks for a colour called "ink, red".
        const std::string_view name = text.substr(nameStart, end - nameStart);
        const auto found = colors.find(name);
        if (found == colors.end()) throw RecipeError(line, fmt::format("the theme has no colour {}", name));
        filled.append(text.substr(from, at - from)).append(found->second);
        // The search goes on after the bracket in the original text, so an inserted value is not
        // searched again and line numbers stay those of the source.
        from = end + 1;
    }
    return filled.append(text.substr(from));
}

SvgFacts ReadSvgFacts(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw RecipeError(LineAt(text, parsed.offset), parsed.description());
    const pugi::xml_node root = document.document_element();
    const int line = LineAt(text, root.offset_debug());
    if (std::string_view(root.name()) != "svg") throw RecipeError(line, "the root must be <svg>");
    SvgFacts facts;
    facts.size = {ReadLength(root, "width", line), ReadLength(root, "height", line)};
    if (const pugi::xml_attribute slice = root.attribute("data-slice"))
        facts.slice = ReadSlice(slice.value(), line);
    // Left plus right is held against the width, bottom plus top against the height, all in user
    // units. A width of 40 refuses insets of 20 and 20, but takes 20 and 19.
    if (facts.slice.x + facts.slice.z >= facts.size.x || facts.slice.y + facts.slice.w >= facts.size.y)
        throw RecipeError(line, "data-slice: the insets leave nothing in the middle to stretch");
    return facts;
}

std::vector<BuiltFile> SvgKind::Build(const SourceFile& source) const {
    const SvgFacts facts = ReadSvgFacts(source.text);
    const Vec4 border = facts.slice * kPixelsPerUnit;
    // The theme file is read only when the source refers to a colour, so a picture without
    // references builds even where there is no theme.
    const std::string art = source.text.find(kColorStart) != std::string::npos
                                ? FillThemeColors(source.text, ThemeOf(source))
                                : source.text;
    return {
        {source.resource + ".png", Rasterise(art, facts.size)},
        {source.resource + ".slice", fmt::format("{} {} {} {}\n", border.x, border.y, border.z, border.w)}};
}

}  // namespace zindora::build
