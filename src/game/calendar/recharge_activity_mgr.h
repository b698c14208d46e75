#pragma once

#include <string>
#include <vector>

#include "data/design/activity_rows.h"
#include "engine/core/date_time.h"

namespace zindora::calendar {

/// One tier of the spending rewards as its row shows it.
struct RewardInfo {
    const cfgRechargeActivityReward* Cfg = nullptr;
    bool IsReceived = false;
    /// The amount spent has reached the tier.
    bool IsSatisfyReceivingCondition = false;
    /// Dollars still missing, never below 0.
    float Difference = 0.0f;
};

/// The spending rewards: in a window that the constant table sets, every real-money purchase adds
/// its dollar price to the player's amount, and each tier of the window's reward group is
/// collected once the amount reaches it. The window is set up afresh when the configured dates
/// change and the saved window has ended; until then the saved dates hold. Nothing is kept here:
/// the window lives in the activity's table, on the device only.
class RechargeActivityMgr {
public:
    static constexpr int kFallbackDays = 15;
    static constexpr const char* kPlace = "Top-up_Reward";

    [[nodiscard]] static RechargeActivityMgr& I();

    /// Counts a completed purchase, window or not.
    void AddRechargeValue(float value);
    /// The configured window's id, "0-0" without two dates.
    [[nodiscard]] static std::string GetNewIssue();
    /// Sets up the configured window when it is new and the saved one has ended. Tiers reached and
    /// never collected are granted first, so that they are neither lost nor block every window after.
    void RefreshActivityData();
    [[nodiscard]] bool JudgeUnlocked() const;
    [[nodiscard]] bool JudgeInActivity() const;
    [[nodiscard]] bool JudgeActivityEnded() const;
    [[nodiscard]] bool JudgeHasCanReceiveRewards() const;
    [[nodiscard]] bool JudgeAutoEject() const;
    /// Whether the entrance stands on the home page: not switched off, unlocked and in the window.
    [[nodiscard]] bool JudgeShown() const;
    /// Whole seconds to the end plus 2, so that a countdown ends just after it; 0 when not shown.
    [[nodiscard]] int GetEndTime() const;

    [[nodiscard]] std::vector<const cfgRechargeActivityReward*> GetRewardCfgs() const;
    [[nodiscard]] std::vector<RewardInfo> GetRewardInfos() const;
    [[nodiscard]] bool JudgeReceived(const cfgRechargeActivityReward& row) const;
    [[nodiscard]] bool JudgeSatisfyReceivingCondition(const cfgRechargeActivityReward& row) const;
    /// Marks a reached tier collected; false for none, one collected or one still ahead. The caller
    /// grants it.
    bool Receive(const cfgRechargeActivityReward* row);

private:
    /// A saved time; now when it is empty or unreadable.
    [[nodiscard]] static DateTime SavedTime(const std::string& text);
};

}  // namespace zindora::calendar
