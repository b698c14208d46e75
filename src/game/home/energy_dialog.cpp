/*
 * Offers lives for coins, for a rewarded ad or through a store pack, and reports the outcome to
 * the opener. Create stores the opener's callbacks, Start fills in the prices and packs, and each
 * way out then ends in its own method. They share `_done`: the first to set it settles the dialog,
 * and whatever arrives later, such as a second tap or a late store event, does nothing.
 */
#include "game/home/energy_dialog.h"

#include <string>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/language/count_text.h"
#include "framework/scenes/scene_mgr.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/home/buy_prop_item.h"
#include "game/rewards/rewarded_video.h"
#include "game/store/stores_mgr.h"

namespace zindora::home {

ZINDORA_COMPONENT(EnergyDialog);

void EnergyDialog::Declare(Declaration<EnergyDialog>& declare) {
    declare.Field("pDialog", &EnergyDialog::pDialog);
    declare.Field("items", &EnergyDialog::items);
    declare.Field("goldTex", &EnergyDialog::goldTex);
    declare.Field("goldEnergyNumTex", &EnergyDialog::goldEnergyNumTex);
    declare.Field("adEnergyNumTex", &EnergyDialog::adEnergyNumTex);
    declare.Handler("ClickBuy", &EnergyDialog::ClickBuy);
    declare.Handler("ClickBtnAdv", &EnergyDialog::ClickBtnAdv);
    declare.Handler("ClickClose", &EnergyDialog::ClickClose);
}

EnergyDialog& EnergyDialog::Create(Callback<> cback, Callback<> goldInsufficientCall) {
    auto& dialog = SceneMgr::AddTopNode<EnergyDialog>(kTemplate);
    dialog._cback = std::move(cback);
    dialog._goldInsufficientCall = std::move(goldInsufficientCall);
    return dialog;
}

void EnergyDialog::Created() {
    // The purchase arrives as a broadcast, not as an answer to this dialog, so BuySucc_ has to
    // sort out the type itself.
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &EnergyDialog::BuySucc_));
}

void EnergyDialog::Destroyed() {
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &EnergyDialog::BuySucc_));
}

void EnergyDialog::Start() {
    if (goldTex) goldTex->SetText(CountText(cf_const::buyEnergyNeedGold));
    if (goldEnergyNumTex) goldEnergyNumTex->SetText(Format("+{0}", cf_const::buyOnecGetEnergyNum));
    if (adEnergyNumTex) adEnergyNumTex->SetText(Format("+{0}", cf_const::watchOnecAdGetEnergyNum));
    const auto packs =
        store::StoresMgr::GetCfgsByTypeAndPropID(store::BuySpotType::BuyProp, PropID::EnergyTime);
    if (items.size() < packs.size()) Log::Error("number error {} {}", items.size(), packs.size());
    // Walks the slots, not the packs: with 3 slots and 2 packs the third slot is hidden and gets
    // no Init, while packs beyond the last slot are logged above but not shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        BuyPropItem* slot = items[i].Get();
        if (slot == nullptr) continue;
        slot->GetNode().SetActive(i < packs.size());
        if (i < packs.size()) slot->Init(packs[i]);
    }
}

void EnergyDialog::ClickBuy() {
    if (std::exchange(_done, true)) return;
    if (pDialog) pDialog->Close_();
    // Coins equal to the price are enough. When they are short the dialog is already closed, and
    // the opener gets `_goldInsufficientCall` instead of `_cback`.
    if (DB::Bag->GetProp(PropID::Money) < cf_const::buyEnergyNeedGold) {
        _goldInsufficientCall();
        return;
    }
    DB::Bag->Modify(PropID::Money, -cf_const::buyEnergyNeedGold, true, "BuyEnergy");
    DB::Bag->ModifyEnergy(cf_const::buyOnecGetEnergyNum, true, "Gold");
    _cback();
}

void EnergyDialog::ClickBtnAdv() {
    if (_done) return;
    rewards::RewardedVideo::Show(REWARD_PLACE::AdEnergy, {this, &EnergyDialog::AdAnswered});
}

void EnergyDialog::AdAnswered(std::string result) {
    // The result is tested first, so an ad that was not watched leaves `_done` unset and the
    // dialog open for another try.
    if (result != rewards::RewardedVideo::kWatched || std::exchange(_done, true)) return;
    DB::Bag->ModifyEnergy(cf_const::watchOnecAdGetEnergyNum, true, "Ads");
    if (pDialog) pDialog->Close_();
    _cback();
}

void EnergyDialog::BuySucc_(store::GiftType type) {
    // The store grants the unlimited time; purchases of anything else leave the dialog open.
    if (type != store::GiftType::PropEnergyTime || std::exchange(_done, true)) return;
    if (pDialog) pDialog->Close_();
    _cback();
}

void EnergyDialog::ClickClose() {
    if (std::exchange(_done, true)) return;
    // Closed without lives: a pack for them may be offered.
    if (pDialog) {
        // The lambda captures nothing, so the offer does not depend on this dialog still existing.
        // Neither of the opener's callbacks runs on this way out.
        pDialog->Close_(Unowned([] {
            gifts::GiftDataMgr::ins().TryPopGiftImmediately(gifts::GiftTriggerType::EnergyProp, nullptr,
                                                            false);
        }));
    }
}

}  // namespace zindora::home
