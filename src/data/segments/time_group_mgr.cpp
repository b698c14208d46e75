/*
 * Chooses a country's time group from a JSON tree loaded once, when the manager is first used. Two
 * stored values carry the state between calls: a flag set when a non-paying player is moved, and
 * the day on which a paying player loses the group. SetGroup sets the flag and clears the day;
 * SetConfigBackDays fixes the day, and does nothing until the flag is set.
 */
#include "data/segments/time_group_mgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/resources/load_mgr.h"
#include "framework/resources/storage_mgr.h"

namespace zindora {

TimeGroupMgr& TimeGroupMgr::I() {
    static TimeGroupMgr manager;
    return manager;
}

TimeGroupMgr::TimeGroupMgr() {
    if (const auto text = LoadMgr::LoadText(kPath, ".json")) {
        if (auto parsed = JsonDoc::Parse(*text); parsed && parsed->Root().is_object())
            _cfgs = std::move(parsed);
    }
}

bool TimeGroupMgr::IsChange() {
    return StorageMgr::GetBool(kIsChangeKey, false);
}

int TimeGroupMgr::BackDays() {
    return StorageMgr::GetInt(kBackDaysKey, -1);
}

std::optional<TimeGroupMgr::Entry> TimeGroupMgr::Find(std::string_view country) const {
    if (!_cfgs || country.empty()) return std::nullopt;
    // Only the country is lowered, so a prefix in the file must be lower case to match.
    std::string lower(country);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    try {
        const Json& tree = _cfgs->Root();
        const Json& countries = tree.at("countries");
        for (std::size_t index = 0; index < countries.size(); ++index) {
            const Json& entry = countries[index];
            const auto& prefixes = entry.at("country");
            const bool matches = std::any_of(prefixes.begin(), prefixes.end(), [&](const Json& prefix) {
                return prefix.is_string() && lower.starts_with(prefix.get<std::string>());
            });
            if (!matches) continue;
            // Groups are tied to countries by position: the third entry uses g3, so inserting an
            // entry shifts the groups of those after it.
            const auto group = tree.at("groups").find("g" + std::to_string(index + 1));
            if (group == tree.at("groups").end()) return std::nullopt;
            Entry found{entry.at("changeDays").get<int>(), entry.value("backDays", -1), {}};
            for (const auto& [key, value] : group->items()) {
                found.group.insert_or_assign(key,
                                             value.is_string() ? value.get<std::string>() : JsonText(value));
            }
            return found;
        }
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TimeGroupMgr::Group> TimeGroupMgr::SetGroup(bool isPayingUser, int playDays,
                                                          std::string_view country) const {
    const auto entry = Find(country);
    if (!entry) return std::nullopt;
    if (!isPayingUser) {
        if (playDays < entry->changeDays) return std::nullopt;
        StorageMgr::SetBool(kIsChangeKey, true);
        // Clears the day so that a later SetConfigBackDays can fix a new one.
        StorageMgr::SetInt(kBackDaysKey, -1);
        return entry->group;
    }
    if (!IsChange()) return std::nullopt;
    if (entry->backDays != -1 && BackDays() >= 0 && playDays >= BackDays()) return std::nullopt;
    return entry->group;
}

void TimeGroupMgr::SetConfigBackDays(int playDays, std::string_view country) const {
    if (!IsChange() || BackDays() >= 0) return;
    const auto entry = Find(country);
    if (!entry) return;
    // With 10 days played and 5 allowed, 15 is stored: the group holds through day 14 and ends on
    // day 15. An entry of -1 stores 0, which keeps the next call from setting it again; SetGroup
    // checks the entry for -1 first and so does not compare that 0.
    StorageMgr::SetInt(kBackDaysKey, entry->backDays == -1 ? 0 : playDays + entry->backDays);
}

}  // namespace zindora
