/*
 * Turns the days since the stored stamp into a gear, which stays in DB::Recall until Receive sets
 * it back to 0. Init has to measure the absence before it writes the new stamp, because
 * OfflineDays reads the field that Init overwrites.
 */
#include "game/calendar/recall_mgr.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "game/calendar/sign_board_mgr.h"

namespace zindora::calendar {

RecallMgr& RecallMgr::I() {
    static RecallMgr instance;
    return instance;
}

void RecallMgr::Init() {
    const int days = OfflineDays();
    const auto& rows = DataCfg::cfgRecallRewards;
    // The walk starts at the last row and stops at the first match, so the rows must stand in
    // rising order of condition: with 3, 7 and 14, ten days away stop at 7.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (days < row->condition) continue;
        DB::Recall->SatisfiedGear = std::max(DB::Recall->SatisfiedGear.Get(), row->gear);
        break;
    }
    // A visit on the 1st stores the 2nd, so a return on the 5th counts 3 days.
    DB::Recall->OfflineStartTime = SignBoardMgr::DayText(DateTime::Today().AddDays(1));
}

int RecallMgr::OfflineDays() const {
    const std::string saved = DB::Recall->OfflineStartTime.Get();
    if (saved.empty()) return 0;
    const auto start = ParseDateTime(saved);
    if (!start) return 0;
    return std::max(0, (DateTime::Today() - start->Date()).Days());
}

bool RecallMgr::JudgeAutoEject() const {
    return DB::Recall->SatisfiedGear.Get() > 0;
}

const cfgRecallReward* RecallMgr::GetRewards() const {
    const int gear = DB::Recall->SatisfiedGear.Get();
    for (const cfgRecallReward& row : DataCfg::cfgRecallRewards) {
        if (row.gear == gear) return &row;
    }
    return nullptr;
}

void RecallMgr::Receive() {
    DB::Recall->SatisfiedGear = 0;
}

}  // namespace zindora::calendar
