#pragma once

#include <string>
#include <vector>

#include "asset_builder/asset_kind.h"
#include "asset_builder/sprite_bundle.h"

namespace zindora::build {

/// Lays the interface's sprites out on a few large pages, so that a screen of buttons, frames and
/// icons draws from one or two textures in few calls. The same sprites always give the same pages.
///
/// It writes "NAME.atlas", a text index the sprite library reads, and the pages "NAME-0.png",
/// "NAME-1.png"... The index starts with a line "page PATH WIDTH HEIGHT" for each page, then one line
/// a sprite: "PATH PAGE X Y WIDTH HEIGHT LEFT BOTTOM RIGHT TOP", its place in pixels from the page's
/// top-left corner and its nine-slice borders. Each sprite keeps a gutter of its own edge pixels
/// around it, so that filtering never reaches a neighbour.
class AtlasPacker {
public:
    /// At most this wide and high, the size every device of OpenGL ES 3.0 can hold.
    static constexpr int kPageSize = 2048;
    /// Sprites larger than this on either side are drawn alone: backgrounds would fill a page.
    static constexpr int kLargestSprite = 1024;
    static constexpr int kGutter = 4;

    /// `name` is the resource path without extension: "Atlases/ui". The sprites' order does not matter.
    [[nodiscard]] static std::vector<BuiltFile> Pack(const std::string& name,
                                                     std::vector<PackedSprite> sprites);
};

}  // namespace zindora::build
