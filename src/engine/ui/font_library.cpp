/*
 * Resolves a font's resource path to a loaded font and remembers the outcome, failures included. A
 * lookup goes from the cache to the loader, which tries the assets, then the packaged copies, and
 * throws when neither has the font. Each font that loads is also given the one shared system
 * fallback, which is read on first need and kept in thickened form.
 */
#include "engine/ui/font_library.h"

#include <array>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/text/font.h"

namespace zindora {
namespace {

/// Fonts that the asset builder will copy into the assets, and where they are until then.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kPackagedFonts{{
    {FontLibrary::kDefaultFont,
     "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf"},
}};

constexpr std::string_view kFallbackFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
/// The fallback is a regular weight; thickened, it sits beside the game's extra-bold face.
constexpr float kFallbackBoldness = 0.035f;

// The path comes without an extension; `.ttf` is tried first and wins when both files exist.
std::optional<std::string> ReadFromAssets(std::string_view path) {
    for (const std::string_view extension : {".ttf", ".otf"}) {
        if (auto bytes = Assets::Get().Read(std::string(path) + std::string(extension))) return bytes;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const Font> FontLibrary::Find(std::string_view path) {
    // An empty path shares the cache entry of the default font.
    if (path.empty()) path = kDefaultFont;
    auto found = _fonts.find(path);
    if (found == _fonts.end()) {
        std::shared_ptr<const Font> font;
        // A failed load leaves `font` null, and the null is cached below, so a bad name warns once
        // and not at every lookup.
        try {
            font = Load(path);
        } catch (const Error& error) {
            Log::Warning("font {}: {}", path, error.what());
        }
        found = _fonts.emplace(std::string(path), std::move(font)).first;
    }
    return found->second;
}

std::shared_ptr<const Font> FontLibrary::Load(std::string_view path) {
    std::optional<std::string> bytes = ReadFromAssets(path);
    // The packaged file is read only when the assets gave nothing.
    for (const auto& [name, file] : kPackagedFonts) {
        if (!bytes && name == path) bytes = ReadFile(_packageRoot / file);
    }
    if (!bytes) throw Error("there is no such font");
    auto font = Font::Load(std::move(*bytes), std::string(path));
    if (auto fallback = Fallback()) font->SetFallbacks({fallback});
    return font;
}

std::shared_ptr<const Font> FontLibrary::Fallback() {
    // Marked as tried before the read, so a missing file is not looked for again: later calls
    // return the null `_fallback`.
    if (_fallbackTried) return _fallback;
    _fallbackTried = true;
    auto bytes = ReadFile(std::string(kFallbackFile));
    if (!bytes) {
        Log::Warning("the fallback font {} is missing", kFallbackFile);
        return nullptr;
    }
    auto fallback = Font::Load(std::move(*bytes), std::string(kFallbackFile));
    fallback->SetBoldness(kFallbackBoldness);
    _fallback = std::move(fallback);
    return _fallback;
}

}  // namespace zindora
