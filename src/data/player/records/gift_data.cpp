/*
 * Restarts a gift offer from its configuration, reading the clock once so that day and end time
 * agree.
 */
#include "data/player/records/gift_data.h"

namespace zindora::gift {

void GiftData::Init(const cfbt_Gift& cfg) {
    const DateTime now = DateTime::Now();
    id = cfg.id;
    day = now.DayOfYear();
    isBuy = false;
    nPop = cfg.popCycle;
    if (cfg.continueTime != kUnlimited) timer = now.AddHours(cfg.continueTime);
}

}  // namespace zindora::gift
