/*
 * Finds sprites by path, loading each on first request and keeping the outcome. A path listed in
 * an atlas is cut from a shared page; others are read as pictures of their own. Atlas lists are
 * read once, before the first lookup, but pages are decoded only when a sprite needs one, all
 * pages of that atlas together on threads of their own. Load failures travel as `Error` up to
 * `Resolve`, which turns them into null.
 */
#include "engine/ui/sprite_library.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_thread.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ui/ui_textures.h"

namespace zindora {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kAtlasFolder = "Atlases";

/// A picture file's pixels, four bytes each with straight alpha, rows from the top as in the file:
/// decoded once for both the texture and the tap test.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Throws `Error` for bytes that SDL_image cannot read; on an atlas thread that error waits in the
// future until `LoadPacked` asks for the page.
Picture Decode(std::string_view bytes) {
    // The stream reads `bytes` in place without a copy, so they must outlive the load. The 1
    // passed below makes SDL_image close the stream, also on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer loaded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
    if (!loaded) throw Error("not a picture: {}", IMG_GetError());
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0),
                              SDL_FreeSurface);
    if (!rgba) throw Error("the picture cannot be converted: {}", SDL_GetError());
    Picture picture{rgba->w, rgba->h, {}};
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
    picture.pixels.resize(rowBytes * picture.height);
    // Rows are packed, whatever pitch SDL chose.
    for (int row = 0; row < picture.height; ++row) {
        const auto* source =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(source, rowBytes, picture.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    return picture;
}

AlphaMap AlphaOf(const Picture& picture) {
    AlphaMap map{picture.width, picture.height, {}};
    map.alpha.resize(static_cast<std::size_t>(map.width) * map.height);
    for (std::size_t pixel = 0; pixel < map.alpha.size(); ++pixel)
        map.alpha[pixel] = picture.pixels[pixel * 4 + 3];
    return map;
}

Vec4 ReadBorder(const std::string& text, std::string_view path) {
    std::istringstream numbers(text);
    Vec4 border{};
    // Fewer than four numbers fail the whole sprite, not just its border; anything after the
    // fourth is ignored.
    if (!(numbers >> border.x >> border.y >> border.z >> border.w))
        throw Error("{}.slice: give four numbers, left bottom right top", path);
    return border;
}

}  // namespace

const Sprite* SpriteLibrary::Find(std::string_view path) {
    return Resolve(path, true);
}

const Sprite* SpriteLibrary::TryFind(std::string_view path) {
    return Resolve(path, false);
}

const Sprite* SpriteLibrary::Resolve(std::string_view path, bool warn) {
    if (path.empty()) return nullptr;
    auto found = _sprites.find(path);
    if (found == _sprites.end()) {
        std::unique_ptr<Sprite> sprite;
        try {
            sprite = Load(path);
        } catch (const Error& error) {
            if (warn) Log::Warning("sprite {}: {}", path, error.what());
        }
        // A failure is stored too, as a null sprite, so a missing picture is not searched for on
        // every request and is warned of at most once. The sprite lives on the heap, so its
        // address stays the same as more entries are added.
        found = _sprites.emplace(std::string(path), std::move(sprite)).first;
    }
    return found->second.get();
}

std::vector<std::string> SpriteLibrary::Below(std::string_view folder) {
    // `_packed` is empty until the atlases are read.
    ReadAtlases();
    std::vector<std::string> paths = Assets::Get().List(folder, ".png");
    // The slash keeps a folder "Icons" from also matching "IconsOld/star". As `_packed` is sorted,
    // the paths with this prefix stand together and the loop can stop at the first that lacks it.
    const std::string prefix = std::string(folder) + "/";
    for (auto packed = _packed.lower_bound(prefix);
         packed != _packed.end() && packed->first.starts_with(prefix); ++packed)
        paths.push_back(packed->first);
    std::sort(paths.begin(), paths.end());
    // A picture may exist both as a file and in an atlas, but is listed once; `unique` drops only
    // neighbours, hence the sort before it.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void SpriteLibrary::ReadAtlases() {
    if (_atlasesRead) return;
    _atlasesRead = true;
    for (const std::string& atlas : Assets::Get().List(kAtlasFolder, ".atlas")) {
        std::istringstream lines(Assets::Get().Read(atlas + ".atlas").value_or(""));
        // Each list numbers its pages from 0, while `_pages` holds those of all atlases. If
        // earlier atlases brought 2 pages, page 0 of this one is index 2.
        const std::size_t firstPage = _pages.size();
        const std::size_t atlasIndex = _atlasCount++;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string path;
            words >> path;
            // The word "page" in first place marks a page line, with its path and size; other
            // lines place a sprite. A page line must come before the sprites that refer to it, as
            // the check below knows only the pages read so far.
            if (path == "page") {
                Page& page = _pages.emplace_back();
                page.atlas = atlasIndex;
                words >> page.path >> page.size.x >> page.size.y;
                continue;
            }
            std::size_t page = 0;
            Vec2 at{};
            Vec2 size{};
            Packed packed;
            words >> page >> at.x >> at.y >> size.x >> size.y >> packed.border.x >> packed.border.y >>
                packed.border.z >> packed.border.w;
            if (!words || firstPage + page >= _pages.size()) {
                Log::Warning("{}.atlas: a line names no place on a page: {}", atlas, line);
                continue;
            }
            packed.page = firstPage + page;
            packed.pixels = {at, at + size};
            // The first entry for a path stays; a later atlas that lists the same path does not
            // replace it.
            _packed.try_emplace(path, packed);
        }
    }
}

std::unique_ptr<Sprite> SpriteLibrary::Load(std::string_view path) {
    ReadAtlases();
    // The atlas wins over a loose file of the same path.
    if (const auto packed = _packed.find(path); packed != _packed.end()) return LoadPacked(packed->second);
    return LoadPicture(path);
}

std::unique_ptr<Sprite> SpriteLibrary::LoadPacked(const Packed& packed) {
    Page& page = _pages[packed.page];
    // `alpha` marks a finished page. It is set last, after the texture, so a failure in between
    // leaves the page unfinished.
    if (!page.alpha) {
        DecodeAtlas(page.atlas);
        if (!page.decoding.valid()) throw Error("its atlas page {} is missing", page.path);
        // A page that fails to decode is tried again when a sprite of it is next asked for.
        Decoded decoded = page.decoding.get();
        page.texture = _textures.AddPicture(decoded.levels);
        page.alpha = std::make_shared<const AlphaMap>(std::move(decoded.alpha));
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = page.texture;
    sprite->alpha = page.alpha;
    // Pixels become fractions of the page: a sprite at (128, 64) of 64 by 32 pixels on a 1024 by
    // 512 page runs from (0.125, 0.125) to (0.1875, 0.1875).
    sprite->frame.uv = {packed.pixels.min / page.size, packed.pixels.max / page.size};
    sprite->frame.pixelSize = packed.pixels.Size();
    sprite->frame.border = packed.border;
    return sprite;
}

void SpriteLibrary::DecodeAtlas(std::size_t atlas) {
    // The PNG reader is set up here, once, before any thread decodes with it.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    static_cast<void>(pngReady);
    for (Page& page : _pages) {
        // Skips pages of other atlases, those already being decoded and those already finished, so
        // no page is decoded twice at once.
        if (page.atlas != atlas || page.decoding.valid() || page.alpha) continue;
        // The file is read here, as the assets are the main thread's; only its decoding moves.
        auto bytes = Assets::Get().Read(page.path + ".png");
        // A page without a file gets no future, which `LoadPacked` reports as missing; the atlas's
        // other pages still load.
        if (!bytes) continue;
        // The thread owns the file's bytes and captures nothing else, so it shares neither the
        // page nor the library with the caller.
        page.decoding = std::async(std::launch::async, [bytes = std::move(*bytes)] {
            // SDL keeps its error texts per thread, and frees them only for threads of its own.
            const struct ThreadEnd {
                ThreadEnd() = default;
                ThreadEnd(const ThreadEnd&) = delete;
                ThreadEnd& operator=(const ThreadEnd&) = delete;
                // `threadEnd` is declared first and so destroyed last, after the picture is done
                // with, and also when `Decode` throws.
                ~ThreadEnd() { SDL_TLSCleanup(); }
            } threadEnd;
            Picture picture = Decode(bytes);
            Decoded decoded;
            // Comes before the mipmaps, because the next line moves the pixels away.
            decoded.alpha = AlphaOf(picture);
            decoded.levels = MipLevels(picture.width, picture.height, std::move(picture.pixels));
            return decoded;
        });
    }
}

std::unique_ptr<Sprite> SpriteLibrary::LoadPicture(std::string_view path) const {
    const auto bytes = Assets::Get().Read(std::string(path) + ".png");
    if (!bytes) throw Error("there is no such picture");
    auto sprite = std::make_unique<Sprite>();
    Picture picture = Decode(*bytes);
    // Read from the pixels before they are moved into the mipmaps at the end.
    auto alpha = std::make_shared<AlphaMap>(AlphaOf(picture));
    sprite->frame.pixelSize = {alpha->width, alpha->height};
    sprite->alpha = std::move(alpha);
    // The slice file is optional; without it the border keeps its default.
    if (const auto slice = Assets::Get().Read(std::string(path) + ".slice"))
        sprite->frame.border = ReadBorder(*slice, path);
    // Its mipmaps are made here, as an atlas page's are: far cheaper than the software renderer's.
    sprite->texture =
        _textures.AddPicture(MipLevels(picture.width, picture.height, std::move(picture.pixels)));
    return sprite;
}

}  // namespace zindora
