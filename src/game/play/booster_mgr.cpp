/*
 * Stores the player's booster gear in DB::Booster and turns it into a number of triples through
 * the table in cf_const::boosterGear. SetGear changes the gear only once JudgeUnlock passes, while
 * GetValue and GetProgress read it without that test. The table is parsed again at each call of
 * Rows.
 */
#include "game/play/booster_mgr.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/error.h"
#include "framework/extend/string_extend.h"
#include "framework/logging/logs.h"

namespace zindora {

BoosterMgr& BoosterMgr::I() {
    static BoosterMgr instance;
    return instance;
}

std::vector<BoosterMgr::Gear> BoosterMgr::Rows() {
    try {
        const IntGrid grid = StringExtend::ToInt(cf_const::boosterGear, 2, '|', ',');
        std::vector<Gear> rows;
        rows.reserve(grid.size());
        for (const auto& row : grid) rows.push_back({row[0], row[1]});
        return rows;
    } catch (const Error&) {
        Logs::Common().Error("booster get gear data error BOOSTERGEAR:{0}", cf_const::boosterGear);
        return {{1, 2}, {2, 4}, {3, 8}};
    }
}

bool BoosterMgr::JudgeUnlock() const {
    // With an unlock level of 10, a Curlv of 9 already passes.
    return DB::User->Curlv + 1 >= cf_const::boosterUnlockLv;
}

void BoosterMgr::SetGear(int va, bool isDirect) {
    if (!JudgeUnlock()) return;
    const int rows = static_cast<int>(Rows().size());
    auto& gear = DB::Booster->CurGear;
    if (isDirect) {
        if (va < 0 || va > rows - 1) {
            Logs::Common().Error("booster set gear error VALUE:{0}", va);
            return;
        }
        gear = va;
        return;
    }
    // A step past the last row is dropped whole, not cut down: with three rows, gear 2 plus 1
    // gives 3, and gear 3 plus 1 stays 3.
    if (gear + va > rows) return;
    gear = gear + va;
}

int BoosterMgr::GetValue() const {
    const int cur = DB::Booster->CurGear;
    for (const Gear& row : Rows()) {
        if (row.gear == cur) return row.triples;
    }
    return 0;
}

void BoosterMgr::GetProgress(int& cur, int& max) const {
    cur = DB::Booster->CurGear;
    max = static_cast<int>(Rows().size());
}

}  // namespace zindora
