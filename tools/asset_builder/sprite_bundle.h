#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "asset_builder/picture.h"

namespace zindora::build {

/// One interface picture on its way into an atlas: its resource path ("Props/prop2"), its pixels at
/// twice its size in interface units, and its nine-slice borders in pixels, left, bottom, right, top.
struct PackedSprite {
    std::string path;
    Picture picture;
    std::array<float, 4> border{};
};

/// Many sprites in one built file (".sprites"): what a kind writes when one source makes many
/// pictures, as the icon table does, so that the build knows the file it waits for before the
/// source is read. Only the atlas packer reads it.
[[nodiscard]] std::string WriteSpriteBundle(const std::vector<PackedSprite>& sprites);
/// Throws `Error` for bytes that are no bundle.
[[nodiscard]] std::vector<PackedSprite> ReadSpriteBundle(std::string_view bytes);

}  // namespace zindora::build
