/*
 * Runs the short pass on one saved record: a set of state bits, the score and one claim value per
 * reward row. Init moves the bits from Started through Cooling to the next issue, and RefreshData
 * writes that issue's record. SetScore derives the grade from the score, which decides the rows
 * Receive may find claimable; each claim then passes through JudgeEnd, which can close the issue.
 * A purchase sets two bits in PaidSuccess, and TakePaidReward clears one of them as it gives the
 * package out. Methods that index the claims call GetRewardConfigs first, because it makes their
 * count match the reward rows.
 */
#include "game/passes/short_battle_pass_mgr.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/string_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/short_battle_pass_purchase.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"
#include "services/clock/server_date_time_mgr.h"
#include "services/http/own_http_parsing.h"
#include "services/http/requests_mgr.h"
#include "services/server_config.h"

namespace zindora::passes {
namespace {

// Rows with this Issue carry no start date; Init sets them aside as fallbacks.
constexpr const char* kDefaultIssue = "default";
constexpr const char* kPostContent = "I got the Tovlar Pass!";
constexpr const char* kPostExtension = "{'1':'ShortBattlePass_Send_Team_Reward'}";

int Bit(ShortPassState state) {
    return static_cast<int>(state);
}

std::optional<cfbt_Stores> CostStoreRow() {
    const auto rows =
        store::StoresMgr::GetCfgs(store::BuySpotType::ShortBattlePass, store::GiftType::ShortBattlePass);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

ShortBattlePassMgr& ShortBattlePassMgr::I() {
    static ShortBattlePassMgr manager;
    return manager;
}

const player::ShortBattlePassData& ShortBattlePassMgr::Data() {
    return DB::ShortBattlePass->Data.Get();
}

DateTime ShortBattlePassMgr::Now() {
    return ServerDateTimeMgr::I().NetTimeUtc();
}

DateTime ShortBattlePassMgr::ReadTime(const std::string& text) {
    return ServerDateTimeMgr::ParseServerTime(text).value_or(DateTime::UtcNow());
}

// RefreshData saves its times through this, and Init and GetEndTime parse them back, so the format
// has to stay one that ParseServerTime reads.
std::string ShortBattlePassMgr::WriteTime(const DateTime& utc) {
    return DateTimeExtend::ToStringFull(utc);
}

bool ShortBattlePassMgr::JudgeHasState(ShortPassState state) const {
    return (Data().ActivityState & Bit(state)) != 0;
}

void ShortBattlePassMgr::AddState(ShortPassState state) {
    if (JudgeHasState(state)) return;
    DB::ShortBattlePass->Data.Mutable().ActivityState |= Bit(state);
    DB::ShortBattlePass->Data.Save();
}

void ShortBattlePassMgr::RemoveState(ShortPassState state) {
    if (!JudgeHasState(state)) return;
    DB::ShortBattlePass->Data.Mutable().ActivityState &= ~Bit(state);
    DB::ShortBattlePass->Data.Save();
}

// Each call saves by itself, Started going first. The other bits, such as CostSuccess and
// WaitingReceiveReward, stay until RefreshData replaces the record.
void ShortBattlePassMgr::EndIssue() {
    RemoveState(ShortPassState::Started);
    AddState(ShortPassState::Ended);
    AddState(ShortPassState::Cooling);
}

// Goes by the flags and not the clock: past EndTime the issue still counts as running until Init
// has turned the flags over.
bool ShortBattlePassMgr::JudgeTimeEnd() const {
    return !JudgeHasState(ShortPassState::Started) || JudgeHasState(ShortPassState::WaitingReceiveReward);
}

// Asking does not clear ActivityDialog, so the answer stays 1 until that flag is removed or the
// issue ends.
int ShortBattlePassMgr::JudgeAutoEject() {
    if (!JudgeHasState(ShortPassState::Started)) return 0;
    if (JudgeHasState(ShortPassState::ActivityDialog)) return 1;
    return JudgeHaveCanReceiveRewards() ? 1 : 0;
}

void ShortBattlePassMgr::Init() {
    // The level test passes from Maxlv equal to the unlock level on: with 20, 20 + 1 > 20 holds
    // and 19 + 1 does not. While any condition fails nothing moves, so a running issue is not
    // ended either. The synced clock matters because every step below compares saved times with
    // it.
    const bool open = cf_const::IsOpenShortBattlePass && DataManager::I().bLogined() &&
                      DB::User->Maxlv + 1 > cf_const::ShortBattlePassUnlockLevel &&
                      !RoyalPassActivityMgr::I().JudgeOpen() && ServerDateTimeMgr::I().IsServerTimeSynced;
    if (!open) return;
    const DateTime now = Now();
    if (!Data().Issue.empty() && JudgeHasState(ShortPassState::Started)) {
        if (now < ReadTime(Data().EndTime)) return;
        // Started stays set here, so the claims remain open and later calls come back to this
        // point until nothing is left to claim.
        if (JudgeHaveCanReceiveRewards()) {
            AddState(ShortPassState::WaitingReceiveReward);
            return;
        }
        // No return follows: the Cooling bit just set is tested next. With 7 days of issue and 3
        // of cooling, a player back on day 12 with nothing to claim has the issue ended, the
        // cooling cleared and the next issue picked in one call.
        EndIssue();
    }
    if (JudgeHasState(ShortPassState::Cooling)) {
        if (now < ReadTime(Data().CoolingEndTime)) return;
        RemoveState(ShortPassState::Cooling);
    }
    std::vector<const cfgShortBattlePass*> fallbacks;
    bool later = false;
    const auto& rows = DataCfg::cfgShortBattlePasss;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const cfgShortBattlePass& row = rows[i];
        if (row.Issue == kDefaultIssue) {
            fallbacks.push_back(&row);
            continue;
        }
        // A dated row can start from its date until KeepDuration days later, and the first match
        // wins. With start day 10 and duration 7, days 10 to 16 match and the moment day 17 begins
        // does not.
        const DateTime start = ReadTime(row.Issue);
        if (now < start) {
            later = true;
            if (i + 1 == rows.size()) return;
        } else if (now < start.AddDays(row.KeepDuration)) {
            RefreshData(now, row);
            return;
        }
    }
    // A single dated row still ahead holds the fallbacks back, so they run only once the dated
    // rows are all past.
    if (later || fallbacks.empty()) return;
    // Data() is still the previous issue's record here; a fallback of the same length is preferred
    // to the first one.
    const auto same = std::ranges::find_if(
        fallbacks, [](const cfgShortBattlePass* row) { return row->KeepDuration == Data().Duration; });
    RefreshData(now, same != fallbacks.end() ? **same : *fallbacks.front());
}

// Both ends count from now, not from the row's date: an issue of 7 days with 3 of cooling, started
// on day 15, ends on day 22 and cools until day 25. The cooling end is fixed here, so finishing
// early does not bring it forward. The state is written whole, which drops the last issue's
// purchase and end flags. The record has to be stored before GetRewardConfigs, which reads its
// group from there.
void ShortBattlePassMgr::RefreshData(const DateTime& now, const cfgShortBattlePass& row) {
    player::ShortBattlePassData data;
    data.Issue = row.Issue;
    data.StartTime = WriteTime(now);
    data.EndTime = WriteTime(now.AddDays(row.KeepDuration));
    data.CoolingEndTime = WriteTime(now.AddDays(row.KeepDuration + row.CoolDownTime));
    data.ActivityState = Bit(ShortPassState::Started) | Bit(ShortPassState::ActivityDialog);
    data.RewardGroupId = row.Reward;
    data.Duration = row.KeepDuration;
    data.Score = 0;
    data.Grade = 1;
    data.ResidualExp = 0;
    DB::ShortBattlePass->Data = data;
    // The lookup lays one claim per row of the group, falling back to the first group.
    (void)GetRewardConfigs();
    DB::ShortBattlePass->Data.Save();
}

// More than a lookup: it can change and save the record. The result refers to the design table, or
// to the static empty list when the table has no groups, in which case the record is left alone.
const std::vector<cfgShortBattlePassReward>& ShortBattlePassMgr::GetRewardConfigs() {
    static const std::vector<cfgShortBattlePassReward> kNone;
    const auto& groups = DataCfg::cfgShortBattlePassRewards;
    if (groups.empty()) return kNone;
    auto& data = DB::ShortBattlePass->Data;
    const std::vector<cfgShortBattlePassReward>* rows = nullptr;
    if (const auto found = groups.find(data.Get().RewardGroupId); found != groups.end()) {
        rows = &found->second;
    } else {
        data.Mutable().RewardGroupId = groups.begin()->first;
        rows = &groups.begin()->second;
        data.Save();
    }
    // The claims are read by row: a group that changed or fell back would read past their end, so
    // they are padded with unclaimed rows or cut to the group.
    if (data.Get().RewardsState.size() != rows->size()) {
        // With 28 claims and 30 rows, two unclaimed entries are added at the end; with 30 claims
        // and 28 rows, the last two are dropped.
        data.Mutable().RewardsState.resize(rows->size(), static_cast<int>(ShortPassRewardState::None));
        data.Save();
    }
    return *rows;
}

// Spends the score row by row, each ordinary row's Exp being the price of the next grade. With Exp
// 10, 20, 30 at the head of a longer group, a score of 35 pays 10 and 20, giving grade 3 with 5
// left over, short of 30. Special rows and rows with zero Exp are passed over without raising the
// grade.
ShortBattlePassMgr::GradeWalk ShortBattlePassMgr::WalkGrade(const std::vector<cfgShortBattlePassReward>& rows,
                                                            int score) {
    GradeWalk walk{.grade = 1, .residualExp = score};
    bool climbs = false;
    for (const auto& row : rows) {
        if (row.Type != static_cast<int>(ShortPassItemType::Ordinary) || row.Exp == 0) continue;
        climbs = true;
        if (walk.residualExp < row.Exp) break;
        ++walk.grade;
        walk.residualExp -= row.Exp;
    }
    // The cap touches the grade alone; points beyond the last paid step stay in residualExp.
    walk.grade = std::min(walk.grade, static_cast<int>(rows.size()) - 1);
    if (!climbs) walk.residualExp = 0;
    return walk;
}

// Score is the running total, and grade and residue are worked out again from all of it, so they
// follow the reward rows as these stand now.
void ShortBattlePassMgr::SetScore(int clearanceNumber) {
    if (JudgeTimeEnd()) return;
    const auto& rows = GetRewardConfigs();
    auto& data = DB::ShortBattlePass->Data;
    data.Mutable().Score += clearanceNumber * cf_const::ShortBattlePassUnitScore;
    const GradeWalk walk = WalkGrade(rows, data.Get().Score);
    data.Mutable().Grade = walk.grade;
    data.Mutable().ResidualExp = walk.residualExp;
    data.Save();
}

// Stopping at the first row above the player's grade relies on rows sorted by rising Grade. A
// bought track makes every reached row short of All claimable. Without it, an ordinary row counts
// while its free side is open, that is in state None or Cost; a special row in state None does
// not.
bool ShortBattlePassMgr::CanReceive(const std::vector<cfgShortBattlePassReward>& rows) const {
    const auto& states = Data().RewardsState;
    const bool paid = JudgeHasState(ShortPassState::CostSuccess);
    for (std::size_t i = 0; i < rows.size() && i < states.size(); ++i) {
        if (rows[i].Grade > Data().Grade) break;
        const auto state = static_cast<ShortPassRewardState>(states[i]);
        if (state == ShortPassRewardState::All) continue;
        const bool ordinary = rows[i].Type == static_cast<int>(ShortPassItemType::Ordinary);
        if (paid || (ordinary && state == ShortPassRewardState::None) || state == ShortPassRewardState::Cost)
            return true;
    }
    return false;
}

bool ShortBattlePassMgr::JudgeHaveCanReceiveRewards() {
    return CanReceive(GetRewardConfigs());
}

int ShortBattlePassMgr::GetEndTime() const {
    if (JudgeTimeEnd() || Data().EndTime.empty()) return 0;
    try {
        const auto end = ServerDateTimeMgr::ParseServerTime(Data().EndTime);
        // ReadTime would put the device's time in place of an unreadable one; parsing directly
        // lets the failure reach the log below.
        if (!end) throw std::runtime_error("unreadable");
        const double seconds = (*end - Now()).TotalSeconds();
        if (seconds < 0.0) return 0;
        const int whole = static_cast<int>(std::round(seconds));
        // 10.4 seconds round to 10 and give 12, while 0.4 rounds to 0 and stays 0.
        return whole >= 1 ? whole + 2 : whole;
    } catch (const std::exception&) {
        Log::Error("short battle pass activity end time error. EndTime:{}", Data().EndTime);
        return 0;
    }
}

std::vector<ShortPassRewardInfo> ShortBattlePassMgr::GetRewardInfos() {
    std::vector<ShortPassRewardInfo> infos;
    // The title entry comes first, so reward row i sits at index i + 1 of the list.
    infos.push_back({.IsSatisfyCondition = true});
    const auto& rows = GetRewardConfigs();
    const auto& states = Data().RewardsState;
    const bool paid = JudgeHasState(ShortPassState::CostSuccess);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        infos.push_back({.IsSatisfyCondition = Data().Grade >= rows[i].Grade,
                         .IsPaid = paid,
                         .State = static_cast<ShortPassRewardState>(i < states.size() ? states[i] : 0),
                         .Type = static_cast<ShortPassItemType>(rows[i].Type),
                         .Config = &rows[i]});
    }
    return infos;
}

const cfgShortBattlePassReward* ShortBattlePassMgr::GetRewardConfigByGrade(int grade) {
    const auto& rows = GetRewardConfigs();
    if (rows.empty()) return nullptr;
    const auto found = std::ranges::find_if(rows, [grade](const cfgShortBattlePassReward& row) {
        return row.Type == static_cast<int>(ShortPassItemType::Ordinary) && row.Grade == grade;
    });
    return found != rows.end() ? &*found : &rows.back();
}

ShortPassRewardState ShortBattlePassMgr::Receive(ShortPassItemType type, int id, bool isFree) {
    if (!isFree && !JudgeHasState(ShortPassState::CostSuccess)) return ShortPassRewardState::None;
    const auto& rows = GetRewardConfigs();
    const auto found = std::ranges::find_if(rows, [type, id](const cfgShortBattlePassReward& row) {
        return row.id == id && row.Type == static_cast<int>(type);
    });
    if (found == rows.end()) {
        JudgeEnd();
        return ShortPassRewardState::None;
    }
    // The row's position is also the claim's index, which is in range because GetRewardConfigs has
    // matched the two sizes.
    const auto index = static_cast<std::size_t>(found - rows.begin());
    auto& data = DB::ShortBattlePass->Data;
    const auto state = static_cast<ShortPassRewardState>(data.Get().RewardsState[index]);
    ShortPassRewardState next = state;
    if (state != ShortPassRewardState::All) {
        if (type == ShortPassItemType::Special) {
            next = ShortPassRewardState::All;
        } else {
            // The first side claimed is stored as it is, and the other side then makes All: Free
            // followed by a paid claim gives All, while Free claimed again stays Free and counts
            // as no change.
            const auto side = isFree ? ShortPassRewardState::Free : ShortPassRewardState::Cost;
            next = state == side                         ? side
                   : state == ShortPassRewardState::None ? side
                                                         : ShortPassRewardState::All;
        }
    }
    if (next == state) {
        JudgeEnd();
        return state;
    }
    data.Mutable().RewardsState[index] = static_cast<int>(next);
    // Saved before JudgeEnd, which reads the claims to decide whether the issue is over.
    data.Save();
    JudgeEnd();
    LogEvent::I()
        .Track("Little_Tovlar_Pass_Reward")
        .Add("GradeNum", Data().Grade)
        .Add("ClaimNum", found->Grade)
        .Add("ActivityType", isFree ? "Free" : "Buy")
        .CommonAttr(true)
        .Send();
    return next;
}

// Past the issue's time, it ends as soon as nothing more can be claimed, even if the paid side was
// never bought. While time is left, only a full set of All ends it early, so an open paid side
// keeps it running.
void ShortBattlePassMgr::JudgeEnd() {
    DispatcherMgr::Emit(kReceivedEvent);
    if (JudgeHasState(ShortPassState::WaitingReceiveReward)) {
        if (!JudgeHaveCanReceiveRewards()) EndIssue();
        return;
    }
    const auto& states = Data().RewardsState;
    if (std::ranges::all_of(states, [](int s) { return s == static_cast<int>(ShortPassRewardState::All); }))
        EndIssue();
}

// CostSuccess lasts for the rest of the issue, while the waiting flag lasts only until
// TakePaidReward.
void ShortBattlePassMgr::PaidSuccess() {
    AddState(ShortPassState::CostSuccess);
    AddState(ShortPassState::WaitingReceivePaidReward);
}

IntGrid ShortBattlePassMgr::GetCostReward() const {
    const auto row = CostStoreRow();
    if (!row) return {};
    try {
        return StringExtend::ToInt(row->item, 2, ',', '|');
    } catch (const std::exception& error) {
        Log::Error("the short pass's store row {} holds no package: {}", row->index, error.what());
        return {};
    }
}

IntGrid ShortBattlePassMgr::TakePaidReward() {
    IntGrid package;
    if (JudgeHasState(ShortPassState::CostSuccess) &&
        JudgeHasState(ShortPassState::WaitingReceivePaidReward)) {
        package = GetCostReward();
        // The energy cap is raised in the same frame as the flag goes, so that no stop between them
        // loses it; the receive button raises it again, which changes nothing.
        for (const auto& row : package) {
            if (row.size() >= 2 && row[0] == static_cast<int>(PropID::EnergyRecoverUpLimit))
                DB::Bag->ModifyEnergyRecoverUpLimit(row[1]);
        }
        RemoveState(ShortPassState::WaitingReceivePaidReward);
        JudgeEnd();
        LogEvent::I()
            .Track("Little_Tovlar_Pass_Reward")
            .Add("GradeNum", Data().Grade)
            .Add("ClaimNum", 0)
            .Add("ActivityType", "Buy")
            .CommonAttr(true)
            .Send();
    }
    return package;
}

// An empty package opens no dialog, and the callback is then dropped without running.
bool ShortBattlePassMgr::ShowBuySuccessRewardsDialog(Callback<> callback) {
    const IntGrid package = TakePaidReward();
    if (package.empty()) return false;
    auto& dialog = ShortBattlePassBuySuccessRewardsDialog::Create(package);
    dialog.ReceivedCallback = std::move(callback);
    return true;
}

void ShortBattlePassMgr::SendTeamReward() {
    if (!JudgeHasState(ShortPassState::CostSuccess) || JudgeHasState(ShortPassState::SentRewards)) return;
    Json body = Json::object();
    body["UserName"] = DB::Account->GetName();
    body["Medal"] = DB::User->Medal.Get();
    body["Type"] = "ShortBattlePass";
    body["Content"] = kPostContent;
    body["Extension"] = kPostExtension;
    const auto http = OwnHttp::CheckRepeatRequestsMgr::I().Creat(
        kTeamRewardKey, HttpMethod::Post, ServerConfig::Get().serviceUrl + kTeamBoardPath,
        Unowned([](const ResultInfo& info) {
            const auto root = OwnHttp::ParsingServerData::SendInfo(info);
            // Only an answer with code 1 sets the flag, so after a failed post the next call tries
            // again.
            if (root && root->code == 1) I().AddState(ShortPassState::SentRewards);
        }));
    // A post in flight reports to this newest callback.
    if (!http) return;
    http->AddHeader("Authorization", "Bearer " + DataManager::I().Token())
        .AddHeader("Content-Type", "application/json")
        .AddParameter(body.dump())
        .AddCustomTimeout(kTeamRewardTimeout)
        .Send();
}

}  // namespace zindora::passes
