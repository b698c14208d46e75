#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace zindora {

/// What the game ships, by resource path: templates to instantiate, and text files that a download
/// of the same name replaces. Every design table is read through `LoadJson`, every dialog and scene
/// is made through `LoadRes`. Main thread only.
class LoadMgr {
public:
    /// A copy of the template at `path`, last under `parent` and named like the template; null, with
    /// nothing made, when there is no such template.
    static Node* LoadRes(std::string_view path, Node& parent);
    /// The copy's `T`, or null.
    template <class T>
    static T* LoadRes(std::string_view path, Node& parent) {
        Node* copy = LoadRes(path, parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    /// The path mapped for the player's group, then: the downloaded file of the mapped path plus
    /// `extension` when there is one; else the shipped file of the mapped path plus `extension`;
    /// else, when the mapping changed the path, the shipped file of the path itself. A download is
    /// never looked for under the unmapped path.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path,
                                                             std::string_view extension);
    /// `LoadText(path, ".json")` read as JSON; null when there is no text. Throws `Error` for text
    /// that is no JSON.
    [[nodiscard]] static Json LoadJson(std::string_view path);

    /// The player's group decides which table a path names; subsystem 2 fills this.
    using PathMapping = std::function<std::string(std::string_view path)>;
    static void SetPathMapping(PathMapping mapping);
    /// Where downloaded files of this game version lie: the data folder, then the version.
    static void SetVersionFolder(std::filesystem::path folder);
    /// The place of a downloaded file in the version folder; nothing when none is set or the name
    /// would lead out of it.
    [[nodiscard]] static std::optional<std::filesystem::path> GetPath(std::string_view name);

private:
    [[nodiscard]] static std::optional<std::string> Shipped(std::string_view path);
};

}  // namespace zindora
