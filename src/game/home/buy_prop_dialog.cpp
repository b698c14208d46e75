/*
 * Offers one prop for coins, for a rewarded ad or as a store pack, and settles whichever way the
 * player takes. Show applies the pause and the banner choice, then Init fills the offers and sizes
 * the panel before it opens. The ways out share the _done flag, so the first to finish shuts out
 * the rest, and each of them resumes the game if Show paused it. Coins and props change here for a
 * coin purchase, while a store pack is granted elsewhere and an ad's use is left to the caller.
 */
#include "game/home/buy_prop_dialog.h"

#include <string>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/home/buy_prop_item.h"
#include "game/play/free_gold.h"
#include "game/rewards/global_messages.h"
#include "game/rewards/rewarded_video.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"

namespace zindora::home {
namespace {

constexpr float kTopFadeSeconds = 0.6f;
/// How far the offers and the hero rise above the bottom of the panel to make room for the packs.
constexpr float kPacksRise = 240.0f;

}  // namespace

ZINDORA_COMPONENT(BuyPropDialog);

void BuyPropDialog::Declare(Declaration<BuyPropDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("closeBtn", &BuyPropDialog::closeBtn);
    declare.Field("imgIco", &BuyPropDialog::imgIco);
    declare.Field("imgBuyIcon", &BuyPropDialog::imgBuyIcon);
    declare.Field("imgAdIcon", &BuyPropDialog::imgAdIcon);
    declare.Field("goldTex", &BuyPropDialog::goldTex);
    declare.Field("goldPropNumTex", &BuyPropDialog::goldPropNumTex);
    declare.Field("adPropNumTex", &BuyPropDialog::adPropNumTex);
    declare.Field("btnAdv", &BuyPropDialog::btnAdv);
    declare.Field("adOfferObj", &BuyPropDialog::adOfferObj);
    declare.Field("buyBtn", &BuyPropDialog::buyBtn);
    declare.Field("topUI", &BuyPropDialog::topUI);
    declare.Field("free", &BuyPropDialog::free);
    declare.Field("tfItemsRoot", &BuyPropDialog::tfItemsRoot);
    declare.Field("tfOffers", &BuyPropDialog::tfOffers);
    declare.Field("items", &BuyPropDialog::items);
    declare.Handler("ClickBuy", &BuyPropDialog::ClickBuy);
    declare.Handler("ClickAdv", &BuyPropDialog::ClickAdv);
    declare.Handler("ClickClose", &BuyPropDialog::ClickClose);
}

// The remaining count is a pointer into the player's own record, so writing through it changes the
// saved field. The freeze has no case of its own and is served by the default.
BuyPropDialog::Terms BuyPropDialog::TermsOf(PropID prop) {
    auto& user = *DB::User;
    switch (prop) {
        case PropID::Hint:
            return {cf_const::hintNeedGold, cf_const::hintBuyOnceNum, cf_const::hintAdNum,
                    &user.SurHintAdNum};
        case PropID::Magnet:
            return {cf_const::magnetNeedGold, cf_const::magnetBuyOnceNum, cf_const::magnetAdNum,
                    &user.SurMagnetAdNum};
        case PropID::Back:
            return {cf_const::backNeedGold, cf_const::backBuyOnceNum, cf_const::backAdNum,
                    &user.SurBackAdNum};
        case PropID::Refresh:
            return {cf_const::refreshNeedGold, cf_const::refreshBuyOnceNum, cf_const::refreshAdNum,
                    &user.SurRefreshAdNum};
        default:
            return {cf_const::freezeNeedGold, cf_const::freezeBuyOnceNum, cf_const::freezeAdNum,
                    &user.SurFreezeAdNum};
    }
}

bool BuyPropDialog::AdOffered(PropID prop) {
    const Terms terms = TermsOf(prop);
    // No daily limit is tested first because the count still drops after each watched ad and could
    // otherwise end the offer.
    if (terms.dailyAds == -1) return true;
    // The hint follows only what is left today, so a count refilled before the table changed holds.
    if (prop == PropID::Hint) return terms.remaining->Get() > 0;
    // With a daily figure of 0 and 2 uses left, the hint is offered above while the magnet is
    // refused here.
    return terms.dailyAds >= 1 && terms.remaining->Get() > 0;
}

bool BuyPropDialog::PacksOffered() {
    // With lvBuyProp at 10, a Curlv of 9 is enough.
    return DB::User->Curlv + 1 >= cf_const::lvBuyProp && store::IAPManager::I().isInitialized();
}

// The ad offer adds 111 to the height beside packs (789 to 900) and 128 without them (535 to 663).
float BuyPropDialog::RootHeight(bool packs, bool ad) {
    if (packs) return ad ? 900.0f : 789.0f;
    return ad ? 663.0f : 535.0f;
}

void BuyPropDialog::Show(PropID kpropid, REWARD_PLACE kPlace, bool isPause, bool isHideBanner) {
    // Both choices are kept because the ways out undo only what was done here.
    _isHideBanner = isHideBanner;
    _isPauseGame = isPause;
    if (_isHideBanner) Global::HideBanner();
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    Init(kpropid, kPlace);
    // Reads _packs, which Init sets, so Init has to come first. The free-coin box is set up only
    // where no packs stand in its place.
    Open_({this, [this] {
               if (!_packs && free) free->Init();
           }});
}

// Meant to run once per dialog: the offers and the hero are moved relative to where they stand, so
// a second run with packs would raise them by another 240.
void BuyPropDialog::Init(PropID kpropid, REWARD_PLACE kPlace) {
    _kPropId = kpropid;
    _kPlace = kPlace;
    const Terms terms = TermsOf(kpropid);
    _nPrice = terms.price;
    _nCount = terms.pieces;
    const bool ad = AdOffered(kpropid);
    const std::string icon = Format("Props/prop{0}", static_cast<int>(kpropid));
    // The hero keeps the size its template gives it: the icons are drawn larger than it.
    if (imgIco) imgIco->SetSprite(icon);
    if (imgBuyIcon) imgBuyIcon->SetSprite(icon);
    if (imgAdIcon) imgAdIcon->SetSprite(icon);
    if (adPropNumTex) adPropNumTex->SetText("x1");
    if (goldTex) goldTex->SetText(CountText(_nPrice));
    if (goldPropNumTex) goldPropNumTex->SetText("x" + CountText(_nCount));
    _packs = PacksOffered();
    if (tfItemsRoot) tfItemsRoot->SetActive(_packs);
    if (_packs) {
        FillPacks();
        if (tfOffers) tfOffers->SetAnchoredPosition(tfOffers->AnchoredPosition() + Vec2{0, kPacksRise});
        if (auto* hero = imgIco ? imgIco->GetNode().GetComponent<UiRect>() : nullptr) {
            // Raising the hero by half of what its height loses keeps its top edge in place, given
            // a centred pivot. A hero 500 high at 0 reaches from -250 to 250; at 260 high and 120
            // up it reaches from -10 to 250.
            hero->SetAnchoredPosition(hero->AnchoredPosition() + Vec2{0, kPacksRise / 2});
            hero->SetSizeDelta(hero->SizeDelta() - Vec2{0, kPacksRise});
        }
    }
    if (btnAdv) btnAdv->GetNode().SetActive(ad);
    if (adOfferObj) adOfferObj->SetActive(ad);
    if (Node* root = tfRoot.Get()) {
        if (auto* rect = root->GetComponent<UiRect>()) rect->SetHeight(RootHeight(_packs, ad));
    }
}

// Slots without a store row are hidden, and rows beyond the last slot are not shown.
void BuyPropDialog::FillPacks() {
    const auto rows = store::StoresMgr::GetCfgsByTypeAndPropID(store::BuySpotType::BuyProp, _kPropId);
    for (std::size_t i = 0; i < items.size(); ++i) {
        BuyPropItem* slot = items[i].Get();
        if (slot == nullptr) continue;
        slot->GetNode().SetActive(i < rows.size());
        if (i < rows.size()) slot->Init(rows[i]);
    }
}

void BuyPropDialog::Start() {
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &BuyPropDialog::OnBuySuccess));
    if (topUI) {
        // The fade runs up to 1, so the group has to start fully transparent.
        topUI->SetAlpha(0);
        _topTw = UiTweens::Fade(*this, *topUI, 1.0f, kTopFadeSeconds);
    }
}

void BuyPropDialog::Destroyed() {
    DialogBase::Destroyed();
    _topTw.Kill();
    // The callback must name the same object and method as the one registered in Start for the two
    // to match.
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &BuyPropDialog::OnBuySuccess));
}

// The tag is the one the pause was sent with. Nothing is sent when Show was not asked to pause, so
// a pause made elsewhere is left alone.
void BuyPropDialog::Resume() {
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
}

void BuyPropDialog::RestoreBanner() const {
    if (_isHideBanner) Global::ShowBanner();
}

void BuyPropDialog::ClickBuy() {
    // A second press while the dialog is closing must not charge the player twice.
    if (std::exchange(_done, true)) return;
    if (buyBtn) buyBtn->SetInteractable(false);
    if (closeBtn) closeBtn->SetInteractable(false);
    Resume();
    Close_();
    // The dialog is already closing by now, so it goes away whether or not the coins suffice. With
    // a price of 100, a player with 99 coins is sent to the store and one with exactly 100 buys.
    if (DB::Bag->GetProp(PropID::Money) < _nPrice) {
        // Coins are had in the store, which opens over whatever is under it.
        Global::pStores().PopStoreDialog(store::GiftTriggerType::Gold, true, true);
        return;
    }
    RestoreBanner();
    DB::Bag->Modify(PropID::Money, -_nPrice, true, std::string(kPauseTag));
    DB::Bag->Modify(_kPropId, _nCount, true, std::string(kPauseTag));
}

// Leaves _done unset, because an ad may end unwatched and the other offers must then still work.
void BuyPropDialog::ClickAdv() {
    if (_done) return;
    rewards::RewardedVideo::Show(_kPlace, {this, &BuyPropDialog::AdAnswered});
}

void BuyPropDialog::AdAnswered(std::string result) {
    // The result is tested first: an unwatched ad stops there and leaves _done as it was, so the
    // dialog stays usable.
    if (result != rewards::RewardedVideo::kWatched || std::exchange(_done, true)) return;
    // The count is taken from the player's record at this moment, and it drops for a prop without
    // a daily limit as well.
    Field<int>& remaining = *TermsOf(_kPropId).remaining;
    remaining = remaining.Get() - 1;
    // No prop is added to the bag on this path. The caller's use of the prop runs before the game
    // is resumed.
    func_callback_adv();
    Resume();
    Close_(Unowned([hidden = _isHideBanner] {
        if (hidden) Global::ShowBanner();
    }));
}

// The purchase kind and the prop are matched by number, so this relies on both enums giving a prop
// the same value. The kind is tested before _done is set, so another prop's pack doesn't block the
// remaining offers.
void BuyPropDialog::OnBuySuccess(store::GiftType type) {
    // The store grants the pack; a pack of another prop leaves the dialog as it is.
    if (static_cast<int>(type) != static_cast<int>(_kPropId) || std::exchange(_done, true)) return;
    Resume();
    RestoreBanner();
    Close_();
}

void BuyPropDialog::ClickClose() {
    if (std::exchange(_done, true)) return;
    if (closeBtn) closeBtn->SetInteractable(false);
    Resume();
    // The callback and the banner flag are captured as copies, so neither is read from the dialog
    // when this runs.
    Close_(Unowned([callback = func_callback_close, hidden = _isHideBanner] {
        if (hidden) Global::ShowBanner();
        callback(false);
    }));
}

}  // namespace zindora::home
