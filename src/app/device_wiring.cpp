#include "app/device_wiring.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/platform/device_services.h"
#include "framework/dialogs/ad_break_box.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/init_manager.h"
#include "framework/sound/audio_mgr.h"
#include "game/play/rate_us_dialog.h"
#include "game/store/iap_manager.h"

namespace zindora::app {

void WireDeviceHooks() {
    // The switches the player saved in the settings; the sound starts as they were left.
    AudioMgr::SetSwitchSource([] {
        const player::User* user = DB::User.Get();
        return user != nullptr ? AudioMgr::Switches{.music = user->BMusic.Get(), .sound = user->BSound.Get()}
                               : AudioMgr::Switches{};
    });
    // A desktop is taken to be online; a request that fails tells the game otherwise.
    Util::Helper::SetNetworkReachability([] { return true; });
    RateUsDialog::SetStoreOpener([](const std::string& address) { DeviceServices::OpenLink(address); });
    WaitingDialog::SetStoreReadySource([] { return store::IAPManager::I().isInitialized(); });
    InitManager::reloadConstants = [] { cf_const::Init(); };
    // The notice before an interstitial lasts as long as the tuning constants say.
    AdBreakBox::SetBreakTimeSource([] { return cf_const::AdBreakTime; });
}

}  // namespace zindora::app
