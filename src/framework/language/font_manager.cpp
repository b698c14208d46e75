/*
 * Builds the font list in the order of the names, so a name's index is also its entry's index.
 */
#include "framework/language/font_manager.h"

#include "engine/text/font.h"
#include "framework/resources/load_mgr.h"

namespace zindora {

FontManager::FontManager(const FontSource& source) {
    for (const std::string_view name : na) {
        std::string path = std::string(kFolder) + std::string(name);
        auto font = source ? source(path) : LoadMgr::Load<Font>(path);
        // A null font still gets its entry, which keeps the later indices in place.
        _fonts.push_back({std::move(path), std::move(font)});
    }
}

const FontManager::Entry* FontManager::GetFont(int index) const {
    if (index < 0 || index >= static_cast<int>(_fonts.size())) return nullptr;
    return &_fonts[static_cast<size_t>(index)];
}

}  // namespace zindora
