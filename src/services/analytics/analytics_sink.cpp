#include "services/analytics/analytics_sink.h"

#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/secrets.h"

namespace zindora {
namespace {

/// Enough of the hash to tell two values apart in a log, too little to be worth reversing.
constexpr std::size_t kMaskedHexDigits = 12;
/// Lines that nobody takes are kept up to this many.
constexpr std::size_t kRecentLimit = 4096;

}  // namespace

AnalyticsSink::AnalyticsSink(std::filesystem::path folder, std::uintmax_t limit)
    : _folder(std::move(folder)), _limit(limit) {}

void AnalyticsSink::MarkSecret(std::string_view secret) {
    if (!secret.empty()) _secrets.emplace(secret);
}

std::string AnalyticsSink::Masked(std::string_view secret) {
    return "sha256:" + Sha256Hex(secret).substr(0, kMaskedHexDigits);
}

void AnalyticsSink::Scrub(Json& value) const {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (_secrets.contains(text)) value = Masked(text);
        return;
    }
    if (value.is_structured()) {
        for (auto& member : value) Scrub(member);
    }
}

void AnalyticsSink::Write(Json entry) {
    Scrub(entry);
    std::string line = JsonText(entry);
    const std::filesystem::path file = _folder / kFile;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() + 1 > _limit) {
        std::filesystem::rename(file, _folder / kOldFile, error);
        if (error) {
            // Bounded still: the old lines go rather than the disk filling up.
            Log::Warning("analytics: {} could not be set aside: {}", file.string(), error.message());
            std::filesystem::remove(file, error);
        }
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) Log::Warning("analytics: {} could not be written", file.string());
    if (_recent.size() >= kRecentLimit) _recent.erase(_recent.begin());
    _recent.push_back(std::move(line));
}

std::vector<std::string> AnalyticsSink::TakeRecent() {
    return std::exchange(_recent, {});
}

}  // namespace zindora
