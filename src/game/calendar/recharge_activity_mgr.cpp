/*
 * Decides when the spending window runs, which tiers are reached and which are collected, reading
 * DB::RechargeActivity afresh on each call. RefreshActivityData should run before the other
 * questions are asked, since they all judge the saved window and not the configured one.
 * JudgeShown gates both the countdown and the automatic pop-up. Receive does not look at the
 * window, which is what lets a refresh pay out tiers after it has ended.
 */
#include "game/calendar/recharge_activity_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "game/rewards/global_rewards.h"

namespace zindora::calendar {
namespace {

constexpr const char* kTimeFormat = "yyyyMMddHHmmss";
constexpr int kCountdownMargin = 2;

}  // namespace

RechargeActivityMgr& RechargeActivityMgr::I() {
    static RechargeActivityMgr instance;
    return instance;
}

void RechargeActivityMgr::AddRechargeValue(float value) {
    DB::RechargeActivity->CumulativeRecharge = DB::RechargeActivity->CumulativeRecharge.Get() + value;
}

std::string RechargeActivityMgr::GetNewIssue() {
    const auto& dates = cf_const::RechargeActivityDate;
    if (dates.size() < 2) return "0-0";
    return dates[0] + "-" + dates[1];
}

// The fallback makes an unreadable start no earlier than the moment JudgeInActivity has just
// taken, so such a window does not count as running.
DateTime RechargeActivityMgr::SavedTime(const std::string& text) {
    if (const auto parsed = ParseDateTimeExact(text, kTimeFormat)) return *parsed;
    return DateTime::Now();
}

void RechargeActivityMgr::RefreshActivityData() {
    auto& record = *DB::RechargeActivity;
    const std::string issue = GetNewIssue();
    // Both conditions are needed: a window that has ended is kept while the configured dates are
    // the same, and new dates wait while the saved window still runs.
    if (issue == record.Issue.Get() || !JudgeActivityEnded()) return;
    // Tiers reached in the old window and never collected (its entrance is gone, or a purchase
    // reached them late) are paid out now rather than lost.
    for (const RewardInfo& info : GetRewardInfos()) {
        if (info.IsReceived || !info.IsSatisfyReceivingCondition) continue;
        // Marking comes before granting here as well, and a refused tier is not paid.
        if (!Receive(info.Cfg)) continue;
        Global::ReceiveReward(info.Cfg->Reward, kPlace);
    }
    // The wipe has to follow the payout: GetRewardInfos works from the old collected ids, the old
    // amount and the old reward group, all of which are replaced from here on.
    record.ReceivedRewards.Clear();
    record.Issue = issue;
    record.CumulativeRecharge = 0.0f;
    const auto& dates = cf_const::RechargeActivityDate;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    if (dates.size() >= 2) {
        start = ParseDateTimeExact(dates[0], kTimeFormat);
        end = ParseDateTimeExact(dates[1], kTimeFormat);
    }
    // One bad date discards both, so a readable start is never paired with a made-up end; the
    // window then runs for kFallbackDays from now.
    if (!start || !end) {
        start = DateTime::Now();
        end = start->AddDays(kFallbackDays);
    }
    record.StartTime = FormatDateTime(*start, kTimeFormat);
    record.EndTime = FormatDateTime(*end, kTimeFormat);
    record.RewardGroupId = cf_const::RechargeActivityUsedRewardGroup;
}

bool RechargeActivityMgr::JudgeUnlocked() const {
    // The same as Maxlv having reached the unlock level: for level 20, a Maxlv of 19 gives 20 > 20
    // and stays locked, while 20 gives 21 > 20 and opens.
    return DB::User->Maxlv.Get() + 1 > cf_const::RechargeActivityUnlockLv;
}

bool RechargeActivityMgr::JudgeInActivity() const {
    const DateTime now = DateTime::Now();
    // Both ends are exclusive, and JudgeActivityEnded includes the end, so at that exact moment
    // the window is over and not running.
    return now > SavedTime(DB::RechargeActivity->StartTime.Get()) &&
           now < SavedTime(DB::RechargeActivity->EndTime.Get());
}

bool RechargeActivityMgr::JudgeActivityEnded() const {
    return DateTime::Now() >= SavedTime(DB::RechargeActivity->EndTime.Get());
}

bool RechargeActivityMgr::JudgeHasCanReceiveRewards() const {
    const auto infos = GetRewardInfos();
    return std::any_of(infos.begin(), infos.end(), [](const RewardInfo& info) {
        return !info.IsReceived && info.IsSatisfyReceivingCondition;
    });
}

bool RechargeActivityMgr::JudgeShown() const {
    return !cf_const::IsForceCloseRechargeActivity && JudgeUnlocked() && JudgeInActivity();
}

bool RechargeActivityMgr::JudgeAutoEject() const {
    return JudgeShown() && JudgeHasCanReceiveRewards();
}

int RechargeActivityMgr::GetEndTime() const {
    if (!JudgeShown()) return 0;
    const double seconds = (SavedTime(DB::RechargeActivity->EndTime.Get()) - DateTime::Now()).TotalSeconds();
    if (seconds < 1.0) return 0;
    // A window that ends decades away still counts in whole seconds that fit.
    constexpr double kLongest = std::numeric_limits<int>::max() - kCountdownMargin;
    // With 90.7 seconds left this gives 90 + 2 = 92, so the entrance's counter finishes about 1.3
    // seconds after the end and its new Init finds the window closed.
    return static_cast<int>(std::floor(std::min(seconds, kLongest))) + kCountdownMargin;
}

std::vector<const cfgRechargeActivityReward*> RechargeActivityMgr::GetRewardCfgs() const {
    std::vector<const cfgRechargeActivityReward*> rows;
    const int group = DB::RechargeActivity->RewardGroupId.Get();
    for (const cfgRechargeActivityReward& row : DataCfg::cfgRechargeActivityRewards) {
        // The pointers lead into the table's own rows, so they hold only while those rows stay in
        // place.
        if (row.GroupId == group) rows.push_back(&row);
    }
    return rows;
}

std::vector<RewardInfo> RechargeActivityMgr::GetRewardInfos() const {
    std::vector<RewardInfo> infos;
    const float amount = DB::RechargeActivity->CumulativeRecharge.Get();
    for (const cfgRechargeActivityReward* row : GetRewardCfgs()) {
        // For a condition of 20 and an amount of 12.5 the difference is 7.5; at 25 it is held at
        // 0.
        infos.push_back({row, JudgeReceived(*row), JudgeSatisfyReceivingCondition(*row),
                         std::max(0.0f, row->Condition - amount)});
    }
    return infos;
}

bool RechargeActivityMgr::JudgeReceived(const cfgRechargeActivityReward& row) const {
    return DB::RechargeActivity->ReceivedRewards.Contains(row.Id);
}

bool RechargeActivityMgr::JudgeSatisfyReceivingCondition(const cfgRechargeActivityReward& row) const {
    return DB::RechargeActivity->CumulativeRecharge.Get() >= row.Condition;
}

bool RechargeActivityMgr::Receive(const cfgRechargeActivityReward* row) {
    // The null check must stand first, as the other two look into the row. A second call for the
    // same tier fails on JudgeReceived.
    if (row == nullptr || JudgeReceived(*row) || !JudgeSatisfyReceivingCondition(*row)) return false;
    DB::RechargeActivity->ReceivedRewards.Add(row->Id);
    return true;
}

}  // namespace zindora::calendar
