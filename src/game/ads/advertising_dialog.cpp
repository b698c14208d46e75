/*
 * Plays one house video and reports at most one result to the callback given to Open. Open fills
 * the strip, sets the sound and prepares the video; Prepared then starts the countdown and the
 * playback, and CountdownEnded brings up the close button. A click on that button and a failure
 * both end in CloseWith, where _closing lets only the first through. CloseWith also has
 * AdvertisingMgr pick the next video, which leaves adsData untouched because it is a copy.
 */
#include "game/ads/advertising_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/player/db.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/device_services.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/ads/advertising_mgr.h"

namespace zindora::ads {

ZINDORA_COMPONENT(AdvertisingDialog);

void AdvertisingDialog::Declare(Declaration<AdvertisingDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("tfBottom", &AdvertisingDialog::tfBottom);
    declare.Field("tfTime", &AdvertisingDialog::tfTime);
    declare.Field("pVideo", &AdvertisingDialog::pVideo);
    declare.Field("ttTime", &AdvertisingDialog::ttTime);
    declare.Field("btnClose", &AdvertisingDialog::btnClose);
    declare.Field("btnSound", &AdvertisingDialog::btnSound);
    declare.Handler("ClickClose", &AdvertisingDialog::ClickClose);
    declare.Handler("ClickSound", &AdvertisingDialog::ClickSound);
    declare.Handler("ClickUnBtnSound", &AdvertisingDialog::ClickUnBtnSound);
    declare.Handler("ClickInstall", &AdvertisingDialog::ClickInstall);
}

void AdvertisingDialog::Open(Callback<std::string> callback, int videoTimeMAX) {
    funcRewardedCall = std::move(callback);
    nVideoTimeMax = videoTimeMAX;
    try {
        // The time and the close button stay hidden until Prepared and CountdownEnded show them,
        // so the button cannot end the video before the countdown is over.
        if (ttTime) ttTime->SetText("");
        if (tfTime) tfTime->SetActive(false);
        if (btnClose) btnClose->GetNode().SetActive(false);
        // Taken before the check for missing parts, so that Fail can name the video's url.
        adsData = AdvertisingMgr::I().Data();
        if (!tfBottom || !pVideo || !btnSound) throw Error("the house video's dialog lacks its parts");
        // The icon and the name are optional: a strip without these nodes is shown as it is, while
        // a missing tfBottom, pVideo or btnSound ends the dialog.
        if (Node* icon = tfBottom->Find("ImageIcon")) {
            if (auto* image = icon->GetComponent<Image>())
                image->SetSprite(std::string(AdvertisingMgr::kIconFolder) + adsData.backPlane);
        }
        if (Node* name = tfBottom->Find("TextGame")) {
            if (auto* label = name->GetComponent<Label>()) label->SetText(adsData.appName);
        }
        // The sound follows the player's switch from the start: a player who turned the sound off
        // sees the button muted and hears nothing until they tap it.
        const bool sound = DB::User->BSound.Get();
        btnSound->SetInteractable(sound);
        pVideo->SetMuted(!sound);
        Log::Info("the house video {} starts {}", adsData.appName, sound ? "aloud" : "muted");
        // Set before the source, so that an error raised while the video loads already reaches
        // Fail.
        pVideo->onError = {this, &AdvertisingDialog::Fail};
        pVideo->SetSource(adsData.url);
        pVideo->Prepare();
    } catch (const Error& error) {
        Fail(error.what());
        return;
    }
    Open_();
    Prepared();
}

void AdvertisingDialog::Prepared() {
    try {
        if (tfTime) tfTime->SetActive(true);
        // Whole seconds, rounded down and capped by nVideoTimeMax: 620 frames at 30 a second give
        // 20, and with a limit of 15 the countdown runs from 15.
        const int length = static_cast<int>(pVideo->FrameCount() / pVideo->FrameRate());
        const int seconds = std::min(length, nVideoTimeMax);
        if (ttTime) ttTime->SetText(Format("{0}s", seconds));
        // The duration equals the starting number, so the count falls by one each second. The
        // lambda holds this, which is why the tween is kept and killed in CloseWith and Destroyed.
        _countdown =
            MotionModuleExtend::DOCounter(*this, seconds, 0, static_cast<float>(seconds), [this](int left) {
                if (ttTime) ttTime->SetText(Format("{0}s", left));
            }).OnComplete({this, &AdvertisingDialog::CountdownEnded});
        pVideo->Play();
    } catch (const Error& error) {
        Fail(error.what());
    }
}

void AdvertisingDialog::CountdownEnded() {
    if (btnClose) btnClose->GetNode().SetActive(true);
    if (tfTime) tfTime->SetActive(false);
}

void AdvertisingDialog::ClickClose() {
    if (btnClose) btnClose->SetInteractable(false);
    CloseWith("succ");
}

void AdvertisingDialog::ClickSound() {
    SetMuted(true);
}

void AdvertisingDialog::ClickUnBtnSound() {
    SetMuted(false);
}

// The button's interactable state doubles as the sound state: interactable means audible. The
// player's saved BSound is left alone, so the change lasts for this video only.
void AdvertisingDialog::SetMuted(bool muted) {
    if (btnSound) btnSound->SetInteractable(!muted);
    if (pVideo) pVideo->SetMuted(muted);
    Log::Info("the house video {} plays {}", adsData.appName, muted ? "muted" : "aloud");
}

void AdvertisingDialog::ClickInstall() {
    // Only a web address opens, without a shell, whatever the design file says.
    if (!DeviceServices::OpenLink(adsData.install))
        Log::Warning("the install link of {} does not open", adsData.appName);
}

void AdvertisingDialog::Fail(const std::string& message) {
    Log::Warning("the house video {} does not play: {}", adsData.url, message);
    CloseWith("fail");
}

void AdvertisingDialog::CloseWith(const std::string& result) {
    // A playback error can follow a click on the close button, or the other way round; the
    // callback must hear only the first.
    if (_closing) return;
    _closing = true;
    _countdown.Kill();
    if (pVideo) pVideo->SetMuted(true);
    const Callback<std::string> callback = funcRewardedCall;
    callback(result);
    // Picking the next video now leaves the time until the next showing for its download.
    if (AdvertisingMgr::Exists()) AdvertisingMgr::I().LoadData();
    Close_();
}

void AdvertisingDialog::Destroyed() {
    DialogBase::Destroyed();
    // A dialog destroyed without CloseWith may still have its countdown running, and the tween
    // would call into a dead object.
    _countdown.Kill();
}

}  // namespace zindora::ads
