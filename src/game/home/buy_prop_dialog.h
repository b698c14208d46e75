#pragma once

#include <vector>

#include "data/player/field.h"
#include "data/player/prop_id.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/rewards/reward_type.h"
#include "game/store/store_types.h"

namespace zindora {
class Group;
class Image;
class Label;
class FreeGold;
class UiRect;
class MButton;
}  // namespace zindora

namespace zindora::home {

class BuyPropItem;

/// Where the player gets a prop he has none of, opened by the play scene's prop buttons and, for
/// the magnet, by the level start dialog: a handful for coins, or one use for a rewarded ad
/// (a few a day per prop), or a store pack of it. Where no packs are offered, the box that gives
/// free coins for an ad stands in their place. While it is open over a level the level waits.
class BuyPropDialog : public DialogBase {
public:
    static void Declare(Declaration<BuyPropDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/BuyPropDialog";
    static constexpr std::string_view kPauseTag = "BuyProp";

    /// One prop's terms, from the constant table; the freeze's stand for every prop without terms.
    struct Terms {
        int price = 0;
        int pieces = 0;
        /// -1: no daily limit.
        int dailyAds = 0;
        Field<int>* remaining = nullptr;
    };
    [[nodiscard]] static Terms TermsOf(PropID prop);
    /// Whether one use may be had for an ad today.
    [[nodiscard]] static bool AdOffered(PropID prop);
    /// Store packs need the payment service and a player far enough on.
    [[nodiscard]] static bool PacksOffered();
    /// The panel's height by what it holds.
    [[nodiscard]] static float RootHeight(bool packs, bool ad);

    Ref<MButton> closeBtn;
    Ref<Image> imgIco;
    Ref<Image> imgBuyIcon;
    Ref<Image> imgAdIcon;
    Ref<Label> goldTex;
    Ref<Label> goldPropNumTex;
    Ref<Label> adPropNumTex;
    Ref<MButton> btnAdv;
    /// The ad's whole offer, its picture with its button; hidden with the button.
    Ref<Node> adOfferObj;
    Ref<MButton> buyBtn;
    Ref<Group> topUI;
    Ref<FreeGold> free;
    Ref<Node> tfItemsRoot;
    /// The coin and ad offers, raised above the packs while they show.
    Ref<UiRect> tfOffers;
    /// The store-pack slots; three are used.
    std::vector<Ref<BuyPropItem>> items;

    /// Run after a watched ad: the caller uses the prop at once.
    Callback<> func_callback_adv;
    /// Run with false when the player closes the dialog.
    Callback<bool> func_callback_close;

    void Show(PropID kpropid, REWARD_PLACE kPlace, bool isPause, bool isHideBanner);
    [[nodiscard]] PropID Prop() const { return _kPropId; }

    void ClickBuy();
    void ClickAdv();
    void ClickClose();

protected:
    void Start() override;
    void Destroyed() override;

private:
    void Init(PropID kpropid, REWARD_PLACE kPlace);
    void FillPacks();
    void OnBuySuccess(store::GiftType type);
    void Resume();
    /// The banner comes back when this dialog hid it.
    void RestoreBanner() const;
    void AdAnswered(std::string result);

    REWARD_PLACE _kPlace = REWARD_PLACE::None;
    PropID _kPropId = PropID::Hint;
    int _nCount = 0;
    int _nPrice = 0;
    bool _isPauseGame = false;
    bool _isHideBanner = false;
    bool _packs = false;
    bool _done = false;
    Tween _topTw;
};

}  // namespace zindora::home
