#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/member_info.h"

namespace zindora::player {

/// The treasure hunt of teams.
struct ITreasureHuntActivity : AbsDataModel {
    ListField<treasure_hunt::MemberInfo> MembersInfo{this, "membersInfo", {Save, Local}};
    Field<std::string> Issue{this, "issue", {Save, Remote}};
    Field<std::string> StartTime{this, "startTime", {Save, Remote}};
    Field<std::string> EndTime{this, "endTime", {Save, Remote}};
    Field<int> ActivityRewardGroupId{this, "activityRewardGroupId", {Save, Remote}};
    Field<int> ActivityRankingRewardGroupId{this, "activityRankingRewardGroupId", {Save, Remote}};
    ListField<bool> IsReceivedActivityReward{this, "isReceivedActivityReward", {Save, Remote}};
    Field<int> ActivityState{this, "activityState", {Save, Remote}};
    Field<std::string> TeamId{this, "teamId", {Save, Remote}};
};

/// The treasure hunt. The player's points per team and issue are stored by the module itself under
/// "TreasureHuntActivity.allScores" and go up one entry at a time.
class TreasureHuntActivity : public ITreasureHuntActivity {
public:
    using Scores = TextMap<TextMap<int>>;

    /// Not stored or uploaded by the table.
    Field<Scores> AllScores{this, "allScores", {None, Local}};

    /// Sets the whole map and writes it locally, without an upload.
    void SetAllScores(const Scores& scores);
    int SaveScore(const std::string& team, const std::string& issue, int points);
    [[nodiscard]] int GetScore(const std::string& team, const std::string& issue) const;

    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;
};

}  // namespace zindora::player
