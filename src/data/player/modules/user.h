/*
 * Holds the player's progress, settings and counters as fields tied to their model, each with a
 * text key, storage marks and, for some, a starting value. User works on a few of them: MonthIssue
 * selects the entry that both month maps add to, while UseGoldReviveNumberTimes selects a revive
 * price from a list the caller passes in. Month lookups fall back to 0 for an unknown issue.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/design/row.h"
#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The time records of one level: how often it failed on time and the time of each group.
struct LvTime {
    // One float holds the group time, so a record cannot tell the groups of a level apart.
    ZINDORA_ROW((int, timeOutFailedCount), (float, eachGroupTime));
};

/// The player's progress, switches and daily allowances.
struct IUser : AbsDataModel {
    Field<std::string> Languageid{this, "languageid", {Permanent, Local}};
    Field<bool> BMusic{this, "bMusic", {Permanent, Local}, true};
    Field<bool> BSound{this, "bSound", {Permanent, Local}, true};
    Field<bool> BVibrate{this, "bVibrate", {Permanent, Local}, true};
    // Marked None, so the table neither stores nor uploads it, and it has to be set again in each
    // run.
    Field<int> Curlv{this, "curlv", {None, Local}};
    Field<int> Maxlv{this, "maxlv", {Save, Remote}};
    Field<int> Newlv{this, "newlv", {Save, Remote}, -1};
    Field<int> Lastlv{this, "lastlv", {Save, Remote}};
    Field<bool> AdFree{this, "adFree", {Save, Remote}};
    Field<bool> IsPayingUsers{this, "isPayingUsers", {Save, Remote}};
    Field<int> FirstConsumeLv{this, "firstConsumeLv", {Save, Remote}};
    Field<int> SumStar{this, "sumStar", {Save, Remote}};
    Field<int> ChestModelProbability{this, "chestModelProbability", {Permanent, Local}, 100};
    Field<int> BombModelProbability{this, "bombModelProbability", {Permanent, Local}};
    Field<int> SurReviveAdNum{this, "surReviveAdNum", {Save, Remote}};
    Field<int> SurHintAdNum{this, "surHintAdNum", {Save, Remote}};
    Field<int> SurFreezeAdNum{this, "surFreezeAdNum", {Save, Remote}};
    Field<int> SurFreeGoldNum{this, "surFreeGoldNum", {Save, Remote}};
    Field<int> SumStarLevel{this, "sumStarLevel", {None, Local}};
    Field<int> SurBackAdNum{this, "surBackAdNum", {Save, Remote}};
    Field<int> SurRefreshAdNum{this, "surRefreshAdNum", {Save, Remote}};
    Field<std::string> AdNumResetTime{this, "adNumResetTime", {Save, Remote}};
    Field<int> LvRepeatDifficulty{this, "lvRepeatDifficulty", {Save, Remote}};
    Field<int> LvDifficulty{this, "lvDifficulty", {Save, Remote}};
    Field<bool> CurLvIsTimeoutFailed{this, "curLvIsTimeoutFailed", {Save, Remote}};
    // Starts at -1, outside the range of a proportion, so test for it before calculating.
    Field<float> CurrentLevelFirstFailedModelProportion{
        this, "currentLevelFirstFailedModelProportion", {Save, Remote}, -1.0f};
    Field<int> DynamicDifficultyPoints{this, "dynamicDifficultyPoints", {Save, Remote}, -1};
    MapField<int, int> DynamicDifficultyPointsChangeValue{
        this, "dynamicDifficultyPointsChangeValue", {Save, Remote}};
    Field<int> DynamicDifficultyLevel{this, "dynamicDifficultyLevel", {Save, Remote}, -1};
    Field<bool> BShowBackGuide{this, "bShowBackGuide", {Save, Remote}};
    Field<float> TotalConsume{this, "totalConsume", {Save, Remote}};
    MapField<std::string, LvTime> LvTimeData{this, "lvTimeData", {Save, Remote}};
    Field<int> SurMagnetAdNum{this, "surMagnetAdNum", {Save, Remote}};
    Field<bool> IsUseMagnet{this, "isUseMagnet", {Save, Remote}};
    Field<int> LvMedal{this, "lvMedal", {Save, Remote}, 1};
    MapField<std::string, int> MonthIssueSumStar_{this, "MonthIssueSumStar", {Save, Remote}};
    // Names the issue under which stars and levels are added. It is not stored, so after a restart
    // both Add methods do nothing until it is set.
    Field<std::string> MonthIssue{this, "monthIssue", {None, Local}};
    Field<int> Medal{this, "medal", {Save, Remote}};
    Field<bool> IsFirstEnterMedal{this, "isFirstEnterMedal", {Permanent, Local}, true};
    Field<bool> IsChangedMedal{this, "isChangedMedal", {Save, Remote}};
    Field<bool> IsSkipPigAnim{this, "isSkipPigAnim", {Save, Local}};
    // Uses the same issue keys as the star sums but is raised by its own method, so either map may
    // lack an issue the other has.
    MapField<std::string, int> MonthIssueLevel{this, "monthIssueLevel", {Save, Remote}};
    Field<int> RandomLevelWaveWeight{this, "randomLevelWaveWeight", {Save, Remote}};
    Field<int> ShowElementWholeGuideStatus{this, "showElementWholeGuideStatus", {Save, Remote}};
    // Read as a position in the price list; a value below 0 or past the end is brought back to the
    // nearest price.
    Field<int> UseGoldReviveNumberTimes{this, "useGoldReviveNumberTimes", {Permanent, Local}};
    Field<bool> IsShowFestivalSkin{this, "isShowFestivalSkin", {Save, Remote}, true};
};

/// The player's progress, with the month sums of the rankings and the coin-revive price step.
class User : public IUser {
public:
    [[nodiscard]] int GetMonthIssueSumStar(const std::string& issue) const;
    /// Adds the stars of a won level to the current month issue; nothing while none is set.
    void AddMonthIssueSumStar(int stars);
    [[nodiscard]] int GetMonthIssueLevel(const std::string& issue) const;
    // Like the stars, adds nothing while no month issue is set.
    void AddMonthIssueLevel(int levels);
    /// The price of the next coin revive in the level: the revives used so far pick the step.
    [[nodiscard]] int GetGoldReviveNeedGold(std::span<const int> prices) const;
    // The result is a copy, so changing it leaves the stored record as it was.
    [[nodiscard]] std::optional<LvTime> GetLvTimeData(const std::string& key) const;
    // A key without a record is ignored and gains none.
    void SaveLvTimeData(const std::string& key);
};

}  // namespace zindora::player
