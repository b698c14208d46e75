/*
 * Finds the game's resources by path and reads its text tables, with downloads taking precedence
 * over shipped files. Mapping, version folder and atlas cache share one static `Loader`. Sprite
 * and atlas calls go through `Sprites`, which empties the cache when the interface's sprite
 * library has changed. Text calls map the path first, then try the places in turn; `LoadJson`
 * parses what they find.
 */
#include "framework/resources/load_mgr.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/hook.h"
#include "engine/scene/template_library.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"

namespace zindora {
namespace {

struct Loader {
    Hook<std::string(std::string_view path)> mapping{"LoadMgr::pathMapping"};
    // Empty until `SetVersionFolder` is called; until then no download is looked for.
    std::optional<std::filesystem::path> versionFolder;
    /// The loaded atlases' sprites, by atlas path, kept until `DeleteAtlas`; they belong to the
    /// sprite library of that serial, and a new interface starts an empty cache.
    std::map<std::string, std::vector<LoadMgr::AtlasSprite>, std::less<>> atlases;
    // Serial of the library the cached pointers came from, compared on each access through
    // `Sprites`.
    std::uint64_t library = 0;
};

Loader& State() {
    static Loader loader;
    return loader;
}

/// The game's sprites, or null in a world without an interface.
SpriteLibrary* Sprites() {
    if (!UiSystem::Exists()) return nullptr;
    SpriteLibrary& sprites = UiSystem::Get().Sprites();
    // The cached atlases hold bare pointers into the library, so they must go before anyone looks
    // one up under a new serial.
    if (State().library != sprites.Serial()) {
        State().atlases.clear();
        State().library = sprites.Serial();
    }
    return &sprites;
}

bool InsideAssets(std::string_view path) {
    return PathInside({}, path).has_value();
}

// The cached sprites of the atlas, or null when it is not cached. The pointer holds only while the
// entry does: `DeleteAtlas` or a change of library ends it.
const std::vector<LoadMgr::AtlasSprite>* CachedAtlas(std::string_view atlas) {
    // Called for its effect as well as its result: it drops a stale cache before the lookup below.
    if (Sprites() == nullptr) return nullptr;
    const auto& atlases = State().atlases;
    const auto found = atlases.find(atlas);
    return found != atlases.end() ? &found->second : nullptr;
}

bool IsTemplate(std::string_view path) {
    // Templates are named without their extension, so the file looked for is the path plus ".xml".
    return InsideAssets(path) && Assets::Get().Locate(std::string(path) + ".xml").has_value();
}

}  // namespace

template <>
LoadMgr::Loaded<Sprite>::Type LoadMgr::Load<Sprite>(std::string_view path) {
    return LoadSprite(path);
}

template <>
LoadMgr::Loaded<Font>::Type LoadMgr::Load<Font>(std::string_view path) {
    if (!UiSystem::Exists() || !InsideAssets(path)) return nullptr;
    return UiSystem::Get().Fonts().Find(path);
}

template <>
LoadMgr::Loaded<TemplateRef>::Type LoadMgr::Load<TemplateRef>(std::string_view path) {
    // Only the file's existence is checked here; its content is not read.
    if (!IsTemplate(path)) return std::nullopt;
    return TemplateRef{std::string(path)};
}

Node* LoadMgr::LoadRes(std::string_view path, Node& parent) {
    // Checked before `Instantiate`, so a missing template leaves `parent` untouched.
    if (!IsTemplate(path)) return nullptr;
    return &Instantiate(path, parent);
}

const Sprite* LoadMgr::LoadSprite(std::string_view path) {
    SpriteLibrary* sprites = Sprites();
    return sprites != nullptr && InsideAssets(path) ? sprites->TryFind(path) : nullptr;
}

void LoadMgr::LoadAtlas(std::string_view atlas) {
    SpriteLibrary* sprites = Sprites();
    // An atlas that turned out empty counts as cached too, since its entry exists; its folder is
    // searched again only after `DeleteAtlas` or a change of library.
    if (sprites == nullptr || !InsideAssets(atlas) || CachedAtlas(atlas) != nullptr) return;
    std::vector<AtlasSprite> loaded;
    for (const std::string& path : sprites->Below(atlas)) {
        // The name is what follows the atlas and its slash: for atlas "Props", "Props/prop2" is
        // cut at 5 + 1 and leaves "prop2". The atlas is therefore passed without a trailing slash.
        if (const Sprite* sprite = sprites->TryFind(path))
            loaded.push_back({path.substr(atlas.size() + 1), sprite});
    }
    State().atlases.emplace(std::string(atlas), std::move(loaded));
}

void LoadMgr::DeleteAtlas(std::string_view atlas) {
    if (const auto found = State().atlases.find(atlas); found != State().atlases.end())
        State().atlases.erase(found);
}

const Sprite* LoadMgr::LoadAtlasSprite(std::string_view atlas, std::string_view name) {
    // Does nothing when the atlas is cached, so repeated calls cost only the lookups.
    LoadAtlas(atlas);
    return FindSpriteFormBuffer(atlas, name);
}

const Sprite* LoadMgr::FindSpriteFormBuffer(std::string_view atlas, std::string_view name) {
    const auto* sprites = CachedAtlas(atlas);
    return sprites != nullptr ? SpriteFormAtlas(*sprites, name) : nullptr;
}

const Sprite* LoadMgr::SpriteFormAtlas(std::span<const AtlasSprite> sprites, std::string_view name) {
    // A linear search; names are compared exactly, including case and any subfolder.
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&](const AtlasSprite& sprite) { return sprite.name == name; });
    return found != sprites.end() ? found->sprite : nullptr;
}

std::optional<std::string> LoadMgr::Shipped(std::string_view path) {
    return Assets::Get().Read(path);
}

std::optional<std::string> LoadMgr::LoadText(std::string_view path, std::string_view extension) {
    // If "Tables/Level" maps to "Tables/Level_B", the order for ".json" is the downloaded
    // "Tables/Level_B.json", the shipped "Tables/Level_B.json", then the shipped
    // "Tables/Level.json".
    const std::string real = MappedPath(path);
    const std::string file = real + std::string(extension);
    if (const auto downloaded = GetPath(file); downloaded && std::filesystem::is_regular_file(*downloaded)) {
        // A download that exists but cannot be read falls through to the shipped file.
        if (auto text = ReadFile(*downloaded)) return text;
    }
    if (auto text = Shipped(file)) return text;
    // With an unchanged path this would only repeat the read that has just failed.
    if (real != path) return Shipped(std::string(path) + std::string(extension));
    return std::nullopt;
}

Json LoadMgr::LoadJson(std::string_view path) {
    const auto text = LoadText(path, ".json");
    // A missing table and a file holding just `null` look the same to the caller.
    return text ? ParseJson(*text) : Json();
}

std::string LoadMgr::MappedPath(std::string_view path) {
    return State().mapping ? State().mapping(path) : std::string(path);
}

void LoadMgr::SetPathMapping(PathMapping mapping) {
    State().mapping = std::move(mapping);
}

void LoadMgr::SetVersionFolder(std::filesystem::path folder) {
    State().versionFolder = std::move(folder);
}

std::optional<std::filesystem::path> LoadMgr::GetPath(std::string_view name) {
    const auto& folder = State().versionFolder;
    if (!folder) return std::nullopt;
    // The name is resolved against the folder and refused when it leads outside; whether the file
    // exists is left to the caller.
    return ResolvedPathInside(*folder, name);
}

}  // namespace zindora
