#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

class Font;

/// The fonts that a dictionary entry may switch a label to, by index. Labels name fonts by resource
/// path, so each entry keeps its path beside the font it resolved to.
class FontManager {
public:
    /// Resolves a resource path to a font, or null; the app hands in the engine's font library.
    using FontSource = std::function<std::shared_ptr<const Font>(std::string_view path)>;

    struct Entry {
        std::string path;
        std::shared_ptr<const Font> font;
    };

    static constexpr std::array<std::string_view, 1> na = {"BalooBhaijaan-Regular"};
    static constexpr std::string_view kFolder = "_Fonts/";

    /// Loads every font of `na`, in order.
    explicit FontManager(const FontSource& source);

    /// Null at or past the end of the list.
    [[nodiscard]] const Entry* GetFont(int index) const;

private:
    std::vector<Entry> _fonts;
};

}  // namespace zindora
