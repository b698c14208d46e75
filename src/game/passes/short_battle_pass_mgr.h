#pragma once

#include <string>
#include <vector>

#include "data/design/activity_rows.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "framework/extend/array_extend.h"

namespace zindora::player {
struct ShortBattlePassData;
}

namespace zindora::passes {

/// The short pass's state flags, one bit each, kept in its record.
enum class ShortPassState : int {
    None = 0,
    Started = 1,
    /// The issue's dialog has not popped up yet.
    ActivityDialog = 2,
    CostSuccess = 4,
    /// Bought, and the purchase's package not yet handed out.
    WaitingReceivePaidReward = 8,
    /// The purchase is on the team board.
    SentRewards = 16,
    /// The issue's time is over while rewards were still to claim.
    WaitingReceiveReward = 32,
    Ended = 64,
    Cooling = 128,
};

/// What has been claimed of one reward row.
enum class ShortPassRewardState : int { None = 0, Free = 1, Cost = 2, All = 3 };

/// The kinds of entries in the pass dialog's list.
enum class ShortPassItemType : int { Title = 0, Ordinary = 1, Special = 2 };

/// One entry of the pass dialog's list, made fresh on demand.
struct ShortPassRewardInfo {
    bool IsSatisfyCondition = false;
    bool IsPaid = false;
    ShortPassRewardState State = ShortPassRewardState::None;
    ShortPassItemType Type = ShortPassItemType::Title;
    /// Null for the title entry.
    const cfgShortBattlePassReward* Config = nullptr;
};

/// The short battle pass: a second pass that runs in the main pass's gaps. An issue lasts a set
/// number of days; each newly cleared level earns points, points raise the grade, and each grade row
/// of the issue's reward group has a free and a paid reward, special rows a paid one only. After an
/// issue a cooling gap of days passes before the next can start. Issues are picked here, from the
/// dated rows and the "default" fallbacks of the design table, against the service's clock: the
/// service knows nothing of them. Everything lives in the player's one record; the manager keeps
/// no state of its own.
class ShortBattlePassMgr {
public:
    static constexpr const char* kReceivedEvent = "ShortBattlePass_Received_Reward";
    static constexpr const char* kTeamRewardKey = "ShortBattlePass_Send_Team_Reward";
    static constexpr const char* kTeamBoardPath = "/team/CreateTeamBoard";
    static constexpr float kTeamRewardTimeout = 15.0f;

    [[nodiscard]] static ShortBattlePassMgr& I();

    /// The schedule step, on every home refresh: ends a finished issue, waits out the cooling gap
    /// and starts the next issue.
    void Init();
    [[nodiscard]] bool JudgeHasState(ShortPassState state) const;
    [[nodiscard]] bool JudgeOpen() const { return JudgeHasState(ShortPassState::Started); }
    /// No issue running, or its time is over and only claims are left.
    [[nodiscard]] bool JudgeTimeEnd() const;
    /// 1 when the dialog should pop up on arrival: the issue's first arrival, or a reward waiting.
    [[nodiscard]] int JudgeAutoEject();
    [[nodiscard]] bool JudgeHaveCanReceiveRewards();
    /// Points for levels cleared for the first time, unless the issue's time is over.
    void SetScore(int clearanceNumber);
    /// Whole seconds to the end plus 2, so that a countdown ends just after it; 0 once it is over.
    [[nodiscard]] int GetEndTime() const;
    [[nodiscard]] std::vector<ShortPassRewardInfo> GetRewardInfos();
    /// The ordinary row of the grade, else the group's last row; null for an empty group.
    [[nodiscard]] const cfgShortBattlePassReward* GetRewardConfigByGrade(int grade);
    /// Records a claim; the caller grants the reward. The row's state after it.
    ShortPassRewardState Receive(ShortPassItemType type, int id, bool isFree);

    /// The paid track bought: by the store, or by a pass item in a reward.
    void PaidSuccess();
    /// Hands the purchase's package out once: true when it opened the package dialog, whose
    /// receive button then runs `callback`.
    bool ShowBuySuccessRewardsDialog(Callback<> callback);
    /// Clears the waiting package and raises the energy cap it holds; the package, empty when none
    /// was waiting.
    IntGrid TakePaidReward();
    /// The purchase's package, from the first store row of the pass; empty without one.
    [[nodiscard]] IntGrid GetCostReward() const;
    /// Posts the purchase on the player's team board, until the service takes it once.
    void SendTeamReward();

    /// The issue's reward group; a group that the table lacks falls back to the first one, and the
    /// claims are kept one a row.
    [[nodiscard]] const std::vector<cfgShortBattlePassReward>& GetRewardConfigs();

    /// Grade and points beyond it for a score, by the group's rows.
    struct GradeWalk {
        int grade = 1;
        int residualExp = 0;
    };
    [[nodiscard]] static GradeWalk WalkGrade(const std::vector<cfgShortBattlePassReward>& rows, int score);

    /// A saved time, on the service's UTC clock; the device's UTC time when it is empty or unreadable.
    [[nodiscard]] static DateTime ReadTime(const std::string& text);
    [[nodiscard]] static std::string WriteTime(const DateTime& utc);

    /// A flag added or removed alone; a flag already so changes and saves nothing.
    void AddState(ShortPassState state);
    void RemoveState(ShortPassState state);

private:
    [[nodiscard]] static const player::ShortBattlePassData& Data();
    void EndIssue();
    void RefreshData(const DateTime& now, const cfgShortBattlePass& row);
    void JudgeEnd();
    [[nodiscard]] bool CanReceive(const std::vector<cfgShortBattlePassReward>& rows) const;
    [[nodiscard]] static DateTime Now();
};

}  // namespace zindora::passes
