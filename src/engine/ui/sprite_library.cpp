#include "engine/ui/sprite_library.h"

#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ui/ui_textures.h"

namespace zindora {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The picture's alpha, rows from the top as in the file.
AlphaMap ReadAlpha(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer loaded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
    if (!loaded) throw Error("not a picture: {}", IMG_GetError());
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0),
                              SDL_FreeSurface);
    if (!rgba) throw Error("the picture cannot be converted: {}", SDL_GetError());
    AlphaMap map{rgba->w, rgba->h, {}};
    map.alpha.resize(static_cast<std::size_t>(map.width) * map.height);
    for (int row = 0; row < map.height; ++row) {
        const auto* pixels =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        for (int column = 0; column < map.width; ++column)
            map.alpha[static_cast<std::size_t>(row) * map.width + column] = pixels[column * 4 + 3];
    }
    return map;
}

Vec4 ReadBorder(const std::string& text, std::string_view path) {
    std::istringstream numbers(text);
    Vec4 border{};
    if (!(numbers >> border.x >> border.y >> border.z >> border.w))
        throw Error("{}.slice: give four numbers, left bottom right top", path);
    return border;
}

}  // namespace

const Sprite* SpriteLibrary::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    auto found = _sprites.find(path);
    if (found == _sprites.end()) {
        std::unique_ptr<Sprite> sprite;
        try {
            sprite = Load(path);
        } catch (const Error& error) {
            Log::Warning("sprite {}: {}", path, error.what());
        }
        found = _sprites.emplace(std::string(path), std::move(sprite)).first;
    }
    return found->second.get();
}

std::unique_ptr<Sprite> SpriteLibrary::Load(std::string_view path) const {
    const auto bytes = Assets::Get().Read(std::string(path) + ".png");
    if (!bytes) throw Error("there is no such picture");
    auto sprite = std::make_unique<Sprite>();
    sprite->alpha = ReadAlpha(*bytes);
    sprite->frame.pixelSize = {sprite->alpha.width, sprite->alpha.height};
    if (const auto slice = Assets::Get().Read(std::string(path) + ".slice"))
        sprite->frame.border = ReadBorder(*slice, path);
    sprite->texture = _textures.AddPicture(*bytes);
    return sprite;
}

}  // namespace zindora
