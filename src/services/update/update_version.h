#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace zindora {

/// The remote tables' manifest: each file's path in the version folder and its version text.
/// Versions are compared for equality only.
struct VersionInfo {
    OrderedMap<std::string, std::string> cfgs;

    /// Nothing for a text that is no object with a "cfgs" object of texts (or numbers, read as texts).
    [[nodiscard]] static std::optional<VersionInfo> Read(std::string_view text);
    [[nodiscard]] Json ToJson() const;
};

/// Design tables changed after release: for each application version the content server holds a
/// manifest and the tables it names. At boot the check fetches the manifest, fetches each table whose
/// version differs from the one stored last time, stores it in the version folder (where the table
/// loader prefers it to the shipped one) and announces it with "UpdateVersionData". A table that
/// fails to arrive, or arrives as no JSON or as JSON that does not read as its table (a row, field
/// or constant of the wrong kind), is logged and never stored: the one in use stays, and it keeps
/// its old entry and is asked for again next boot. A manifest naming a file outside the version
/// folder is refused whole.
///
/// The check runs on after this object has gone; its callbacks are called all the same, so give them
/// an owner that may go, or none. Main thread only.
class UpdateVersion {
public:
    static constexpr std::string_view VersionFile = "version_manifest.json";

    /// The content server's folder of this application version, ending in "/".
    [[nodiscard]] static std::string ServerUrl();

    /// Before each file is fetched, and when its fetch ends.
    Callback<> func_progress_add;
    Callback<> func_progress_del;
    /// Once, when the check is over.
    Callback<> func_finish;

    /// Starts the check and returns at once.
    void CheckVersion();
    /// Compares a fetched manifest with the stored one and fetches the differences.
    void ComparisonVersion(std::string_view s_msg);

private:
    struct Check;
};

}  // namespace zindora
