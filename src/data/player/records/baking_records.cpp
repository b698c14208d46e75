/*
 * Turns the texts of the competition's records into usable values and resets the player's
 * progress; RefreshTime has to run again whenever an issue's texts change.
 */
#include "data/player/records/baking_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "framework/extend/date_time_extend.h"

namespace zindora::baking {

void RequestIssueData::RefreshTime() {
    StartTime = MDateTime::Parse(startTime, DateTime());
    EndTime = MDateTime::Parse(endTime, DateTime());
}

void RequestMatchData::ParseExtension() {
    const auto parsed = TryParseJson(extension);
    if (!parsed || !parsed->is_object()) return;
    const auto name = parsed->find("userName");
    if (name != parsed->end() && name->is_string()) _userName = name->get<std::string>();
}

const std::string& RequestMatchData::GetUserName() {
    // A name that stays empty is not remembered, so each call parses the extension again.
    if (_userName.empty()) ParseExtension();
    return _userName;
}

void ActivityData::InitData() {
    reviveCount = 0;
    receive.fill(false);
}

}  // namespace zindora::baking
