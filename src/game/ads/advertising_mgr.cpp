#include "game/ads/advertising_mgr.h"

#include <utility>

#include "data/design/cf_const.h"

namespace zindora::ads {

AdvertisingMgr::AdvertisingMgr() : rewardAdCd(DateTime::Now()) {}

void AdvertisingMgr::UpdateAdvertisingCd() {
    rewardAdCd = DateTime::Now() + TimeSpan::FromSeconds(cf_const::unfocusTimeCD);
}

void AdvertisingMgr::EnableWaiting() {
    waiting = true;
}

void AdvertisingMgr::DisableWaiting() {
    waiting = false;
    unfocusTime = DateTime::Now();
}

void AdvertisingMgr::UnfocusBackPlay(bool pause) {
    if (pause) unfocusTime = DateTime::Now();
}

void AdvertisingMgr::CreateDialog(Callback<std::string> callback, [[maybe_unused]] REWARD_PLACE place,
                                  [[maybe_unused]] bool bRewardAd) {
    callback(std::string("fail"));
}

}  // namespace zindora::ads
