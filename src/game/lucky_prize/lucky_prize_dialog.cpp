/*
 * Runs the countdown to the next reset in two places, the dialog and its entrance. Each lets
 * `LuckyPrizeMgr` check for a due reset, then starts `CountDown` with its own method as the
 * ending, `Begin` or `Init`, so that reaching zero checks again and starts the next count. The
 * dialog also owns the game control and refreshes its data in each round; if one of the two roots
 * is not set there is no game, but the clock still runs.
 */
#include "game/lucky_prize/lucky_prize_dialog.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "game/lucky_prize/lucky_prize_game.h"
#include "game/lucky_prize/lucky_prize_mgr.h"
#include "game/lucky_prize/lucky_prize_scroll_view.h"
#include "services/analytics/log_event.h"

namespace zindora::lucky_prize {
namespace {

/// A countdown to the reset, each second shown as the home entrances show theirs; `then` runs
/// at its end. A count of nothing still waits a second, so that a clock set back cannot spin.
Tween CountDown(Component& owner, Label* label, Callback<> then) {
    // With 90 seconds left the value goes from 90 to 0 in 90 seconds, one step a second; with 0
    // left it goes from 1 to 0.
    const int seconds = std::max(1, LuckyPrizeMgr::I().GetRefreshTime());
    // The tween keeps a `Ref` and asks it at each step, so a label destroyed during the count is
    // skipped and not reached through a stale pointer.
    const Ref<Label> shown(label);
    return MotionModuleExtend::DOCounter(owner, seconds, 0, static_cast<float>(seconds),
                                         [shown](int value) {
                                             if (Label* text = shown.Get())
                                                 text->SetText(Util::Helper::FormatTimerD(value));
                                         })
        .OnComplete(std::move(then));
}

}  // namespace

ZINDORA_COMPONENT(LuckyPrizeDialog);
ZINDORA_COMPONENT(LuckyPrizeEntrance);

void LuckyPrizeDialog::Declare(Declaration<LuckyPrizeDialog>& declare) {
    declare.Field("_pDialog", &LuckyPrizeDialog::_pDialog);
    declare.Field("_ttRefreshTime", &LuckyPrizeDialog::_ttRefreshTime);
    declare.Field("_pScroll", &LuckyPrizeDialog::_pScroll);
    declare.Field("_tfGameRoot", &LuckyPrizeDialog::_tfGameRoot);
    declare.Field("_tfRewardRoot", &LuckyPrizeDialog::_tfRewardRoot);
}

LuckyPrizeDialog& LuckyPrizeDialog::Create() {
    return SceneMgr::AddTopNode<LuckyPrizeDialog>(kTemplate);
}

void LuckyPrizeDialog::Created() {
    if (!_tfGameRoot || !_tfRewardRoot) return;
    _pGameCtrl = std::make_unique<LuckyPrizeGameControl>(*_tfGameRoot, *_tfRewardRoot, _pScroll.Get(), *this);
}

void LuckyPrizeDialog::Start() {
    Begin();
}

void LuckyPrizeDialog::Begin() {
    LogEvent::I().Track("LuckyPacks_Open").CommonAttr(false).Send();
    // The time comes first: `RefreshTime` lets the manager carry out a due reset before the game
    // control reads its data.
    RefreshTime();
    if (_pGameCtrl) _pGameCtrl->RefreshData();
}

void LuckyPrizeDialog::RefreshTime() {
    LuckyPrizeMgr::I().CheckRefreshReward();
    // The old countdown goes before the new one starts; two running at once would each call
    // `Begin`.
    _countdown.Kill();
    _countdown = CountDown(*this, _ttRefreshTime.Get(), {this, &LuckyPrizeDialog::Begin});
    if (LuckyPrizeScrollView* scroll = _pScroll.Get()) scroll->Initialized();
}

void LuckyPrizeDialog::Destroyed() {
    // Stopped first, so that its ending cannot call `Begin` while the game control is being taken
    // down.
    _countdown.Kill();
    if (_pGameCtrl) _pGameCtrl->Destructor();
    _pGameCtrl.reset();
}

void LuckyPrizeEntrance::Declare(Declaration<LuckyPrizeEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("_ttTime", &LuckyPrizeEntrance::_ttTime);
    declare.Handler("Click", &LuckyPrizeEntrance::Click);
}

void LuckyPrizeEntrance::Created() {
    Init();
    // Held until `Destroyed`, because `Init` may hide the node itself and a later change of the
    // user data has to bring it back.
    DispatcherMgr::On("Update_UserData", this, &LuckyPrizeEntrance::Init);
}

void LuckyPrizeEntrance::Destroyed() {
    _countdown.Kill();
    DispatcherMgr::Off("Update_UserData", this, &LuckyPrizeEntrance::Init);
}

void LuckyPrizeEntrance::Init() {
    // Killed before the level test, so that a hidden entrance keeps no countdown and repeated
    // events do not pile them up.
    _countdown.Kill();
    if (DB::User->Maxlv < cf_const::LuckyPrizeUnlockLv) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    LuckyPrizeMgr::I().CheckRefreshReward();
    _countdown = CountDown(*this, _ttTime.Get(), {this, &LuckyPrizeEntrance::Init});
}

void LuckyPrizeEntrance::Click() {
    LuckyPrizeDialog::Create();
}

}  // namespace zindora::lucky_prize
