/*
 * Drives one prop button through a level: which badge it shows, its cool-down mask and the bob of
 * a tip. Init resets the button for each level and works out whether the prop is free before it
 * refreshes the display. Two bus events, the dialogs' pause and the level's status, each set their
 * own flag, and FollowPauses joins them to hold or run the cool-down tween. The tip's sequence is
 * separate and does not follow the pauses.
 */
#include "game/play/update_prop_expend.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "game/ads/ad_manager.h"
#include "game/rewards/rewarded_video.h"

namespace zindora {
namespace {

constexpr std::string_view kUnlockKey = "Play_PropUnlock";
constexpr float kBob = 20.0f;
constexpr float kBobSeconds = 0.4f;
constexpr float kBobRest = 0.1f;

int UnlockLevelOf(PropID kind) {
    switch (kind) {
        case PropID::Hint: return cf_const::unlockHintLv;
        case PropID::Freeze: return cf_const::unlockFreezeLv;
        case PropID::Back: return cf_const::unlockBackLv;
        case PropID::Refresh: return cf_const::unlockRefreshLv;
        // Other props get -1, which a next level of 1 or more cannot equal, so they are not made
        // free.
        default: return -1;
    }
}

}  // namespace

ZINDORA_COMPONENT(UpdatePropExpend);

void UpdatePropExpend::Declare(Declaration<UpdatePropExpend>& declare) {
    declare.Inherit<UpdateProp>();
    declare.Field("objAd", &UpdatePropExpend::objAd);
    declare.Field("objUnlock", &UpdatePropExpend::objUnlock);
    declare.Field("objLock", &UpdatePropExpend::objLock);
    declare.Field("objFree", &UpdatePropExpend::objFree);
    declare.Field("icon", &UpdatePropExpend::icon);
    declare.Field("iconNode", &UpdatePropExpend::iconNode);
    declare.Field("lvTex", &UpdatePropExpend::lvTex);
    declare.Field("imgMask", &UpdatePropExpend::imgMask);
    declare.Field("pBtn", &UpdatePropExpend::pBtn);
}

void UpdatePropExpend::Created() {
    UpdateProp::Created();
    // A button bound in the template wins; otherwise the one on this node is used.
    if (!pBtn) pBtn = GetNode().GetComponent<MButton>();
    DispatcherMgr::On("GamePause", this, &UpdatePropExpend::GamePause);
    DispatcherMgr::On("GameStatus_Change", this, &UpdatePropExpend::StatusChanged);
}

void UpdatePropExpend::Destroyed() {
    DispatcherMgr::Off("GamePause", this, &UpdatePropExpend::GamePause);
    DispatcherMgr::Off("GameStatus_Change", this, &UpdatePropExpend::StatusChanged);
    // Both tweens act on this button's parts, and the tip loops without end, so they must stop
    // with the component.
    tw.Kill();
    tipSeq.Kill();
}

void UpdatePropExpend::Init(bool isLocked, int unlockLv) {
    isLock = isLocked;
    if (DB::Bag.Get() != nullptr) {
        // The uses are copied, changed and assigned back as a whole, so that the change is made
        // through UseNum itself.
        auto uses = DB::Bag->UseNum.Get();
        uses[std::string(EnumName(kProp))] = 0;
        DB::Bag->UseNum = uses;
    }
    if (lvTex) LanguageExtend::SetLKey(*lvTex, kUnlockKey, unlockLv);
    if (imgMask) imgMask->GetNode().SetActive(false);
    if (pBtn) pBtn->SetInteractable(true);
    _state = false;
    // Undoes by hand what EndCoolDown would have undone: the mask, the button and _cooling, for a
    // level restarted in the middle of a cool-down.
    tw.Kill();
    _cooling = false;
    // A restart sends no resume for the pause that its dialog sent: the level start clears it.
    _gamePause = false;
    _statusPause = false;
    const int next = DB::User.Get() != nullptr ? DB::User->Curlv.Get() + 1 : 1;
    // Free only in the level that unlocks the prop: for an unlock level of 5 that is Curlv 4, and
    // at Curlv 5 the next level is 6 and the prop costs again. Refresh comes after, because the
    // badges depend on isFree.
    isFree = next == UnlockLevelOf(kProp);
    Refresh();
}

void UpdatePropExpend::UpdateBtnBuy(int count) {
    if (objAd) objAd->SetActive(false);
    if (objUnlock) objUnlock->SetActive(!isLock);
    if (objLock) objLock->SetActive(isLock);
    if (objFree) objFree->SetActive(isFree && !isLock);
    // The lock goes before free, and free before the count. An open prop that is not free shows
    // the plus at count 0 and its number at count 3; a free one shows neither.
    if (objBtnBuy) objBtnBuy->SetActive(count == 0 && !isFree && !isLock);
    // The count's badge gives way to the free badge and to the plus.
    if (Node* badge = ttNum ? ttNum->GetNode().Parent() : nullptr)
        badge->SetActive(count > 0 && !isFree && !isLock);
}

void UpdatePropExpend::SetCoolDown(float seconds) {
    // Without a mask there is no cool-down at all: the button stays as it was and _cooling is not
    // set.
    if (!imgMask) return;
    if (pBtn) pBtn->SetInteractable(false);
    imgMask->GetNode().SetActive(true);
    imgMask->SetFillAmount(1.0f);
    // A cool-down still running is dropped, and the new one starts from the full mask.
    tw.Kill();
    _cooling = true;
    tw = Tweens::Get()
             .FromTo(
                 Id(),
                 [this](float value) {
                     if (imgMask) imgMask->SetFillAmount(value);
                 },
                 1.0f, 0.0f, seconds)
             .SetEase(Ease::Linear)
             .OnComplete(Callback<>(this, &UpdatePropExpend::EndCoolDown));
    // The new tween has to take on a pause that is already in force, as no further event may come
    // to stop it.
    FollowPauses();
}

void UpdatePropExpend::EndCoolDown() {
    _cooling = false;
    if (pBtn) pBtn->SetInteractable(true);
    if (imgMask) imgMask->GetNode().SetActive(false);
}

void UpdatePropExpend::SetState(bool locked) {
    // A repeated call changes nothing, so SetState(false) on an unlocked button does not enable it
    // or hide the mask in the middle of a cool-down.
    if (_state == locked) return;
    _state = locked;
    if (pBtn) pBtn->SetInteractable(!locked);
    if (imgMask) {
        imgMask->SetFillAmount(1.0f);
        imgMask->GetNode().SetActive(locked);
    }
}

void UpdatePropExpend::Tip(bool isOpen) {
    tipSeq.Kill();
    // Set before the icon is looked up, so IsTipping answers for the request even when there is no
    // icon to move.
    _tipping = isOpen;
    auto* rect = icon ? icon->GetComponent<UiRect>() : nullptr;
    if (rect == nullptr) return;
    if (!isOpen) {
        // The killed bob can leave the icon at any height up to kBob, so it is put back.
        rect->SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    const Ref<UiRect> moved = rect;
    const auto move = [this, moved](float from, float to) {
        return Tweens::Get()
            .FromTo(
                Id(),
                [moved](float y) {
                    if (moved) moved->SetAnchoredPosition({0.0f, y});
                },
                from, to, kBobSeconds)
            .SetEase(Ease::Linear);
    };
    tipSeq = Tweens::Get().NewSequence(Id());
    // One round takes 0.4 s up, 0.1 s at the top and 0.4 s down, 0.9 s in all, and repeats until
    // Tip or Destroyed kills it.
    tipSeq.Append(move(0.0f, kBob)).AppendInterval(kBobRest).Append(move(kBob, 0.0f)).SetLoops(-1);
}

bool UpdatePropExpend::IsWatchAdv() const {
    return ads::AdManager::I().bRewardedVideoOk();
}

void UpdatePropExpend::GamePause(bool pause, std::string_view) {
    // A flag and not a count: the last message decides, however many pauses came before it.
    _gamePause = pause;
    FollowPauses();
}

void UpdatePropExpend::StatusChanged(GameStatus status) {
    // None leaves the flag as it was; any other status except Playing holds the cool-down.
    if (status == GameStatus::None) return;
    _statusPause = status != GameStatus::Playing;
    FollowPauses();
}

void UpdatePropExpend::FollowPauses() {
    // Both flags must be clear: a dialog that closes while the status is not Playing does not set
    // the mask moving again.
    if (_gamePause || _statusPause) {
        tw.Pause();
    } else {
        tw.Play();
    }
}

}  // namespace zindora
