#include "game/play/root_view.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/pause_control.h"
#include "game/store/iap_manager.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

constexpr float kPurchaseWait = 30.0f;

}  // namespace

ZINDORA_COMPONENT(RootView);

void RootView::Declare(Declaration<RootView>& declare) {
    declare.Field("noAdsButton", &RootView::noAdsButton);
    declare.Field("pauseButton", &RootView::pauseButton);
    declare.Field("gameBoundary", &RootView::gameBoundary);
    declare.Handler("ClickPause", &RootView::ClickPause);
    declare.Handler("ClickNoAds", &RootView::ClickNoAds);
}

void RootView::Created() {
    DispatcherMgr::On("IAPInitFinishedCallBack", this, &RootView::ShowUI_);
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &RootView::BuySucc_));
}

void RootView::Destroyed() {
    DispatcherMgr::Off("IAPInitFinishedCallBack", this, &RootView::ShowUI_);
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &RootView::BuySucc_));
}

void RootView::ShowUI_() {
    const LevelData* level = LevelMgr::Data.get();
    const int lv = level != nullptr ? level->Lv : 0;
    const bool ordinary = level == nullptr || level->Type == LevelType::Ordinary;
    if (pauseButton) pauseButton->GetNode().SetActive(!ordinary || lv > 2);
    // The remove-ads offer comes with the store; until the store can sell it, the button stays
    // away, as it does for a player without ads or below its level.
    const bool adFree = DB::User.Get() != nullptr && DB::User->AdFree.Get();
    if (noAdsButton) noAdsButton->GetNode().SetActive(!adFree && cf_const::unlockNoAdsLv < lv && NoAdsRow());
}

std::optional<cfbt_Stores> RootView::NoAdsRow() {
    std::optional<cfbt_Gift> gift;
    std::optional<cfbt_Stores> store;
    gifts::GiftDataMgr::ins().GetGiftCfg(gifts::GiftTriggerType::ImmeTrotting, gift, store);
    if (!gift) return std::nullopt;
    return store;
}

void RootView::BuySucc_(store::GiftType /*type*/) {
    ShowUI_();
}

void RootView::ClickPause() {
    GameMgr* game = GameMgr::I();
    if (game == nullptr || game->Status() != GameStatus::Playing) return;
    game->ModifyGameStatus(GameStatus::Waiting, false);
    auto& pause = SceneMgr::AddTopNode<PauseControl>(kPauseDialog);
    const Ref<GameMgr> owner = game;
    pause.func_close = Callback<>(game, [owner] {
        if (owner) owner->ModifyGameStatus(GameStatus::Playing, false);
    });
    pause.func_restart = Callback<>(game, [owner] {
        if (owner) owner->Init(true);
    });
}

void RootView::ClickNoAds() {
    const GameMgr* game = GameMgr::I();
    if (game == nullptr || game->Status() != GameStatus::Playing) return;
    // Without a store row for the offer there is nothing to buy.
    const std::optional<cfbt_Stores> row = NoAdsRow();
    if (!row) return;
    // The purchase sheet may take its time; the spinner holds the screen for at most that long.
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    if (!store::IAPManager::I().Buy(*row)) SceneMgr::CloseWaiting();
    LogEvent::Ads_NoAdsOpen("Tips");
}

}  // namespace zindora
