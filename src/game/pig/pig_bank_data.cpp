/*
 * Keeps the piggy bank's gold in the player's saved data: nowGold() reads the save on each call,
 * and SetPigBankGold clamps what it writes, while the plain setter does not.
 */
#include "game/pig/pig_bank_data.h"

#include <algorithm>

#include "data/player/db.h"

namespace zindora::pig {

PigBankData& PigBankData::instance() {
    static PigBankData data;
    return data;
}

PigBankData::PigBankData()
    : mixGoldReward(Global::nPigMixGoldReward), maxGoldReward(Global::nPigMaxGoldReward) {}

int PigBankData::nowGold() const {
    return DB::Other->PigBankGold.Get();
}

void PigBankData::nowGold(int value) {
    m_nowGold = value;
    DB::Other->PigBankGold = value;
}

int PigBankData::SetPigBankGold(int num) {
    nowGold(std::clamp(num, 0, maxGoldReward));
    return nowGold();
}

int PigBankData::TakeGold() {
    // Read before the reset below, which leaves nothing to return.
    const int gold = nowGold();
    nowGold(0);
    DB::User->IsSkipPigAnim = false;
    return gold;
}

}  // namespace zindora::pig
