#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mip_levels.h"
#include "engine/render/texture_id.h"
#include "engine/ui/image_geometry.h"

namespace zindora {

class UiTextureHost;

/// A picture that images show: its texture, its place in it, and its texture's alpha for the tap test.
struct Sprite {
    TextureId texture = kWhiteTexture;
    SpriteFrame frame;
    /// Shared by every sprite of one atlas page; never null.
    std::shared_ptr<const AlphaMap> alpha;
};

/// The interface's pictures by resource path ("Props/prop2"). The asset builder packs them into
/// atlases, so that a screen draws from few textures: an index "Atlases/<name>.atlas" names each
/// sprite's page, its place there and its nine-slice borders. A sprite that no atlas holds is a PNG
/// of its own ("Props/prop2.png"), with its borders in pixels, "left bottom right top", in a side
/// file beside it ("Props/prop2.slice"). A page becomes a texture when its first sprite is asked
/// for; sprites and pages are kept for the run. The first sprite asked of an atlas starts the decoding
/// of all its pages at once, each on a thread of its own, as an atlas holds what is shown together: the
/// page asked for is waited for, and the others are ready, or nearly, when their turn comes.
class SpriteLibrary {
public:
    explicit SpriteLibrary(UiTextureHost& textures) : _textures(textures), _serial(++_lastSerial) {}

    /// Unique to this library in the process, so that what keeps its sprites can tell a new one.
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }

    /// Null, after one warning, for a path that names no picture.
    [[nodiscard]] const Sprite* Find(std::string_view path);
    /// Null, and nothing said, for a path that names no picture: for callers that try a themed
    /// picture and fall back on another.
    [[nodiscard]] const Sprite* TryFind(std::string_view path);
    /// The paths of the sprites below a folder ("Props" gives "Props/prop0", ...), packed or not.
    [[nodiscard]] std::vector<std::string> Below(std::string_view folder);

private:
    /// An atlas page's pixels, decoded away from the GL: its levels for the texture and its alpha.
    struct Decoded {
        std::vector<MipLevel> levels;
        AlphaMap alpha;
    };
    /// An atlas page: its picture's resource path and size, its decoding once its atlas is in use, and
    /// once a sprite of it is used, its texture.
    struct Page {
        std::string path;
        std::size_t atlas = 0;
        Vec2 size{};
        std::future<Decoded> decoding;
        TextureId texture = kWhiteTexture;
        std::shared_ptr<const AlphaMap> alpha;
    };
    /// Where an atlas holds a sprite: its page, its rectangle in pixels from the top-left, its borders.
    struct Packed {
        std::size_t page = 0;
        Rect pixels;
        Vec4 border{};
    };

    [[nodiscard]] const Sprite* Resolve(std::string_view path, bool warn);
    void ReadAtlases();
    [[nodiscard]] std::unique_ptr<Sprite> Load(std::string_view path);
    [[nodiscard]] std::unique_ptr<Sprite> LoadPacked(const Packed& packed);
    [[nodiscard]] std::unique_ptr<Sprite> LoadPicture(std::string_view path) const;
    /// Starts decoding every page of `atlas` that is not started yet.
    void DecodeAtlas(std::size_t atlas);

    inline static std::uint64_t _lastSerial = 0;
    UiTextureHost& _textures;
    std::uint64_t _serial;
    bool _atlasesRead = false;
    std::size_t _atlasCount = 0;
    std::vector<Page> _pages;
    std::map<std::string, Packed, std::less<>> _packed;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace zindora
