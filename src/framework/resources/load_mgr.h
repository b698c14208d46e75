#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"

namespace zindora {

class Font;
struct Sprite;

/// What the game ships, by resource path: templates to instantiate, sprites, and text files that a
/// download of the same name replaces. Every design table is read through `LoadJson`, every dialog
/// and scene is made through `LoadRes`. Main thread only.
///
/// An atlas, to the game, is a folder of sprites ("Props"), loaded at once before a screen that
/// shows many of them; its sprites are named by their path below it ("prop2"). How the pictures lie
/// in textures is the sprite library's business. A path that leaves the asset root names nothing.
class LoadMgr {
public:
    /// One sprite of a loaded atlas.
    struct AtlasSprite {
        /// Its path below the atlas: "prop2".
        std::string name;
        const Sprite* sprite = nullptr;
    };

    /// What `Load<T>` hands back for each kind of resource it knows.
    template <class T>
    struct Loaded;

    /// The resource of kind `T` at `path`, loaded and not instantiated; empty, silently, when there
    /// is none. The kinds: `Sprite`, `Font`, and `TemplateRef` (a template to copy later).
    template <class T>
    [[nodiscard]] static typename Loaded<T>::Type Load(std::string_view path);

    /// A copy of the template at `path`, last under `parent` and named like the template; null, with
    /// nothing made, when there is no such template.
    static Node* LoadRes(std::string_view path, Node& parent);
    /// The copy's `T`, or null.
    template <class T>
    static T* LoadRes(std::string_view path, Node& parent) {
        Node* copy = LoadRes(path, parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    /// The sprite at `path`, or null, silently: callers try a themed picture and keep their own.
    [[nodiscard]] static const Sprite* LoadSprite(std::string_view path);
    /// Caches every sprite below the folder `atlas`, unless it is cached already.
    static void LoadAtlas(std::string_view atlas);
    /// Forgets the cached atlas, so that the next load sees its folder again.
    static void DeleteAtlas(std::string_view atlas);
    /// The sprite `name` of the atlas, which is loaded and cached first when it is not; null when
    /// the atlas holds no such sprite.
    [[nodiscard]] static const Sprite* LoadAtlasSprite(std::string_view atlas, std::string_view name);
    /// The sprite `name` of the atlas from the cache only: null when the atlas is not cached.
    [[nodiscard]] static const Sprite* FindSpriteFormBuffer(std::string_view atlas, std::string_view name);
    /// The first of `sprites` with exactly that name, or null.
    [[nodiscard]] static const Sprite* SpriteFormAtlas(std::span<const AtlasSprite> sprites,
                                                       std::string_view name);

    /// The path mapped for the player's group, then: the downloaded file of the mapped path plus
    /// `extension` when there is one; else the shipped file of the mapped path plus `extension`;
    /// else, when the mapping changed the path, the shipped file of the path itself. A download is
    /// never looked for under the unmapped path.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path,
                                                             std::string_view extension);
    /// `LoadText(path, ".json")` read as JSON; null when there is no text. Throws `Error` for text
    /// that is no JSON.
    [[nodiscard]] static Json LoadJson(std::string_view path);

    /// The player's group decides which table a path names; the data layer fills this.
    using PathMapping = std::function<std::string(std::string_view path)>;
    static void SetPathMapping(PathMapping mapping);
    /// The path the player's group reads in place of `path`; `path` itself without a mapping.
    [[nodiscard]] static std::string MappedPath(std::string_view path);
    /// Where downloaded files of this game version lie: the data folder, then the version.
    static void SetVersionFolder(std::filesystem::path folder);
    /// The place of a downloaded file in the version folder; nothing when none is set or the name
    /// would lead out of it.
    [[nodiscard]] static std::optional<std::filesystem::path> GetPath(std::string_view name);

private:
    [[nodiscard]] static std::optional<std::string> Shipped(std::string_view path);
};

template <>
struct LoadMgr::Loaded<Sprite> {
    using Type = const Sprite*;
};
template <>
struct LoadMgr::Loaded<Font> {
    using Type = std::shared_ptr<const Font>;
};
template <>
struct LoadMgr::Loaded<TemplateRef> {
    using Type = std::optional<TemplateRef>;
};

template <>
LoadMgr::Loaded<Sprite>::Type LoadMgr::Load<Sprite>(std::string_view path);
template <>
LoadMgr::Loaded<Font>::Type LoadMgr::Load<Font>(std::string_view path);
template <>
LoadMgr::Loaded<TemplateRef>::Type LoadMgr::Load<TemplateRef>(std::string_view path);

}  // namespace zindora
