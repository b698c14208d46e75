#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "server/activities/pass_schedule.h"

namespace zindora::server {

/// The keys the local service checks, kept in a settings file that only its owner may read. The
/// service makes them from random bytes at its first start, so none is in the source, and writes its
/// own address beside them, so that the file can be handed to a game as it is.
struct ServiceSettings {
    /// What the game sends as "client_secret" when it asks for a token.
    std::string clientSecret;
    /// What the game sends as "CommonServiceToken" when it asks for the time.
    std::string commonServiceToken;
    /// What the game sends as "Authorization" when it asks for notices.
    std::string noticeToken;
    /// What the simulated players and their teams are made from at the first start ("mates_seed").
    /// Not a secret: the same number gives the same world, so that test runs repeat.
    std::uint64_t matesSeed = 0;
    /// The main pass's seasons ("pass_seasons"); none lists rolling seasons of "pass_season_days".
    std::vector<PassSeason> passSeasons;
    int passSeasonDays = PassSchedule::kDefaultSeasonDays;

    /// Reads the file, making it owner-only with fresh keys when it is missing and tightening its
    /// mode when others may read it. Keys missing from an existing file are added; members the
    /// service does not know stay. Throws `Error` when the file cannot be read or written, or is not
    /// a JSON object whose keys are texts.
    [[nodiscard]] static ServiceSettings LoadOrCreate(const std::filesystem::path& file);
    /// Writes the address of the service listening on `port` into the file, as "service_url",
    /// "content_url" and "web_url", the three addresses a game needs of it.
    static void WriteAddress(const std::filesystem::path& file, std::uint16_t port);
    /// Writes the main pass's seasons into the file, so that a restarted service keeps them.
    static void WritePassSeasons(const std::filesystem::path& file, const std::vector<PassSeason>& seasons);
};

}  // namespace zindora::server
