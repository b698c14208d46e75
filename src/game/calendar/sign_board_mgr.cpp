/*
 * Decides whether the gift chest is due by comparing today with the day saved in the player's
 * table, and picks a reward row at random.
 */
#include "game/calendar/sign_board_mgr.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "framework/extend/mmath.h"

namespace zindora::calendar {

SignBoardMgr& SignBoardMgr::I() {
    static SignBoardMgr instance;
    return instance;
}

std::string SignBoardMgr::DayText(const DateTime& day) {
    return FormatDateTime(day.Date());
}

bool SignBoardMgr::JudgeAutoEject() {
    // With an unlock level of 10, Maxlv 9 stops here (9 + 1 <= 10) and Maxlv 10 goes on.
    if (DB::User->Maxlv.Get() + 1 <= cf_const::signBoardUnlockLv) return false;
    // The empty day is tested apart, because Days() answers 0 for it just as for a chest taken
    // today.
    return DB::SignBoard->LastReceiveTime.Get().empty() || Days() > 0;
}

int SignBoardMgr::Days() {
    const std::string saved = DB::SignBoard->LastReceiveTime.Get();
    if (saved.empty()) return 0;
    const DateTime today = DateTime::Today();
    // Starting from today makes an unreadable day count as 0 days, so the chest is not due until
    // tomorrow.
    DateTime last = today;
    if (const auto parsed = ParseDateTime(saved)) {
        last = parsed->Date();
    } else {
        ResetData();
    }
    return std::max(0, (today - last).Days());
}

void SignBoardMgr::ResetData() {
    DB::SignBoard->LastReceiveTime = DayText(DateTime::Today());
}

const cfgSignBoardReward* SignBoardMgr::GetRewardCfg() const {
    const auto& rows = DataCfg::cfgSignBoardRewards;
    if (rows.empty()) return nullptr;
    return &rows[static_cast<std::size_t>(MMath::Random(static_cast<int>(rows.size())))];
}

}  // namespace zindora::calendar
