#include "game/play/level_inter_ad.h"

#include <utility>

#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"

namespace zindora {
namespace {

LevelInterAd::Door& TheDoor() {
    static LevelInterAd::Door door;
    return door;
}

bool IsAdFree() {
    return DB::User.Get() != nullptr && DB::User->AdFree.Get();
}

}  // namespace

void LevelInterAd::SetDoor(Door door) {
    TheDoor() = std::move(door);
}

void LevelInterAd::Reset() {
    _isCanPlay = false;
}

void LevelInterAd::ShowPrepare() {
    if (IsAdFree() || _isCanPlay) return;
    _isCanPlay = true;
    Logs::Common().Info("LevelInterAd ShowPrepare");
}

void LevelInterAd::TryShow() {
    const Door& door = TheDoor();
    if (!_isCanPlay || IsAdFree() || !door.isReady || !door.show || !door.isReady()) return;
    Logs::Common().Info("LevelInterAd TryShow Success");
    _isCanPlay = false;
    DispatcherMgr::Emit("InGame_Interstitial_Start");
    door.show(Callback<>([] {
        if (OnPlaySuc) OnPlaySuc();
        DispatcherMgr::Emit("InGame_Interstitial_End");
    }));
}

void LevelInterAd::OfferLevelInterstitial(Callback<> then) {
    const Door& door = TheDoor();
    if (!door.showLevel || IsAdFree()) {
        if (then) then();
        return;
    }
    door.showLevel(std::move(then));
}

}  // namespace zindora
