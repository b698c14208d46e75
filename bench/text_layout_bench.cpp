// What a label costs: shaping a new text, breaking it again for a new width, and the frames in
// between, when nothing changed. Run from the project's root, where the art packages are installed.

#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace zindora {
namespace {

// The files are read on the first call and the font is shared afterwards. A missing file throws,
// so no figure is ever taken with another font.
std::shared_ptr<const Font> GameFont() {
    static const std::shared_ptr<const Font> font = [] {
        const auto read = [](const std::string& file) {
            auto bytes = ReadFile(file);
            if (!bytes) throw Error("{} is missing", file);
            return Font::Load(std::move(*bytes), file);
        };
        auto main = read("node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf");
        // Fallbacks are set here, while the font can still be changed; callers get it as const.
        main->SetFallbacks({read("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf")});
        return main;
    }();
    return font;
}

TextStyle LabelStyle() {
    TextStyle style;
    style.font = GameFont();
    style.size = 40;
    style.outline = TextOutline{kBlack, 3};
    style.shadow = TextShadow{};
    style.bestFit = BestFit{20, 40};
    return style;
}

constexpr std::string_view kTexts[] = {"Level 24", "Level 25"};

// The two texts take turns, Level 24 then Level 25, so each pass sets a text different from the
// one before it.
void NewText(benchmark::State& state) {
    GlyphAtlas atlas;
    TextLayout layout;
    layout.SetStyle(LabelStyle());
    layout.SetBox({{-200, -40}, {200, 40}});
    size_t next = 0;
    for (auto _ : state) {
        layout.SetText(kTexts[next++ % 2]);
        benchmark::DoNotOptimize(layout.Quads().data());
    }
}
BENCHMARK(NewText);

// Width is half the box, so the first pass sets a box 402 wide, the next 400, and so on: it
// changes every time while the text stays.
void NewWidth(benchmark::State& state) {
    GlyphAtlas atlas;
    TextLayout layout;
    layout.SetStyle(LabelStyle());
    layout.SetText(kTexts[0]);
    float width = 200;
    for (auto _ : state) {
        width = width == 200 ? 201 : 200;
        layout.SetBox({{-width, -40}, {width, 40}});
        benchmark::DoNotOptimize(layout.Quads().data());
    }
}
BENCHMARK(NewWidth);

// Only the first pass brings a new text; the rest set the same one again, which is the cost of an
// unchanged frame.
void SameText(benchmark::State& state) {
    GlyphAtlas atlas;
    TextLayout layout;
    layout.SetStyle(LabelStyle());
    layout.SetBox({{-200, -40}, {200, 40}});
    for (auto _ : state) {
        layout.SetText(kTexts[0]);
        // Keeps the compiler from dropping the result as unused.
        benchmark::DoNotOptimize(layout.Quads().data());
    }
}
BENCHMARK(SameText);

}  // namespace
}  // namespace zindora
