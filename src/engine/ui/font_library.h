#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zindora {

class Font;

/// The fonts that labels name by resource path ("_Fonts/BalooBhaijaan-Regular"), each read once,
/// with the system's fallback for the characters the game's face lacks. A font file is looked for
/// under the assets first; until the asset builder copies the game's face there, its name stands
/// for the extra-bold Baloo 2 of the art packages, below `packageRoot`.
class FontLibrary {
public:
    /// The game's font, which a label without a font of its own uses.
    static constexpr std::string_view kDefaultFont = "_Fonts/BalooBhaijaan-Regular";

    explicit FontLibrary(std::filesystem::path packageRoot) : _packageRoot(std::move(packageRoot)) {}

    /// Null, after one warning, for a name that is no font.
    [[nodiscard]] std::shared_ptr<const Font> Find(std::string_view path);

private:
    [[nodiscard]] std::shared_ptr<const Font> Load(std::string_view path);
    [[nodiscard]] std::shared_ptr<const Font> Fallback();

    std::filesystem::path _packageRoot;
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> _fonts;
    std::shared_ptr<const Font> _fallback;
    bool _fallbackTried = false;
};

}  // namespace zindora
