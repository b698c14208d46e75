#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"

#include "data/player/db.h"
#include "data/player/modules/prop_ice_breaking_gift.h"

namespace zindora::ice_breaking {

PropIceBreakingGiftManager& PropIceBreakingGiftManager::I() {
    static PropIceBreakingGiftManager manager;
    return manager;
}

void PropIceBreakingGiftManager::AddPassLevelCount(int n) {
    if (DB::PropIceBreakingGift.Get() == nullptr) return;
    auto& count = DB::PropIceBreakingGift->AfterShowPassLevelCount;
    // -1 until the offer first shows: there is no "since" to count from.
    if (count.Get() < 0) return;
    count = count.Get() + n;
}

void PropIceBreakingGiftManager::TryPopGift(Callback<> closeCallback) {
    closeCallback();
}

}  // namespace zindora::ice_breaking
