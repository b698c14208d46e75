// What a new glyph's distance field costs: the coverage bitmap and the field made from it, by the
// rasteriser's own bitmap-to-field pass and by the game's `DistanceField`, for Latin letters and
// Chinese characters. Run from the project's root, where the art packages are installed.

#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/font_faces.h"
#include "engine/text/glyph_atlas.h"

namespace zindora {
namespace {

std::shared_ptr<const Font> ReadFont(const std::string& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw Error("{} is missing", file);
    return Font::Load(std::move(*bytes), file);
}

const Font& LatinFont() {
    static const auto font =
        ReadFont("node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf");
    return *font;
}

const Font& ChineseFont() {
    static const auto font = ReadFont("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
    return *font;
}

constexpr std::u32string_view kLatin = U"SettingsMusicRestorePurchaseQ&%@";
constexpr std::u32string_view kChinese = U"设置音乐恢复购买商店礼包金币体力关卡";

/// Loads the next glyph of `characters` and renders its coverage bitmap.
FT_GlyphSlot NextCoverage(const Font& font, std::u32string_view characters, size_t& next) {
    FT_Face face = font.Faces().face;
    const FT_UInt glyph = FT_Get_Char_Index(face, characters[next++ % characters.size()]);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        throw Error("a glyph could not be rendered");
    }
    return face->glyph;
}

void RasteriserField(benchmark::State& state, const Font& (*fontOf)(), std::u32string_view characters) {
    const Font& font = fontOf();
    size_t next = 0;
    for (auto _ : state) {
        FT_GlyphSlot slot = NextCoverage(font, characters, next);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) throw Error("no field");
        benchmark::DoNotOptimize(slot->bitmap.buffer);
    }
}

void GameField(benchmark::State& state, const Font& (*fontOf)(), std::u32string_view characters) {
    const Font& font = fontOf();
    DistanceField field;
    size_t next = 0;
    for (auto _ : state) {
        FT_GlyphSlot slot = NextCoverage(font, characters, next);
        const FT_Bitmap& bitmap = slot->bitmap;
        field.Make({bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows},
                   static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch,
                   GlyphAtlas::kSpreadPixels);
        benchmark::DoNotOptimize(field.Values().data());
    }
}

// Fonts are read when a benchmark first runs, not when it is registered.
BENCHMARK_CAPTURE(RasteriserField, Latin, &LatinFont, kLatin);
BENCHMARK_CAPTURE(GameField, Latin, &LatinFont, kLatin);
BENCHMARK_CAPTURE(RasteriserField, Chinese, &ChineseFont, kChinese);
BENCHMARK_CAPTURE(GameField, Chinese, &ChineseFont, kChinese);

}  // namespace
}  // namespace zindora
