#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace zindora {

/// Where analytics go on a desktop, which has no analytics services: one JSON line per event in
/// "analytics.jsonl" of the data folder, its parameters keeping their JSON types. The file is kept
/// to a bounded size: when it is full it becomes "analytics.old.jsonl" (replacing the one before)
/// and a new file begins. Texts marked secret (the services' keys, the device id) never reach the
/// file: each is written as "sha256:" and the start of its hash.
class AnalyticsSink {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kOldFile = "analytics.old.jsonl";
    static constexpr std::uintmax_t kDefaultLimit = 512 * 1024;

    explicit AnalyticsSink(std::filesystem::path folder, std::uintmax_t limit = kDefaultLimit);

    /// A value that must not be written as it stands; empty texts are ignored.
    void MarkSecret(std::string_view secret);
    /// The text that stands for a secret in the file.
    [[nodiscard]] static std::string Masked(std::string_view secret);

    /// Writes one entry as a line. A failed write is logged; the game goes on.
    void Write(Json entry);

    /// The lines written since the last call, oldest first.
    [[nodiscard]] std::vector<std::string> TakeRecent();

private:
    void Scrub(Json& value) const;

    std::filesystem::path _folder;
    std::uintmax_t _limit;
    std::set<std::string, std::less<>> _secrets;
    std::vector<std::string> _recent;
};

}  // namespace zindora
