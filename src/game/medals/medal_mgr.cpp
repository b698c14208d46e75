/*
 * Decides which medals are reached and which count as new. The lookups scan the medal table;
 * CheckUpMedal compares the star total with the stored level, records a rise, then wears the medal
 * or marks it new, emits the matching event and asks for a tip. _tipShowing lets one tip stand at
 * a time.
 */
#include "game/medals/medal_mgr.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "game/medals/medal_finished_tips.h"

namespace zindora::medals {

MedalMgr::MedalMgr() : CurSelectId(DB::User.Get() != nullptr ? DB::User->Medal.Get() : 0) {}

std::vector<cfg_medal> MedalMgr::GetCfgsByType(MedalType type) {
    std::vector<cfg_medal> rows;
    for (const cfg_medal& row : DataCfg::cfg_medals)
        if (row.Type == static_cast<int>(type)) rows.push_back(row);
    return rows;
}

// The last star row in table order that meets the total wins, so the rows must stand by rising
// Count. With Counts 10, 30 and 60, a total of 45 gives the second row; a total of 5 meets none
// and gives the first.
const cfg_medal* MedalMgr::GetMedalCfgByStar(int starNum) {
    const cfg_medal* first = nullptr;
    const cfg_medal* found = nullptr;
    for (const cfg_medal& row : DataCfg::cfg_medals) {
        if (row.Type != static_cast<int>(MedalType::Normall)) continue;
        if (first == nullptr) first = &row;
        if (row.Count <= starNum) found = &row;
    }
    return found != nullptr ? found : first;
}

const cfg_medal* MedalMgr::GetCfgById(int id) {
    const auto found = std::ranges::find(DataCfg::cfg_medals, id, &cfg_medal::ID);
    return found != DataCfg::cfg_medals.end() ? &*found : nullptr;
}

bool MedalMgr::JudgeHasNewGetMedals(const std::vector<MedalType>& types) {
    const auto& fresh = DB::Bag->NewGetMedals;
    return std::ranges::any_of(DataCfg::cfg_medals, [&](const cfg_medal& row) {
        return std::ranges::find(types, static_cast<MedalType>(row.Type)) != types.end() &&
               fresh.Contains(row.ID);
    });
}

void MedalMgr::SortSpecialMedals(std::vector<cfg_medal>& rows) {
    const auto& owned = DB::Bag->Medal;
    std::ranges::sort(rows, [&owned](const cfg_medal& a, const cfg_medal& b) {
        const bool hasA = owned.Contains(a.ID);
        const bool hasB = owned.Contains(b.ID);
        // Owned rows go before the others: with 7 and 9 owned, ids 3, 7, 8, 9 become 7, 9, 3, 8.
        if (hasA != hasB) return hasA;
        return a.ID < b.ID;
    });
}

bool MedalMgr::IsUnlock(const cfg_medal& cfg) {
    switch (static_cast<MedalType>(cfg.Type)) {
        case MedalType::Special: return DB::Bag->Medal.Contains(cfg.ID);
        case MedalType::Normall: return cfg.Lv <= DB::User->LvMedal;
        default: return false;
    }
}

void MedalMgr::CheckUpMedal() {
    const cfg_medal* found = GetMedalCfgByStar(DB::User->SumStar);
    if (found == nullptr) return;
    const cfg_medal cfg = *found;
    auto& user = *DB::User;
    if (cfg.Lv == user.LvMedal) return;
    // Stars restored from an older save may give a lower medal: reached medals stay reached.
    if (cfg.Lv < user.LvMedal) return;
    // Stored before the events, so that their handlers already see the new level. A jump over
    // several levels handles only the highest: from 2 to 5, medals 3 and 4 get no dot or tip.
    user.LvMedal = cfg.Lv;
    if (user.IsChangedMedal) {
        DB::Bag->NewGetMedals.Add(cfg.ID, true);
        DispatcherMgr::Emit("Update_User_MedalRed");
    } else {
        user.Medal = cfg.ID;
        DispatcherMgr::Emit("Update_User_Medal");
    }
    ShowReachTips(cfg);
}

void MedalMgr::ShowReachTips(const cfg_medal& cfg) {
    // A medal reached while a tip is up gets no tip later; its level and its dot or wearing are
    // already recorded.
    if (_tipShowing || !SceneMgr::tfSuperRoot) return;
    _tipShowing = true;
    auto& tips = SceneMgr::AddSuperNode<MedalFinishedTips>(MedalFinishedTips::kTemplate);
    // Both callbacks and the flag must be set before InitInfo, which can finish at once through
    // Done when the panel has no UiRect.
    tips.completeCallback = {this, &MedalMgr::TipGone};
    tips.goneCallback = {this, &MedalMgr::TipGone};
    tips.InitInfo(cfg);
}

void MedalMgr::TipGone() {
    _tipShowing = false;
}

}  // namespace zindora::medals
