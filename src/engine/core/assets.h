#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"

namespace zindora {

/// The files that ship with the game, by resource path and extension: "Json/cf_const.json".
/// Several folders can lie over each other; the first that has a file wins. A path that would leave
/// its folder names nothing.
class Assets : public Current<Assets> {
public:
    explicit Assets(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    /// Where the file is on disk, for libraries that open it themselves.
    [[nodiscard]] std::optional<std::string> Locate(std::string_view path) const;
    [[nodiscard]] std::optional<std::string> Read(std::string_view path) const;

    /// The sorted resource paths, without the extension, of all such files below `folder` ("" for all).
    [[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::string> _folders;
};

}  // namespace zindora
