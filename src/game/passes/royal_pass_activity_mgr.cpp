/*
 * Runs the pass's season out of one player table, which holds a bit set of flags, the score and a
 * claim state for each reward row. ActivityData moves the season along from the service's
 * schedule, while grade and claimable rows are worked out from the saved score on every call.
 * Receive and RiceivePaidReward save claim states and then run CheckEnd, which may close the
 * season. Claim states belong to reward rows by index, so the order of the reward table matters
 * throughout.
 */
#include "game/passes/royal_pass_activity_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/festival/festival_mgr.h"
#include "game/passes/royal_pass_dialogs.h"
#include "game/rewards/global_rewards.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

constexpr int kCountdownMargin = 2;
constexpr double kTicksPerSecond = 10'000'000.0;
constexpr const char* kRewardEvent = "Tovlar_Pass_Reward";

player::RoyalPassActivity& Table() {
    return *DB::RoyalPassActivity;
}

// The saved list can be shorter than the reward table; a row without an entry counts as untouched.
RewardState StateAt(const std::vector<int>& states, std::size_t index) {
    return index < states.size() ? static_cast<RewardState>(states[index]) : RewardState::None;
}

bool IsOrdinary(const cfgRoyalPassActivityReward& row) {
    return row.type == static_cast<int>(RewardItemType::Ordinary);
}

bool IsSpecial(const cfgRoyalPassActivityReward& row) {
    return row.type == static_cast<int>(RewardItemType::Special);
}

// Rounds up, so a season with any time left does not come out as 0 seconds: 15,000,000 ticks are
// 1.5 seconds and give 2.
int SecondsOf(std::int64_t ticks) {
    return static_cast<int>(std::ceil(static_cast<double>(ticks) / kTicksPerSecond));
}

void LogReward(int claimGrade, bool free) {
    LogEvent::I()
        .Track(kRewardEvent)
        .Add("GradeNum", RoyalPassActivityMgr::I().GetGrade())
        .Add("ClaimNum", claimGrade)
        .Add("ActivityType", free ? "Free" : "Buy")
        .Send();
}

}  // namespace

RoyalPassActivityInfo RoyalPassActivityInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a pass season is an object");
    RoyalPassActivityInfo info;
    ReadMember(value, "issue", info.issue);
    ReadMember(value, "startTime", info.startTime);
    ReadMember(value, "endTime", info.endTime);
    ReadMember(value, "currentTime", info.currentTime);
    ReadMember(value, "endTimeSpan", info.endTimeSpan);
    ReadMember(value, "available", info.available);
    return info;
}

RoyalPassActivityMgr& RoyalPassActivityMgr::I() {
    static RoyalPassActivityMgr manager;
    return manager;
}

bool RoyalPassActivityMgr::JudgeHasState(State state) const {
    return (Table().ActivityState.Get() & static_cast<int>(state)) != 0;
}

void RoyalPassActivityMgr::AddState(State state) {
    Table().ActivityState = Table().ActivityState.Get() | static_cast<int>(state);
}

// None is the order to clear the whole set, since masking with it would change nothing. From 25 (1
// + 8 + 16), removing WaitingReceivePaidReward leaves 9.
void RoyalPassActivityMgr::RemoveState(State state) {
    if (state == State::None) {
        Table().ActivityState = 0;
        return;
    }
    Table().ActivityState = Table().ActivityState.Get() & ~static_cast<int>(state);
}

// Passing from one season to the next takes two calls: while the saved season is open, a different
// issue only sends it through TimeOver, and a later call can take the new one over once Ended is
// set.
void RoyalPassActivityMgr::ActivityData(const RoyalPassActivityInfo* info) {
    if (info == nullptr) return;
    player::RoyalPassActivity& table = Table();
    const std::string saved = table.Issue.Get();
    const bool finished = saved.empty() || JudgeHasState(State::Ended);
    const bool same = info->issue == saved;
    if (finished) {
        // The schedule may still name the season that has ended; taking it over again would wipe
        // its claim states and open its rewards a second time.
        if (same || IsCloseNextIssue) return;
        RemoveState(State::None);
        AddState(State::ResetRewards);
        AddState(State::ActivityDialog);
        table.Issue = info->issue;
        table.StartTime = info->startTime;
        table.EndTime = info->endTime;
        if (info->available) {
            AddState(State::Started);
        } else {
            RemoveState(State::Started);
        }
        ResetRewardsState();
        DispatcherMgr::Emit(kActivitySuccEvent);
        DispatcherMgr::Emit(kServerTimeEvent, SecondsOf(info->endTimeSpan));
        return;
    }
    // With a different issue the reply's time span belongs to another season, so the saved one is
    // over whatever the span says.
    if (!same || info->endTimeSpan <= 0) {
        TimeOver();
        DispatcherMgr::Emit(kActivitySuccEvent);
        DispatcherMgr::Emit(kServerTimeEvent, 0);
        return;
    }
    // Stands below the time check so that a season closed early can still reach Ended; above it,
    // the flag would keep the next season out.
    if (JudgeHasState(State::EarlyEnded)) return;
    table.Issue = info->issue;
    table.StartTime = info->startTime;
    table.EndTime = info->endTime;
    if (info->available) {
        AddState(State::Started);
    } else {
        RemoveState(State::Started);
    }
    DispatcherMgr::Emit(kActivitySuccEvent);
    DispatcherMgr::Emit(kServerTimeEvent, SecondsOf(info->endTimeSpan));
}

void RoyalPassActivityMgr::TimeOver() {
    // JudgeOpen demands Started, so a season last reported as unavailable would otherwise be shut
    // during its grace phase.
    AddState(State::Started);
    if (GetCanReceiveRewards().empty()) {
        AddState(State::Ended);
        // The schedule can arrive again during the grace phase; the flag keeps a repeat from
        // restoring the energy cap again.
        DB::Bag->RestoreEnergyRecoverUpLimit();
    } else if (!JudgeHasState(State::WaitingEnd)) {
        AddState(State::WaitingEnd);
        DB::Bag->RestoreEnergyRecoverUpLimit();
    }
}

void RoyalPassActivityMgr::ResetRewardsState() {
    RemoveState(State::ResetRewards);
    Table().RewardsState.Set(
        std::vector<int>(GetActivityRewards().size(), static_cast<int>(RewardState::None)));
}

// For an unlock level of 20, a Maxlv of 20 passes and 19 does not. The grace phase counts as open,
// so code that needs a running season must test WaitingEnd too.
bool RoyalPassActivityMgr::JudgeOpen() const {
    return DataManager::I().bLogined() && DB::User->Maxlv.Get() + 1 > cf_const::royalPassActivityUnlockLv &&
           !JudgeHasState(State::Ended) && !JudgeHasState(State::EarlyEnded) && JudgeHasState(State::Started);
}

bool RoyalPassActivityMgr::JudgeAutoEject() const {
    return JudgeOpen() && (JudgeHasState(State::ActivityDialog) || JudgeHasState(State::WaitingEnd) ||
                           !GetCanReceiveRewards().empty());
}

// Spends the score row by row, an ordinary row's exp being the price of leaving its grade. With
// prices 10, 20, 30 and 40 and a score of 35, 10 and 20 are paid, so the grade is 2 and 5 is
// returned. The last price is not charged: the top grade is one less than the number of ordinary
// rows, and points beyond it are returned uncapped.
int RoyalPassActivityMgr::GetGrade(int& grade) const {
    int points = Table().GetScore(Table().Issue.Get());
    grade = 0;
    std::vector<const cfgRoyalPassActivityReward*> ordinary;
    for (const auto& row : GetActivityRewards()) {
        if (IsOrdinary(row)) ordinary.push_back(&row);
    }
    if (ordinary.size() < 2) return 0;
    for (std::size_t i = 0; i + 1 < ordinary.size(); ++i) {
        if (points < ordinary[i]->exp) return points;
        ++grade;
        points -= ordinary[i]->exp;
    }
    return points;
}

int RoyalPassActivityMgr::GetGrade() const {
    int grade = 0;
    (void)GetGrade(grade);
    return grade;
}

// GetGrade counts ordinary rows, so its result finds the matching row here only if their grades
// run 0, 1, 2 and so on in table order.
const cfgRoyalPassActivityReward* RoyalPassActivityMgr::GetRewardCfg(int grade) const {
    for (const auto& row : GetActivityRewards()) {
        if (IsOrdinary(row) && row.grade == grade) return &row;
    }
    return nullptr;
}

std::map<int, const cfgRoyalPassActivityReward*> RoyalPassActivityMgr::GetCanReceiveRewards() const {
    std::map<int, const cfgRoyalPassActivityReward*> claimable;
    const int grade = GetGrade();
    const bool paid = JudgeHasState(State::PaidSuccess);
    const std::vector<int>& states = Table().RewardsState.Get();
    const auto& rows = GetActivityRewards();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const cfgRoyalPassActivityReward& row = rows[i];
        // Relies on rows sorted by rising grade: a reachable row placed after the first one out of
        // reach would be missed.
        if (row.grade > grade) break;
        const RewardState state = StateAt(states, i);
        if (state == RewardState::ReceivedAll) continue;
        // Without the purchase, a row whose free part is taken and an untouched special row have
        // nothing to give; with it, both are claimable.
        if (!paid && (state == RewardState::ReceivedFree || (IsSpecial(row) && state == RewardState::None)))
            continue;
        claimable[static_cast<int>(i)] = &row;
    }
    return claimable;
}

std::vector<int> RoyalPassActivityMgr::GetRewardsState() {
    const std::size_t rows = GetActivityRewards().size();
    std::vector<int> states = Table().RewardsState.Get();
    if (states.size() == rows) return states;
    states.resize(rows, static_cast<int>(RewardState::None));
    Table().RewardsState.Set(states);
    return states;
}

// The heading goes first and has no row, so entry i + 1 shows table row i and the list is one
// longer than the table.
std::vector<RoyalPassActivityRewardInfo> RoyalPassActivityMgr::GetActivityRewardInfo() {
    std::vector<RoyalPassActivityRewardInfo> infos;
    infos.push_back({.isSatisfyCondition = true});
    const int grade = GetGrade();
    // Paid rewards show as locked from the purchase until the activation reward is handed out.
    const bool unlocked =
        JudgeHasState(State::PaidSuccess) && !JudgeHasState(State::WaitingReceivePaidReward);
    const std::vector<int> states = GetRewardsState();
    const auto& rows = GetActivityRewards();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        infos.push_back({.isSatisfyCondition = grade >= rows[i].grade,
                         .isUnlockPaidReward = unlocked,
                         .state = StateAt(states, i),
                         .type = static_cast<RewardItemType>(rows[i].type),
                         .cfg = &rows[i]});
    }
    return infos;
}

const std::vector<cfgRoyalPassActivityReward>& RoyalPassActivityMgr::GetActivityRewards() const {
    return DataCfg::cfgRoyalPassActivityRewards;
}

// Measures from the saved end time, not from the service's span. With 89.6 seconds left it rounds
// to 90 and returns 92; with 0.4 left it returns 0, without the margin.
int RoyalPassActivityMgr::GetEndTime() const {
    if (!JudgeOpen() || JudgeHasState(State::WaitingEnd)) return 0;
    const std::string& text = Table().EndTime.Get();
    if (text.empty()) return 0;
    const DateTime now = DateTime::Now();
    const DateTime end = MDateTime::Parse(text, now);
    const double left = (end - now).TotalSeconds();
    if (left <= 0) return 0;
    const int seconds = static_cast<int>(std::nearbyint(left));
    return seconds > 0 ? seconds + kCountdownMargin : 0;
}

// No points are saved in the grace phase, so the grade cannot rise there. GetGrade reads the score
// back by the same issue.
int RoyalPassActivityMgr::SetScore(int passLvNum) {
    if (!JudgeOpen() || JudgeHasState(State::WaitingEnd)) return 0;
    const int points = passLvNum * cf_const::royalPassActivityUnitScore;
    Table().SaveScore(Table().Issue.Get(), points);
    return points;
}

void RoyalPassActivityMgr::SetGrade(int grade, int exp) {
    Table().CurGrade = grade;
    Table().CurExp = exp;
}

void RoyalPassActivityMgr::AlignShownGrade() {
    if (GetRewardCfg(Table().CurGrade.Get()) != nullptr) return;
    int grade = 0;
    const int exp = GetGrade(grade);
    SetGrade(grade, exp);
}

// The two parts of an ordinary row are claimed separately: a free claim turns None into
// ReceivedFree, and a paid one then turns that into ReceivedAll. A repeated claim returns the
// state unchanged, without saving or logging.
RewardState RoyalPassActivityMgr::Receive(RewardItemType type, int id, bool isFree) {
    // A paid claim before the purchase gives None even where the free part is taken, so this
    // result is not the saved state.
    if (!isFree && !JudgeHasState(State::PaidSuccess)) return RewardState::None;
    std::vector<int> states = GetRewardsState();
    const auto claimable = GetCanReceiveRewards();
    const auto found = std::find_if(claimable.begin(), claimable.end(),
                                    [id](const auto& entry) { return entry.second->id == id; });
    if (found == claimable.end()) {
        CheckEnd();
        const auto& rows = GetActivityRewards();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id) return StateAt(states, i);
        }
        return RewardState::None;
    }
    const auto index = static_cast<std::size_t>(found->first);
    const RewardState before = StateAt(states, index);
    RewardState after = before;
    if (type == RewardItemType::Special) {
        after = RewardState::ReceivedAll;
    } else if (isFree && before != RewardState::ReceivedFree && before != RewardState::ReceivedAll) {
        after = before == RewardState::None ? RewardState::ReceivedFree : RewardState::ReceivedAll;
    } else if (!isFree && before != RewardState::ReceivedPaid && before != RewardState::ReceivedAll) {
        after = before == RewardState::None ? RewardState::ReceivedPaid : RewardState::ReceivedAll;
    }
    const bool claimed = after != before;
    if (claimed) {
        states[index] = static_cast<int>(after);
        Table().RewardsState.Set(states);
    }
    // Must follow the save, because CheckEnd reads the states from the table.
    CheckEnd();
    if (claimed) LogReward(found->second->grade, isFree);
    return after;
}

// In the grace phase it is enough that nothing is claimable now. Before it every row must be
// ReceivedAll, which an ordinary row cannot reach through Receive without the purchase.
void RoyalPassActivityMgr::CheckEnd() {
    if (JudgeHasState(State::WaitingEnd)) {
        if (!GetCanReceiveRewards().empty()) return;
        AddState(State::Ended);
        DispatcherMgr::Emit(kActivitySuccEvent);
        return;
    }
    const std::vector<int>& states = Table().RewardsState.Get();
    // all_of is true for an empty list, so without the first test a season with no saved states
    // would close at once.
    if (states.empty() || !std::all_of(states.begin(), states.end(), [](int state) {
            return state == static_cast<int>(RewardState::ReceivedAll);
        })) {
        return;
    }
    AddState(State::EarlyEnded);
    DispatcherMgr::Emit(kActivitySuccEvent);
}

// PaidSuccess stays until a new season clears the flags; the waiting flag goes when
// RiceivePaidReward runs.
void RoyalPassActivityMgr::PaidSuccess() {
    AddState(State::PaidSuccess);
    AddState(State::WaitingReceivePaidReward);
}

void RoyalPassActivityMgr::SendReward() {
    AddState(State::SentRewards);
}

void RoyalPassActivityMgr::SentRewardFail() {
    RemoveState(State::SentRewards);
}

void RoyalPassActivityMgr::CheckReissue() {
    const bool paid = JudgeHasState(State::PaidSuccess);
    const auto reissue = [](const IntGrid& reward) {
        // A failure ends the work on this one reward list; the lists of the other rows are still
        // gone through.
        try {
            for (const auto& row : reward) {
                if (row.size() >= 2 && row[0] == static_cast<int>(PropID::Medal))
                    DB::Bag->ReissueMedal(row[1]);
            }
        } catch (const std::exception& error) {
            Log::Warning("royal pass medal reissue: {}", error.what());
        }
    };
    const std::vector<int>& states = Table().RewardsState.Get();
    const auto& rows = GetActivityRewards();
    for (std::size_t i = 0; i < rows.size() && i < states.size(); ++i) {
        const auto state = static_cast<RewardState>(states[i]);
        // ReceivedAll on a special row speaks for its paid reward alone, so it proves a free one
        // taken only on ordinary rows.
        if (state == RewardState::ReceivedFree || (state == RewardState::ReceivedAll && IsOrdinary(rows[i])))
            reissue(rows[i].freeReward);
        if ((state == RewardState::ReceivedPaid || state == RewardState::ReceivedAll) && paid)
            reissue(rows[i].paidReward);
    }
}

IntGrid RoyalPassActivityMgr::GetPaidReward() const {
    const cfgRoyalPassActivityReward* row = GetRewardCfg(0);
    return row == nullptr ? IntGrid{} : row->paidReward;
}

// Dropping the waiting flag before anything is given makes a second call return empty. Only the
// energy cap is applied here; the rest of the list is merely returned to the caller.
IntGrid RoyalPassActivityMgr::RiceivePaidReward() {
    if (!JudgeHasState(State::PaidSuccess) || !JudgeHasState(State::WaitingReceivePaidReward)) return {};
    RemoveState(State::WaitingReceivePaidReward);
    IntGrid reward = GetPaidReward();
    // The cap is the player's from here on, whether or not the success dialog is ever tapped.
    for (const auto& row : reward) {
        if (row.size() >= 2 && row[0] == static_cast<int>(PropID::EnergyRecoverUpLimit))
            DB::Bag->ModifyEnergyRecoverUpLimit(row[1]);
    }
    std::vector<int> states = GetRewardsState();
    if (!states.empty()) {
        // Index 0 must be the grade-0 row, whose paid reward this is. Marking it keeps Receive
        // from accepting a second paid claim for it.
        const auto first = static_cast<RewardState>(states[0]);
        if (first == RewardState::None) states[0] = static_cast<int>(RewardState::ReceivedPaid);
        if (first == RewardState::ReceivedFree) states[0] = static_cast<int>(RewardState::ReceivedAll);
        Table().RewardsState.Set(states);
    }
    CheckEnd();
    LogReward(0, false);
    return reward;
}

// The reward is already marked as handed out before the dialog is built. When there is none, cBack
// is dropped uncalled, so a caller must not wait for it.
void RoyalPassActivityMgr::ShowBuySuccessRewardsDialog(Callback<> cBack) {
    const IntGrid reward = RiceivePaidReward();
    if (reward.empty()) return;
    auto& dialog = SceneMgr::AddTopNode<RoyalPassActivityBuySuccessRewardsDialog>(
        TemplatePath("RoyalPassActivityBuySuccessRewardsDialog"));
    dialog.receiveCallback = std::move(cBack);
    dialog.Show(reward);
}

void RoyalPassActivityMgr::SetPaidRewardUI(Image* medalImg, Label* energyUpLimitTex, Image* rewardBoxImg,
                                           const IntGrid* rewards) const {
    const IntGrid reward = rewards != nullptr ? *rewards : GetPaidReward();
    for (const auto& row : reward) {
        if (row.size() < 2) continue;
        if (row[0] == static_cast<int>(PropID::Medal)) {
            // The null test sits inside the branch: joined to the condition above, a medal without
            // a target would fall through to the box.
            if (medalImg != nullptr) medalImg->SetSprite(Global::GetContents(PropID::Medal, row[1]).icon);
        } else if (row[0] == static_cast<int>(PropID::EnergyRecoverUpLimit)) {
            if (energyUpLimitTex != nullptr) energyUpLimitTex->SetText(Format("{0}", row[1]));
        } else if (rewardBoxImg != nullptr) {
            rewardBoxImg->SetSprite(Format("Festival/RoyalPassActivity/{0}/RewardBox", Look()));
        }
    }
}

std::optional<cfbt_Stores> RoyalPassActivityMgr::OfferRow(bool spotOnly) {
    const auto rows =
        spotOnly ? store::StoresMgr::GetCfgs(store::BuySpotType::BattleToken)
                 : store::StoresMgr::GetCfgs(store::BuySpotType::BattleToken, store::GiftType::BattleToken);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// For a look X and the name Page this gives Templates/Activity/RoyalPass/X_Page.
std::string RoyalPassActivityMgr::TemplatePath(std::string_view name) {
    return Format("{0}{1}_{2}", kFestivalFolder, Look(), name);
}

namespace {
/// Set only by the developer tools; the game itself always shows the current festival's look.
std::string& ViewedLook() {
    static std::string look;
    return look;
}
}  // namespace

std::string RoyalPassActivityMgr::Look() {
    return ViewedLook().empty() ? festival::FestivalMgr::GetCurrentFestivalType() : ViewedLook();
}

void RoyalPassActivityMgr::SetViewedLook(std::string festival) {
    ViewedLook() = std::move(festival);
}

}  // namespace zindora::passes
