/*
 * Keeps the ladder's reset time, step index and board kinds in DB::Other and holds no state of its
 * own, so CheckRefreshReward has to run before the step index is read for a reset that is due to
 * show.
 */
#include "game/lucky_prize/lucky_prize_mgr.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/player/db.h"
#include "data/player/modules/other.h"
#include "engine/core/date_time.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/mmath.h"

namespace zindora::lucky_prize {

LuckyPrizeMgr& LuckyPrizeMgr::I() {
    static LuckyPrizeMgr instance;
    return instance;
}

void LuckyPrizeMgr::CheckRefreshReward() {
    const DateTime now = DateTime::Now();
    const DateTime due = DateTimeExtend::ParseFull(now, DB::Other->LuckyPrizeRefreshTime.Get(), true);
    if (now < due) return;
    DB::Other->LuckyPrizeRefreshTime = DateTimeExtend::ToStringFull(now.AddDays(1.0));
    DB::Other->LuckyPrizeRewardIndex = 0;
}

int LuckyPrizeMgr::GetRefreshTime() const {
    const DateTime now = DateTime::Now();
    const DateTime due = DateTimeExtend::ParseFull(now, DB::Other->LuckyPrizeRefreshTime.Get(), true);
    const double seconds = (due - now).TotalSeconds();
    return seconds <= 0.0 ? 0 : static_cast<int>(std::ceil(seconds));
}

std::vector<int> LuckyPrizeMgr::InitKinds() {
    std::vector<int> kinds = DB::Other->LuckyPrizeKind.Get();
    if (static_cast<int>(kinds.size()) == kBlocks) return kinds;
    const int a = MMath::Random(1, kKinds);
    // Drawn again until it differs from `a`: with nine blocks alike, the tray could never fill
    // without a triple.
    int b = MMath::Random(1, kKinds);
    while (b == a) b = MMath::Random(1, kKinds);
    kinds.assign(3, a);
    kinds.insert(kinds.end(), kBlocks - 3, b);
    // Shuffles from the back: place n - 1 trades with a random place no later than itself, so
    // places already passed are not touched again.
    for (int n = kBlocks; n >= 1; --n)
        std::swap(kinds[static_cast<std::size_t>(MMath::Random(n))], kinds[static_cast<std::size_t>(n - 1)]);
    DB::Other->LuckyPrizeKind.Set(kinds);
    return kinds;
}

}  // namespace zindora::lucky_prize
