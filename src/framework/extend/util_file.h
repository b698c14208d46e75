#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zindora::Util {

/// Files the game keeps in its data folder, in a folder per app version: downloaded design tables
/// and the like. A name is a relative path inside that folder; one that would lead out of it (a
/// name from a download manifest, say) is refused with an `Error`.
class File {
public:
    /// The version folder: the data folder, then the app's version. Set once by the app at start-up.
    static void SetRoot(std::filesystem::path dataFolder, std::string_view version);

    [[nodiscard]] static std::filesystem::path GetPath(std::string_view s_file);
    /// False also for a refused name.
    [[nodiscard]] static bool IsExistsByLoc(std::string_view s_file);
    /// The whole file as text, a byte-order mark dropped; throws `Error` when it cannot be read.
    [[nodiscard]] static std::string ReadLocalText(std::string_view s_file);
    /// Makes the folders on the way, then writes the text as UTF-8 without a byte-order mark.
    static void WriteFile(std::string_view s_file, std::string_view s_body);
};

}  // namespace zindora::Util
