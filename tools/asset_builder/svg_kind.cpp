#include "asset_builder/svg_kind.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "asset_builder/recipe_text.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora::build {
namespace {

/// Past this a picture is a mistake of units rather than art: the backgrounds are the largest.
constexpr float kLargestSide = 4096.0f;
constexpr float kPixelsPerUnit = 2.0f;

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
        throw RecipeError(
            line, fmt::format("the root's {} must be a number of units from 1 to {}", name, kLargestSide));
    return *value;
}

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

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
void Unref(RsvgHandle* handle) {
    g_object_unref(handle);
}
using Handle = std::unique_ptr<RsvgHandle, Deleter<RsvgHandle, Unref>>;

/// Takes the message out of a librsvg error and frees it.
std::string Message(GError* error) {
    std::string message = error != nullptr ? error->message : "librsvg cannot draw it";
    if (error != nullptr) g_error_free(error);
    return message;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Rasterise(std::string_view text, Vec2 size) {
    GError* error = nullptr;
    const Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) throw RecipeError(1, Message(error));
    const auto width = static_cast<int>(std::lround(size.x * kPixelsPerUnit));
    const auto height = static_cast<int>(std::lround(size.y * kPixelsPerUnit));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Context context(cairo_create(surface.get()));
    cairo_scale(context.get(), kPixelsPerUnit, kPixelsPerUnit);
    const RsvgRectangle viewport{0.0, 0.0, size.x, size.y};
    if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE)
        throw RecipeError(1, Message(error));
    cairo_surface_flush(surface.get());
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS)
        throw RecipeError(1, "the picture cannot be written as PNG");
    return png;
}

}  // namespace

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
    if (facts.slice.x + facts.slice.z >= facts.size.x || facts.slice.y + facts.slice.w >= facts.size.y)
        throw RecipeError(line, "data-slice: the insets leave nothing in the middle to stretch");
    return facts;
}

std::vector<BuiltFile> SvgKind::Build(const SourceFile& source) const {
    const SvgFacts facts = ReadSvgFacts(source.text);
    const Vec4 border = facts.slice * kPixelsPerUnit;
    return {
        {source.resource + ".png", Rasterise(source.text, facts.size)},
        {source.resource + ".slice", fmt::format("{} {} {} {}\n", border.x, border.y, border.z, border.w)}};
}

}  // namespace zindora::build
