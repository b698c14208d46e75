/*
 * Shows one offer and carries out its purchase or refusal. `Create` stores the offer before
 * `Show`, since the layout and both purchases read `_giftInfo`. `RefreshUI` switches between two
 * views, the offer and the question about leaving. A coin purchase is settled inside
 * `ClickCoinBuy`, which hands the close callback to the reward; a store purchase is only started
 * by `ClickPaidBuy` and ends when the bus calls `BuySucc_`. `_leaving` is set on either way out,
 * so the callback is handed on once.
 */
#include "game/ice_breaking/prop_ice_breaking_gift_dialog.h"

#include <string>
#include <utility>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"

namespace zindora::ice_breaking {
namespace {

constexpr const char* kTitleKey = "VY3DLanguage8";
constexpr const char* kOfferKey = "VY3DLanguage9";
constexpr const char* kLeaveKey = "VY3DLanguage10";

/// What the offer holds: a bundle's goods as its store row sells them, or the coin row's props.
IntGrid OfferRewards(const IceBreakingGiftInfo& info) {
    if (info.GiftType == IceBreakingGiftType::Coin) return info.IceBreakingGiftConfig.Rewards;
    if (!info.StoreConfig || info.StoreConfig->item.empty()) return {};
    // Goods that cannot be parsed must not keep the offer from opening: the error is logged, and
    // the empty grid makes `Show` hide the item cells.
    try {
        return Global::ParseRewards(info.StoreConfig->item);
    } catch (const std::exception& error) {
        Logs::Common().Info("the ice-breaking bundle {0} lists no goods: {1}", info.StoreConfig->index,
                            error.what());
        return {};
    }
}

}  // namespace

ZINDORA_COMPONENT(PropIceBreakingGiftDialog);

void PropIceBreakingGiftDialog::Declare(Declaration<PropIceBreakingGiftDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("_closeButton", &PropIceBreakingGiftDialog::_closeButton);
    declare.Field("_describeTex", &PropIceBreakingGiftDialog::_describeTex);
    declare.Field("_titleTex", &PropIceBreakingGiftDialog::_titleTex);
    declare.Field("_items", &PropIceBreakingGiftDialog::_items);
    declare.Field("_discountRoot", &PropIceBreakingGiftDialog::_discountRoot);
    declare.Field("_discountTex", &PropIceBreakingGiftDialog::_discountTex);
    declare.Field("_ordinaryButtonRoot", &PropIceBreakingGiftDialog::_ordinaryButtonRoot);
    declare.Field("_coinBuyButton", &PropIceBreakingGiftDialog::_coinBuyButton);
    declare.Field("_needCoinTex", &PropIceBreakingGiftDialog::_needCoinTex);
    declare.Field("_paidBuyButton", &PropIceBreakingGiftDialog::_paidBuyButton);
    declare.Field("_priceTex", &PropIceBreakingGiftDialog::_priceTex);
    declare.Field("_tipButtonRoot", &PropIceBreakingGiftDialog::_tipButtonRoot);
    declare.Field("_yesButton", &PropIceBreakingGiftDialog::_yesButton);
    declare.Field("_noButton", &PropIceBreakingGiftDialog::_noButton);
    declare.Handler("ClickClose", &PropIceBreakingGiftDialog::ClickClose);
    declare.Handler("ClickYes", &PropIceBreakingGiftDialog::ClickYes);
    declare.Handler("ClickNo", &PropIceBreakingGiftDialog::ClickNo);
    declare.Handler("ClickCoinBuy", &PropIceBreakingGiftDialog::ClickCoinBuy);
    declare.Handler("ClickPaidBuy", &PropIceBreakingGiftDialog::ClickPaidBuy);
}

PropIceBreakingGiftDialog& PropIceBreakingGiftDialog::Create(const IceBreakingGiftInfo& info,
                                                             Callback<> closeCallback) {
    auto& dialog = SceneMgr::AddTopNode<PropIceBreakingGiftDialog>(kTemplate);
    dialog._giftInfo = info;
    dialog._closeCallback = std::move(closeCallback);
    dialog.Show();
    return dialog;
}

void PropIceBreakingGiftDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On("BuySuccessCallBack",
                      Callback<store::GiftType>(this, &PropIceBreakingGiftDialog::BuySucc_));
    DispatcherMgr::On("IAPInitFinishedCallBack", Callback<>(this, &PropIceBreakingGiftDialog::Redraw));
}

void PropIceBreakingGiftDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off("BuySuccessCallBack",
                       Callback<store::GiftType>(this, &PropIceBreakingGiftDialog::BuySucc_));
    DispatcherMgr::Off("IAPInitFinishedCallBack", Callback<>(this, &PropIceBreakingGiftDialog::Redraw));
}

void PropIceBreakingGiftDialog::Show() {
    RefreshUI(false);
    const IntGrid rewards = OfferRewards(_giftInfo);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        rewards::RewardItem* cell = _items[i].Get();
        if (cell == nullptr) continue;
        // A cell needs an entry with at least two numbers for `SetInfo`. With two rewards and four
        // cells, cells 0 and 1 are filled and cells 2 and 3 hidden; rewards beyond the last cell
        // are not displayed.
        const bool shown = i < rewards.size() && rewards[i].size() >= 2;
        cell->GetNode().SetActive(shown);
        if (shown) cell->SetInfo(rewards[i][0], rewards[i][1]);
    }
    Open_();
}

void PropIceBreakingGiftDialog::Redraw() {
    // Passing the current `_isTip` keeps the player in the view he is in: a store that finishes
    // starting during the leave question does not throw him back to the offer.
    RefreshUI(_isTip);
}

void PropIceBreakingGiftDialog::RefreshUI(bool isTip) {
    _isTip = isTip;
    const bool coin = _giftInfo.GiftType == IceBreakingGiftType::Coin;
    if (_closeButton) _closeButton->GetNode().SetActive(!isTip);
    if (_ordinaryButtonRoot) _ordinaryButtonRoot->SetActive(!isTip);
    // At most one of the two buy buttons is on: the coin one for a coin offer, the paid one
    // otherwise, and neither while the leave question is shown.
    if (_coinBuyButton) _coinBuyButton->GetNode().SetActive(!isTip && coin);
    if (_paidBuyButton) _paidBuyButton->GetNode().SetActive(!isTip && !coin);
    if (_tipButtonRoot) _tipButtonRoot->SetActive(isTip);
    if (_needCoinTex) _needCoinTex->SetText(std::to_string(_giftInfo.IceBreakingGiftConfig.CoinPrice));
    if (_priceTex && _giftInfo.StoreConfig) {
        const cfbt_Stores& row = *_giftInfo.StoreConfig;
        // The row's own price text comes first; only when it is empty is a text made from `usd`.
        _priceTex->SetText(row.price.empty() ? store::StoresMgr::DollarPrice(row.usd) : row.price);
    }
    if (_titleTex) LanguageExtend::SetLKey(*_titleTex, kTitleKey);
    if (_describeTex) LanguageExtend::SetLKey(*_describeTex, isTip ? kLeaveKey : kOfferKey);
    if (_discountRoot) _discountRoot->SetActive(_giftInfo.StoreConfig.has_value());
    if (_discountTex) _discountTex->SetText(std::string());
}

void PropIceBreakingGiftDialog::ClickClose() {
    // The close button does not close yet. It swaps in the question, from which `ClickNo` returns
    // to the offer and `ClickYes` leaves.
    RefreshUI(true);
}

void PropIceBreakingGiftDialog::ClickNo() {
    RefreshUI(false);
}

void PropIceBreakingGiftDialog::ClickYes() {
    Leave();
}

void PropIceBreakingGiftDialog::Leave() {
    // `exchange` returns the old value, so the first call sees false and goes on, and later ones
    // return here. A purchase success that arrives after the player has said yes therefore does
    // not close the dialog twice.
    if (std::exchange(_leaving, true)) return;
    Close_(_closeCallback.Take());
}

void PropIceBreakingGiftDialog::ClickCoinBuy() {
    if (_leaving) return;
    const cfgPropIceBreakingGift& row = _giftInfo.IceBreakingGiftConfig;
    // Too few coins end the press with nothing changed, and the dialog stays open.
    if (DB::Bag->GetProp(PropID::Money) < row.CoinPrice) return;
    // Set before the coins are touched, so that neither a second press nor anything the bag's
    // change sets off can buy or leave again.
    _leaving = true;
    PropIceBreakingGiftManager::I().CoinGiftBuySuccess();
    // `Modify` takes a signed change: a price of 300 goes in as -300.
    DB::Bag->Modify(PropID::Money, -row.CoinPrice, true, PropIceBreakingGiftManager::kPlace);
    IntGrid rewards = row.Rewards;
    auto& reward = Global::CreateReward(rewards, RewardType::None, REWARD_PLACE::None,
                                        PropIceBreakingGiftManager::kPlace, false);
    // The level begins once the player has taken the props.
    Callback<> closeCallback = _closeCallback.Take();
    // The dialog closes while the reward is still on screen, so the lambda holds the callback by
    // value and does not reach through `this`.
    reward.SetComplete(Unowned([closeCallback](bool) mutable { closeCallback(); }));
    // No callback is passed here, because the reward holds it now; running it at this point would
    // begin the level underneath the reward.
    Close_();
}

void PropIceBreakingGiftDialog::ClickPaidBuy() {
    if (_leaving || !_giftInfo.StoreConfig) return;
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    // A false result means that no purchase is under way, so the spinner comes down at once.
    // `_leaving` is not touched here: a purchase that fails must leave the dialog usable, and only
    // `BuySucc_` closes it.
    if (!store::IAPManager::I().Buy(*_giftInfo.StoreConfig)) SceneMgr::CloseWaiting();
}

void PropIceBreakingGiftDialog::BuySucc_(store::GiftType type) {
    // The event carries the type of the gift bought, and a purchase of another type must not close
    // this offer.
    if (type != store::GiftType::PropIceBreakingGift) return;
    Leave();
}

}  // namespace zindora::ice_breaking
