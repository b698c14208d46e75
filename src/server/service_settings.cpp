/*
 * Loads the service's settings from a JSON file, fills in what is missing and writes the result
 * back. Loading and both later updates start from the whole object that `ReadSettings` gives,
 * change members of it and hand it to `WriteOwnerOnly`, so members unknown here survive. A file
 * that exists but cannot be understood stops the load with an `Error`; only an absent one counts
 * as empty.
 */
#include "server/service_settings.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/secrets.h"

namespace zindora::server {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
/// 16 bytes: the 32 hexadecimal characters that the game's settings expect of these keys.
constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kNoticeTokenBytes = 32;
// Stored in the file once used, so a later change of this constant leaves existing files with
// their own seed.
constexpr std::uint64_t kDefaultMatesSeed = 20'261'229;

/// Writes the text beside the file and renames it over, so that a reader never sees half of it and
/// the file is never readable by others, not even for a moment.
void WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
    // It lies in the same directory because a rename replaces a file in one step only within one
    // file system.
    const std::filesystem::path temporary = file.string() + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0) throw Error("cannot write {}: {}", temporary.string(), std::strerror(errno));
    // The mode given to `open` counts only for a file it creates, so `fchmod` also covers a
    // leftover temporary. A short write counts as a failure, and `fsync` comes before the rename
    // so that the final name never points to text not yet on disk.
    const bool written = fchmod(fd, kOwnerOnly) == 0 &&
                         write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         fsync(fd) == 0;
    close(fd);
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
    }
}

/// The member's text, made from random bytes when it is missing or empty.
std::string KeyOf(Json& settings, const char* name, std::size_t bytes) {
    // For a missing name `[]` inserts a null, so a missing member and a null one take the same
    // path. The reference lets the new key land in the object that is written later.
    Json& member = settings[name];
    if (member.is_null() || (member.is_string() && member.get_ref<const std::string&>().empty())) {
        member = RandomHex(bytes);
    }
    if (!member.is_string()) throw Error("the setting {} is not a text", name);
    return member.get<std::string>();
}

/// The file's object; an empty one when it is missing.
Json ReadSettings(const std::filesystem::path& file) {
    struct stat status {};
    // `lstat` looks at a link itself, so a symbolic link fails the plain file check below.
    if (lstat(file.c_str(), &status) != 0) {
        // Any other error must not pass for a missing file, or fresh keys would replace the
        // existing ones.
        if (errno != ENOENT) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
        return Json::object();
    }
    if (!S_ISREG(status.st_mode)) throw Error("{} is not a plain file", file.string());
    // Mode 0644 leaves 0044 here and is tightened; 0600 leaves 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::Warning("service: {} could be read by others; now only its owner can", file.string());
        if (chmod(file.c_str(), kOwnerOnly) != 0) throw Error("cannot protect {}", file.string());
    }
    const auto text = ReadFile(file);
    if (!text) throw Error("cannot read {}", file.string());
    JsonError error;
    auto read = TryParseJson(*text, &error);
    if (!read) throw Error("{} is not JSON: {}", file.string(), error.Describe());
    if (!read->is_object()) throw Error("{} is not a JSON object", file.string());
    return std::move(*read);
}

}  // namespace

ServiceSettings ServiceSettings::LoadOrCreate(const std::filesystem::path& file) {
    Json settings = ReadSettings(file);
    const Json before = settings;
    ServiceSettings keys;
    keys.clientSecret = KeyOf(settings, "client_secret", kKeyBytes);
    keys.commonServiceToken = KeyOf(settings, "common_service_token", kKeyBytes);
    keys.noticeToken = KeyOf(settings, "notice_token", kNoticeTokenBytes);
    Json& seed = settings["mates_seed"];
    if (seed.is_null()) seed = kDefaultMatesSeed;
    // A negative or fractional number is refused: 7 passes, -7 and 7.5 do not.
    if (!seed.is_number_unsigned()) throw Error("the setting mates_seed is not a whole number");
    keys.matesSeed = seed.get<std::uint64_t>();
    keys.passSeasons = PassSchedule::Read(settings["pass_seasons"]);
    if (settings["pass_seasons"].is_null()) settings["pass_seasons"] = Json::array();
    Json& days = settings["pass_season_days"];
    if (days.is_null()) days = PassSchedule::kDefaultSeasonDays;
    // The type is checked first, so `get` never meets a text. 1 and 366 pass, 0 and 367 do not.
    if (!days.is_number_integer() || days.get<std::int64_t>() < 1 || days.get<std::int64_t>() > 366)
        throw Error("the setting pass_season_days is not a number of days");
    keys.passSeasonDays = days.get<int>();
    // A file that was already complete is not rewritten.
    if (settings != before) WriteOwnerOnly(file, JsonTextIndented(settings) + "\n");
    return keys;
}

void ServiceSettings::WriteAddress(const std::filesystem::path& file, std::uint16_t port) {
    Json settings = ReadSettings(file);
    const std::string address = fmt::format("http://127.0.0.1:{}", port);
    for (const char* name : {"service_url", "content_url", "web_url"}) settings[name] = address;
    WriteOwnerOnly(file, JsonTextIndented(settings) + "\n");
}

void ServiceSettings::WritePassSeasons(const std::filesystem::path& file,
                                       const std::vector<PassSeason>& seasons) {
    Json settings = ReadSettings(file);
    settings["pass_seasons"] = PassSchedule::Write(seasons);
    WriteOwnerOnly(file, JsonTextIndented(settings) + "\n");
}

}  // namespace zindora::server
