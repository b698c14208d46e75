/*
 * Compares the content server's manifest with the stored one and fetches the tables whose versions
 * differ. CheckVersion fetches the manifest, ComparisonVersion starts the table fetches, and each
 * reply goes to Check::Stored, which validates, writes and records one table. A shared Check
 * carries the callbacks and the local manifest, kept alive by the latch and the pending replies.
 * The local manifest is written last, so a run broken off midway leaves the old versions on record
 * and those tables are fetched again.
 */
#include "services/update/update_version.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/design/data_cfg.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/util_helper.h"
#include "framework/resources/http_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/timing/counter_mgr.h"
#include "services/server_config.h"

namespace zindora {
namespace {

// Begins with "/" because the content address ends without one; for version "1.2" the tables lie
// under "/zindora3d/config/android/1.2/".
constexpr std::string_view kConfigFolder = "/zindora3d/config/android/";

/// Replaces the file whole or not at all, so a kill never leaves half a table that breaks boots.
bool WriteWhole(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    // An error here is not looked at: without the folder the file below does not open, and the
    // stream check returns false.
    std::filesystem::create_directories(path.parent_path(), error);
    // In the same folder as the target, so the rename stays within one file system and can replace
    // the old file in one step.
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes out the buffered bytes first, so that a write error shows in the check below and
        // not unseen when the file closes.
        file.flush();
        if (!file) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

// One entry of another kind, such as null or a list, makes the whole manifest unreadable.
std::optional<VersionInfo> VersionInfo::Read(std::string_view text) {
    const auto parsed = TryParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto cfgs = parsed->find("cfgs");
    if (cfgs == parsed->end() || !cfgs->is_object()) return std::nullopt;
    VersionInfo info;
    for (const auto& [name, version] : cfgs->items()) {
        if (version.is_string()) {
            info.cfgs.insert_or_assign(name, version.get<std::string>());
        } else if (version.is_number()) {
            // The number 12 becomes "12" and so equals a version given as the text "12".
            info.cfgs.insert_or_assign(name, version.dump());
        } else {
            return std::nullopt;
        }
    }
    return info;
}

Json VersionInfo::ToJson() const {
    Json files = Json::object();
    for (const auto& [name, version] : cfgs) files[name] = version;
    return Json{{"cfgs", files}};
}

/// One check, shared by its fetches; it outlives the object that started it.
struct UpdateVersion::Check {
    std::string serverUrl;
    Callback<> progressAdd;
    Callback<> progressDel;
    Callback<> finish;
    VersionInfo local;
    /// The latch that `CounterMgr::Create` returned; never the empty key, which another may own.
    std::string latch;

    void Finish() const { finish(); }
    // Runs from the latch, after the tables are on disk. The callback is called even when the
    // write fails, so whoever waits for the check is released.
    void WriteManifest() const {
        const auto path = LoadMgr::GetPath(VersionFile);
        if (!path || !WriteWhole(*path, JsonTextIndented(local.ToJson()) + "\n"))
            Log::Error("The tables' manifest could not be stored; the next start fetches them again");
        finish();
    }
    void Stored(const std::string& name, const std::string& version, const HttpResult* result);
};

// Handles the end of one fetch, with a null result for a failed one. Each outcome must reach the
// Del at the end, or the latch would wait for this table for good.
void UpdateVersion::Check::Stored(const std::string& name, const std::string& version,
                                  const HttpResult* result) {
    progressDel();
    JsonError notJson;
    std::optional<Json> document;
    if (result != nullptr) document = TryParseJson(result->body, &notJson);
    std::string unreadable;
    if (document) {
        try {
            // Checked before anything is written, since a stored table is preferred to the shipped
            // one at the next load.
            DataCfg::CheckTable(name, *document);
        } catch (const Error& error) {
            unreadable = error.what();
        }
    }
    if (result == nullptr) {
        Log::Warning("The table {} did not arrive; the one in use stays", name);
    } else if (!document) {
        Log::Warning("The table {} arrived as no JSON ({}); the one in use stays", name, notJson.Describe());
    } else if (!unreadable.empty()) {
        // The condition does the writing itself, and stores the body as it was received, not the
        // parsed document.
        Log::Warning("The table {} arrived unreadable ({}); the one in use stays", name, unreadable);
    } else if (const auto path = LoadMgr::GetPath(name); !path || !WriteWhole(*path, result->body)) {
        Log::Error("The table {} could not be stored", name);
    } else {
        // Recorded only after the write succeeded, and before Del, which may be what sets off
        // WriteManifest. With "3" stored and "4" offered, a failure leaves "3", so the next check
        // sees a difference again.
        local.cfgs.insert_or_assign(name, version);
        DispatcherMgr::Emit("UpdateVersionData", name);
    }
    CounterMgr::Del(latch);
}

std::string UpdateVersion::ServerUrl() {
    const auto& config = ServerConfig::Get();
    return config.contentUrl + std::string(kConfigFolder) + config.appVersion + "/";
}

void UpdateVersion::CheckVersion() {
    // Without a network the callback runs before this method returns, so it must be set
    // beforehand.
    if (!Util::Helper::IsNetworkReachability()) {
        func_finish();
        return;
    }
    // Held by value, so the reply finds what it needs even if this object has gone.
    const Callback<> finish = func_finish;
    UpdateVersion copy = *this;
    HTTPMgr::Request(
        ServerUrl() + std::string(VersionFile),
        Unowned([finish, copy](const HttpRequest& /*request*/, const HttpResult* result) mutable {
            if (result == nullptr) {
                finish();
                return;
            }
            copy.ComparisonVersion(result->body);
        }))
        .Send();
}

void UpdateVersion::ComparisonVersion(std::string_view s_msg) {
    const auto remote = VersionInfo::Read(s_msg);
    if (!remote) {
        Log::Warning("The tables' manifest is unreadable; the tables in use stay");
        func_finish();
        return;
    }
    auto check = std::make_shared<Check>(
        Check{ServerUrl(), func_progress_add, func_progress_del, func_finish, {}, {}});
    // A missing or unreadable local manifest counts as empty, so every accepted table is fetched.
    if (const auto text = LoadMgr::LoadText(VersionFile, ""))
        check->local = VersionInfo::Read(*text).value_or(VersionInfo{});

    std::vector<std::pair<std::string, std::string>> changed;
    // Files are taken one by one: an entry that would leave the version folder is refused alone,
    // fetched and written nowhere, and kept out of the local manifest.
    std::size_t refused = 0;
    for (const auto& [name, version] : remote->cfgs) {
        if (!LoadMgr::GetPath(name)) {
            ++refused;
            continue;
        }
        const auto known = check->local.cfgs.find(name);
        // With a "1" and b "2" stored and a "1", b "3" and c "1" offered, b and c are fetched. Any
        // difference counts, so a return to an older version is fetched too.
        if (known == check->local.cfgs.end() || known->second != version) changed.emplace_back(name, version);
    }
    if (refused > 0) {
        Log::Warning(
            "The tables' manifest names {} file(s) outside its folder; those are refused and the "
            "others taken",
            refused);
    }
    check->latch = CounterMgr::Create(Unowned([check] { check->WriteManifest(); }), true);
    for (const auto& change : changed) {
        // Counted before the request is sent, so its reply cannot release the latch ahead of its
        // own entry.
        CounterMgr::Add(check->latch);
        check->progressAdd();
        HTTPMgr::Request(check->serverUrl + change.first,
                         Unowned([check, change](const HttpRequest& /*request*/, const HttpResult* result) {
                             check->Stored(change.first, change.second, result);
                         }))
            .Send();
    }
    // Closed only after the loop, so early replies cannot end the check while tables are still
    // being added. With nothing changed, this is the one call left that leads to func_finish.
    CounterMgr::Finish(check->latch);
}

}  // namespace zindora
