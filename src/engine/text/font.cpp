/*
 * A font's bytes are opened twice, by FreeType for drawing and by HarfBuzz for shaping, and both
 * handles live in one `FontFaces` with the bytes they read. `Load` builds that pair before the
 * constructor, which takes its line metrics from the shaper. FreeType faces share the one library
 * that `Rasteriser` starts.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <atomic>

#include "engine/core/error.h"
#include "engine/text/font_faces.h"
#include "engine/text/glyph_atlas.h"

namespace zindora {
namespace {

std::uint32_t NextFontId() {
    // Counting starts before the first font, which gets 1.
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

}  // namespace

FT_Library Rasteriser() {
    // Never closed: fonts held by static caches may be released after any destructor of ours.
    static const FT_Library library = [] {
        // If this throws, the static stays unset and the next call tries again.
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle) != 0) throw Error("the font rasteriser could not start");
        // Wide enough for the thickest outline a label asks for; see `GlyphAtlas::kSpreadPixels`.
        FT_UInt spread = GlyphAtlas::kSpreadPixels;
        FT_Property_Set(handle, "sdf", "spread", &spread);
        FT_Property_Set(handle, "bsdf", "spread", &spread);
        return handle;
    }();
    return library;
}

// The body runs before `bytes` is destroyed, so both handles go while their data still exists.
// `shaper` is null when `Load` throws before making it.
FontFaces::~FontFaces() {
    if (shaper != nullptr) hb_font_destroy(shaper);
    if (face != nullptr) FT_Done_Face(face);
}

std::shared_ptr<Font> Font::Load(std::string bytes, std::string name) {
    auto faces = std::make_unique<FontFaces>();
    // The bytes move to their final place before any pointer to them is taken, since neither
    // library copies them.
    faces->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(faces->bytes.data());
    if (FT_New_Memory_Face(Rasteriser(), data, static_cast<FT_Long>(faces->bytes.size()), 0, &faces->face) !=
            0 ||
        !FT_IS_SCALABLE(faces->face)) {
        throw Error("'{}' is not a font that can be drawn", name);
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(faces->face, 0, GlyphAtlas::kEmPixels);

    hb_blob_t* blob = hb_blob_create(faces->bytes.data(), static_cast<unsigned>(faces->bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    faces->shaper = hb_font_create(face);
    faces->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The shaper holds its own reference to the face, and the face to the blob, so these calls
    // drop just the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::make_shared<Font>(Key{}, std::move(name), std::move(faces));
}

Font::Font(Key /*onlyLoad*/, std::string name, std::unique_ptr<FontFaces> faces)
    : _name(std::move(name)), _id(NextFontId()), _faces(std::move(faces)) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(_faces->shaper, &extents);
    _ascent = static_cast<float>(extents.ascender) / _faces->unitsPerEm;
    // HarfBuzz gives the descender as negative below the baseline: -200 at 1000 units to the em
    // becomes 0.2.
    _descent = static_cast<float>(-extents.descender) / _faces->unitsPerEm;
}

// Defined here because `FontFaces` is incomplete in the header.
Font::~Font() = default;

bool Font::HasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Asks this font alone, not its fallbacks.
    return hb_font_get_nominal_glyph(_faces->shaper, character, &glyph) != 0;
}

void Font::SetBoldness(float ems) {
    constexpr float kBoldest = 0.1f;
    _boldness = std::clamp(ems, 0.0f, kBoldest);
}

void Font::SetFallbacks(std::vector<std::shared_ptr<const Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
}

}  // namespace zindora
