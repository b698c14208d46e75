#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/design/activity_rows.h"
#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "framework/extend/array_extend.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::passes {

/// What an entry of the pass's track is: the heading the dialog adds, a grade step with a free and a
/// paid reward, or a paid-only extra at a grade.
ZINDORA_ENUM(RewardItemType, Title = 1, Ordinary = 2, Special = 3);

/// How much of a track row the player has taken.
ZINDORA_ENUM(RewardState, None = 0, ReceivedFree = 1, ReceivedPaid = 2, ReceivedAll = 3);

/// One entry of the pass dialog's track, as its row shows it.
struct RoyalPassActivityRewardInfo {
    bool isSatisfyCondition = false;
    bool isUnlockPaidReward = false;
    RewardState state = RewardState::None;
    RewardItemType type = RewardItemType::Title;
    /// None for the heading.
    const cfgRoyalPassActivityReward* cfg = nullptr;
};

/// The season the service schedules, as its reply gives it.
struct RoyalPassActivityInfo {
    std::string issue;
    std::string startTime;
    std::string endTime;
    std::string currentTime;
    /// Time left in ticks of 100 ns.
    std::int64_t endTimeSpan = 0;
    bool available = false;

    [[nodiscard]] static RoyalPassActivityInfo FromJson(const Json& value);
};

/// The main battle pass: a season that the game service schedules, in which every newly won highest
/// level earns points. Points raise the grade along a track of rewards, each grade a free and a paid
/// one, the paid ones open once the pass is bought for the season. When the season's time is over
/// what is still claimable stays so in a grace phase, and the season closes once nothing is left; a
/// player who takes everything before the end closes it early. A new season is never taken over
/// while `IsCloseNextIssue` holds, which only the tester panel changes: the pass runs only for a
/// season already in the player's local or cloud save. Its state lives in the pass's player table.
class RoyalPassActivityMgr {
public:
    /// The season's flags, kept as a bit set in the table.
    enum class RoyalPass_ActivityState {
        None = 0,
        Started = 1,
        ResetRewards = 2,
        ActivityDialog = 4,
        PaidSuccess = 8,
        WaitingReceivePaidReward = 16,
        SentRewards = 32,
        WaitingEnd = 64,
        EarlyEnded = 128,
        Ended = 256,
    };
    using State = RoyalPass_ActivityState;

    static constexpr const char* kActivitySuccEvent = "RoyalPasHttp_GetActivity_Succ";
    static constexpr const char* kServerTimeEvent = "RoyalPasHttp_GetServerTime";
    static constexpr const char* kFestivalFolder = "Templates/Activity/RoyalPass/";

    [[nodiscard]] static RoyalPassActivityMgr& I();

    bool IsCloseNextIssue = true;

    /// Applies the service's schedule: takes a new season over (when allowed), moves the saved one
    /// into its grace phase or end when its time is over, or refreshes its dates.
    void ActivityData(const RoyalPassActivityInfo* info);

    [[nodiscard]] bool JudgeHasState(State state) const;
    [[nodiscard]] bool JudgeOpen() const;
    [[nodiscard]] bool JudgeAutoEject() const;
    /// The points within the current grade; the grade in `grade`.
    int GetGrade(int& grade) const;
    [[nodiscard]] int GetGrade() const;
    /// The ordinary row of that grade, none when there is none.
    [[nodiscard]] const cfgRoyalPassActivityReward* GetRewardCfg(int grade) const;
    /// Row index to row of every row claimable now.
    [[nodiscard]] std::map<int, const cfgRoyalPassActivityReward*> GetCanReceiveRewards() const;
    /// The saved states, first cut or padded to the table and saved.
    std::vector<int> GetRewardsState();
    [[nodiscard]] std::vector<RoyalPassActivityRewardInfo> GetActivityRewardInfo();
    [[nodiscard]] const std::vector<cfgRoyalPassActivityReward>& GetActivityRewards() const;
    /// Whole seconds left plus 2; 0 when closed, in the grace phase or over.
    [[nodiscard]] int GetEndTime() const;

    /// Adds the points of `passLvNum` won levels while the season runs; the points added.
    int SetScore(int passLvNum);
    void SetGrade(int grade, int exp);
    /// A shown grade that the table has no row for (a new, shorter season) goes back to where the
    /// player stands, so that the dialog never reads a missing row.
    void AlignShownGrade();
    /// Claims one part of a row; the row's state afterwards. The caller grants the reward.
    RewardState Receive(RewardItemType type, int id, bool isFree);
    void PaidSuccess();
    void SendReward();
    void SentRewardFail();
    /// Gives back the medals of claimed rows that the player no longer owns.
    void CheckReissue();

    /// The activation reward: the paid reward of the grade-0 row.
    [[nodiscard]] IntGrid GetPaidReward() const;
    /// Hands the activation reward out once per purchase; empty when there is nothing to hand out.
    /// The energy cap it holds is raised here, where the waiting flag goes, so that a stop before the
    /// player taps the success dialog cannot lose it.
    IntGrid RiceivePaidReward();
    /// Hands the activation reward out and shows it; nothing when there is nothing to hand out.
    void ShowBuySuccessRewardsDialog(Callback<> cBack);
    /// Fills the medal, the energy cap and the reward box from `rewards`, or from the activation
    /// reward when it is null; a null target is skipped.
    void SetPaidRewardUI(Image* medalImg, Label* energyUpLimitTex, Image* rewardBoxImg,
                         const IntGrid* rewards = nullptr) const;
    /// The pass's offer in the store: the first row of its spot and goods, or of its spot alone.
    [[nodiscard]] static std::optional<cfbt_Stores> OfferRow(bool spotOnly);
    /// A themed template of the pass: the folder, the look and the name.
    [[nodiscard]] static std::string TemplatePath(std::string_view name);
    /// The festival whose look the pass's templates and pictures take: the current festival's,
    /// unless the developer tools chose another to view its pages through the real dialogs.
    [[nodiscard]] static std::string Look();
    /// Views the pass in a festival's look; empty goes back to the current festival's.
    static void SetViewedLook(std::string festival);

    void AddState(State state);
    void RemoveState(State state);

private:
    /// After every claim and after the activation reward: ends the grace phase when nothing is left,
    /// or closes the season early when everything is taken.
    void CheckEnd();
    void ResetRewardsState();
    /// The time is over for the saved season: grace phase or end.
    void TimeOver();
};

}  // namespace zindora::passes
