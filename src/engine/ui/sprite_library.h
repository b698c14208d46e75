#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/current.h"
#include "engine/render/texture_id.h"
#include "engine/ui/image_geometry.h"

namespace zindora {

class UiTextureHost;

/// A picture that images show: its texture, its place in it, and its alpha for the tap test.
struct Sprite {
    TextureId texture = kWhiteTexture;
    SpriteFrame frame;
    AlphaMap alpha;
};

/// The interface's pictures by resource path. For now a sprite is a PNG of its own under the assets
/// ("Props/prop2" is "Props/prop2.png"), with its nine-slice borders in pixels, "left bottom right
/// top", in a side file beside it ("Props/prop2.slice"); once the asset builder packs atlases, only
/// this class learns to read them. Each picture is read once and kept for the run.
class SpriteLibrary {
public:
    explicit SpriteLibrary(UiTextureHost& textures) : _textures(textures) {}

    /// Null, after one warning, for a path that names no picture.
    [[nodiscard]] const Sprite* Find(std::string_view path);

private:
    [[nodiscard]] std::unique_ptr<Sprite> Load(std::string_view path) const;

    UiTextureHost& _textures;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace zindora
