#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace zindora {

inline std::shared_ptr<Font> LoadTestFont(const std::string& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw Error("{} is missing: install the art packages", file);
    return Font::Load(std::move(*bytes), file);
}

inline std::shared_ptr<const Font> FallbackFont() {
    static const std::shared_ptr<const Font> font = [] {
        auto fallback = LoadTestFont("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
        fallback->SetBoldness(0.035f);
        return fallback;
    }();
    return font;
}

/// The game's font, with Chinese from the system's fallback font. Tests run from the project's
/// root, where the art packages are installed.
inline std::shared_ptr<const Font> GameFont() {
    static const std::shared_ptr<const Font> font = [] {
        auto main =
            LoadTestFont("node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf");
        main->SetFallbacks({FallbackFont()});
        return main;
    }();
    return font;
}

/// Labels in the game's font, and the atlas they draw into.
class TextTest : public ::testing::Test {
protected:
    static TextStyle Style(float size) {
        TextStyle style;
        style.font = GameFont();
        style.size = size;
        return style;
    }

    static TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box) {
        TextLayout layout;
        layout.SetText(text);
        layout.SetStyle(style);
        layout.SetBox({-box * 0.5f, box * 0.5f});
        return layout;
    }

    GlyphAtlas atlas;
};

}  // namespace zindora
