/*
 * Handles the four prop buttons of the play scene, from click to effect. A click goes through
 * _checkUse, which either pays with _modify and then calls Use_, or, with an empty bag, goes to
 * OpenBuy, whose watched ad ends in Watched. Init must run before the clicks count, as it fills
 * the button map that Button reads. Bus events switch the props on and off, start cooldowns and
 * lock the back button, while the store is reached only through the functions set in SetStoreDoor.
 */
#include "game/play/prop_control.h"

#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/enum_names.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/back_mgr.h"
#include "game/play/function_controls.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/operation_tip.h"
#include "game/play/update_prop_expend.h"
#include "game/rewards/rewarded_video.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

// Built on first use and kept outside any component, so the store can set it before a play scene
// exists and it outlasts each one.
PropControl::StoreDoor& TheStore() {
    static PropControl::StoreDoor door;
    return door;
}

constexpr std::string_view kPlace = "Game";

}  // namespace

ZINDORA_COMPONENT(PropControl);

void PropControl::Declare(Declaration<PropControl>& declare) {
    declare.Field("pPropHint", &PropControl::pPropHint);
    declare.Field("pPropFreeze", &PropControl::pPropFreeze);
    declare.Field("pPropBack", &PropControl::pPropBack);
    declare.Field("pPropRefresh", &PropControl::pPropRefresh);
    declare.Handler("ClickBtnHint", &PropControl::ClickBtnHint);
    declare.Handler("ClickBtnFreeze", &PropControl::ClickBtnFreeze);
    declare.Handler("ClickBtnBack", &PropControl::ClickBtnBack);
    declare.Handler("ClickBtnRefresh", &PropControl::ClickBtnRefresh);
}

void PropControl::SetStoreDoor(StoreDoor door) {
    TheStore() = std::move(door);
}

int PropControl::GetGiftTriggerType(PropID kind) {
    switch (kind) {
        case PropID::Hint: return HintProp;
        case PropID::Freeze: return FreezeProp;
        case PropID::Back: return BackProp;
        case PropID::Refresh: return RefreshProp;
        default: return CommonProp;
    }
}

void PropControl::Created() {
    _instance = this;
    DispatcherMgr::On("GameScene_Guide_SpecialElement_End", this, &PropControl::CanUseProp);
    DispatcherMgr::On("GameScene_Guide_SpecialElement_Start", this, &PropControl::NotCanUseProp);
    DispatcherMgr::On("GameScene_Prop_Cool", this, &PropControl::CoolDown);
    DispatcherMgr::On("GameScene_Back_Lock", this, &PropControl::BackLock);
}

// Each handler registered in Created has its counterpart here; a new one needs both.
void PropControl::Destroyed() {
    DispatcherMgr::Off("GameScene_Guide_SpecialElement_End", this, &PropControl::CanUseProp);
    DispatcherMgr::Off("GameScene_Guide_SpecialElement_Start", this, &PropControl::NotCanUseProp);
    DispatcherMgr::Off("GameScene_Prop_Cool", this, &PropControl::CoolDown);
    DispatcherMgr::Off("GameScene_Back_Lock", this, &PropControl::BackLock);
    if (_instance.Get() == this) _instance = nullptr;
}

// The level being played is Curlv + 1. With an unlock level of 5, Curlv 3 gives 4 and the button
// is locked, while Curlv 4 gives 5 and it is open. Levels of another type lock no prop, and
// missing level data counts as ordinary.
void PropControl::Init() {
    isCanUseProp = true;
    const LevelData* level = LevelMgr::Data.get();
    const int next = DB::User->Curlv.Get() + 1;
    const bool ordinary = level == nullptr || level->Type == LevelType::Ordinary;
    const auto init = [ordinary, next](const Ref<UpdatePropExpend>& button, int unlockLv) {
        if (!button) return;
        if (ordinary) {
            button->Init(next < unlockLv, unlockLv);
        } else {
            button->Init(false, 0);
        }
    };
    init(pPropHint, cf_const::unlockHintLv);
    init(pPropBack, cf_const::unlockBackLv);
    init(pPropRefresh, cf_const::unlockRefreshLv);
    init(pPropFreeze, cf_const::unlockFreezeLv);
    updatePropExpendDic = {{PropID::Hint, pPropHint},
                           {PropID::Freeze, pPropFreeze},
                           {PropID::Back, pPropBack},
                           {PropID::Refresh, pPropRefresh}};
    // The back button starts locked unless there is already something BackMgr accepts to take
    // back.
    BackLock(BackMgr::I() == nullptr || !BackMgr::I()->Judge());
}

UpdatePropExpend* PropControl::Button(PropID kind) const {
    const auto found = updatePropExpendDic.find(kind);
    return found == updatePropExpendDic.end() ? nullptr : found->second.Get();
}

void PropControl::ClickBtnHint() {
    _checkUse(PropID::Hint, REWARD_PLACE::AdHint);
}

void PropControl::ClickBtnFreeze() {
    _checkUse(PropID::Freeze, REWARD_PLACE::AdFreeze);
}

void PropControl::ClickBtnBack() {
    _checkUse(PropID::Back, REWARD_PLACE::AdBack);
}

void PropControl::ClickBtnRefresh() {
    _checkUse(PropID::Refresh, REWARD_PLACE::AdRefresh);
}

// Showing makes the next back prop free until _modify uses that up. Hiding a hand that is not
// shown skips the refresh.
void PropControl::ShowBackHand(bool isShow) {
    UpdatePropExpend* back = Button(PropID::Back);
    if (back == nullptr) return;
    if (isShow || back->isFree) {
        back->isFree = isShow;
        back->Refresh();
    }
}

// Asks the control behind the prop whether it would work now, without spending anything. A missing
// control or game manager means no.
bool PropControl::_canUse(PropID kind) {
    GameMgr* game = GameMgr::I();
    if (game == nullptr) return false;
    switch (kind) {
        case PropID::Hint: return game->randomHintControl.JudgeCanUse();
        case PropID::Freeze: return game->freezeControl && game->freezeControl->JudgeCanUse();
        case PropID::Back: return BackMgr::I() != nullptr && BackMgr::I()->Judge();
        case PropID::Refresh: return game->refreshControl.JudgeCanUse();
        default: return false;
    }
}

void PropControl::_checkUse(PropID kind, REWARD_PLACE place) {
    const GameMgr* game = GameMgr::I();
    UpdatePropExpend* button = Button(kind);
    if (!isCanUseProp || game == nullptr || game->Status() != GameStatus::Playing || button == nullptr ||
        button->isLock)
        return;
    // The bag is looked at before _canUse, so an empty bag opens the offer even when the prop has
    // no use right now; Watched then keeps it for later.
    if (!button->isFree && DB::Bag->GetProp(kind) <= 0) {
        OpenBuy(kind, place);
        return;
    }
    // Nothing is spent on a prop that would have no effect.
    if (!_canUse(kind)) return;
    _modify(kind, -1);
    Use_(kind);
}

// A free use turns the change into 0, so the bag keeps its count. The flag falls before the
// refresh so that the button is drawn without it.
void PropControl::_modify(PropID kind, int n) {
    UpdatePropExpend* button = Button(kind);
    if (button != nullptr && button->isFree) {
        button->isFree = false;
        n = 0;
        button->Refresh();
        DispatcherMgr::Emit("GameScene_Prop_FreeUse", kind);
    }
    DB::Bag->Modify(kind, n, std::string(kPlace));
    if (button != nullptr && n == 0) button->Refresh();
    const StoreDoor& store = TheStore();
    // Offers more only when this change emptied the bag, say from 1 to 0, and the player's level
    // has reached lvBuyProp; a free use never gets here with n other than 0.
    if (n != 0 && DB::Bag->GetProp(kind) == 0 && DB::User->Curlv.Get() + 1 >= cf_const::lvBuyProp &&
        store.isReady && store.isReady() && store.propNotEnough)
        store.propNotEnough(kind);
}

// Neither checks nor pays, so callers do both first. Tips that the prop makes pointless are
// cancelled before it acts.
void PropControl::Use_(PropID kind) {
    GameMgr* game = GameMgr::I();
    if (game == nullptr) return;
    switch (kind) {
        case PropID::Hint:
            if (OperationTip* tip = OperationTip::I()) {
                tip->CancelHintTip();
                tip->CancelHighlightTip();
            }
            game->randomHintControl.Use(false);
            LogEvent::AF_PropHintUse();
            break;
        case PropID::Freeze:
            if (OperationTip* tip = OperationTip::I()) tip->CancelFreezeTip();
            if (game->freezeControl) game->freezeControl->Use(cf_const::nFreezeTime);
            break;
        case PropID::Back:
            if (BackMgr* back = BackMgr::I()) back->Back();
            break;
        case PropID::Refresh:
            if (OperationTip* tip = OperationTip::I()) tip->CancelHighlightTip();
            game->refreshControl.Use(false);
            break;
        default: break;
    }
}

void PropControl::OpenBuy(PropID kind, REWARD_PLACE place) {
    const StoreDoor& store = TheStore();
    const Callback<> watched(this, [this, kind] { Watched(kind); });
    if (store.buyProp) {
        // The door is read when the dialog closes, not when it opens, so the gift function set at
        // that moment is the one called.
        const Callback<> closed(this, [kind] {
            if (const StoreDoor& door = TheStore(); door.popGift) door.popGift(GetGiftTriggerType(kind));
        });
        store.buyProp(kind, place, watched, closed);
        return;
    }
    // Until the store brings its buy dialog, the prop's ad is offered straight away.
    rewards::RewardedVideo::Show(place, Callback<std::string>(this, [watched](std::string result) {
                                     // Any other result gives the player nothing and leaves the
                                     // bag alone.
                                     if (result == rewards::RewardedVideo::kWatched) watched();
                                 }));
}

// A watched ad uses the prop at once, without passing through the bag. If the prop cannot work any
// more, it is added to the bag instead, so the reward is not lost.
void PropControl::Watched(PropID kind) {
    if (_canUse(kind)) {
        Use_(kind);
    } else {
        _modify(kind, 1);
    }
}

// The prop arrives by its enum name; a name that does not parse is ignored.
void PropControl::CoolDown(std::string prop, float seconds) {
    const auto kind = ParseEnum<PropID>(prop);
    if (!kind) return;
    if (UpdatePropExpend* button = Button(*kind)) button->SetCoolDown(seconds);
}

void PropControl::BackLock(bool locked) {
    if (pPropBack) pPropBack->SetState(locked);
}

}  // namespace zindora
