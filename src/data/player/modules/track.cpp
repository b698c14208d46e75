/*
 * Keeps the first login as ticks and measures the first day from the date-time rebuilt from them,
 * so SetFristLoginTime has to run before IsIn24Hour can give a meaningful answer.
 */
#include "data/player/modules/track.h"

#include "engine/core/date_text.h"
#include "engine/core/log.h"

namespace zindora::player {

void Track::SetFristLoginTime() {
    if (FristloginTimeTicks.Get() == 0) FristloginTimeTicks = DateTime::Now().Ticks();
    fristLoginTime = DateTime(FristloginTimeTicks.Get());
    Log::Info("fristLoginTime {}", FormatDateTime(fristLoginTime));
}

bool Track::IsIn24Hour() const {
    const double passTime = (DateTime::Now() - fristLoginTime).TotalSeconds();
    const bool within = passTime <= kFirstDaySeconds;
    Log::Info("IsIn24Hour passTime {}", passTime);
    Log::Info("IsIn24Hour {}", within);
    return within;
}

}  // namespace zindora::player
