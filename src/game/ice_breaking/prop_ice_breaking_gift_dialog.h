#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::rewards {
class RewardItem;
}

namespace zindora::ice_breaking {

/// The ice-breaking offer before a level: the props it holds and a button that buys them for
/// coins or from the store. Closing it asks first whether the player really leaves the offer;
/// either way out lets the level begin.
class PropIceBreakingGiftDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/PropIceBreakingGiftDialog";
    /// The longest the purchase's spinner waits for the store.
    static constexpr float kPurchaseWait = 30.0f;

    static void Declare(Declaration<PropIceBreakingGiftDialog>& declare);

    /// Opens the offer on the top layer; `closeCallback` runs once the player has left it.
    static PropIceBreakingGiftDialog& Create(const IceBreakingGiftInfo& info, Callback<> closeCallback);

    Ref<MButton> _closeButton;
    Ref<Label> _describeTex;
    Ref<Label> _titleTex;
    std::vector<Ref<rewards::RewardItem>> _items;
    Ref<Node> _discountRoot;
    Ref<Label> _discountTex;
    Ref<Node> _ordinaryButtonRoot;
    Ref<MButton> _coinBuyButton;
    Ref<Label> _needCoinTex;
    Ref<MButton> _paidBuyButton;
    Ref<Label> _priceTex;
    Ref<Node> _tipButtonRoot;
    Ref<MButton> _yesButton;
    Ref<MButton> _noButton;

    void ClickClose();
    void ClickYes();
    void ClickNo();
    void ClickCoinBuy();
    void ClickPaidBuy();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Show();
    void RefreshUI(bool isTip);
    void Redraw();
    void BuySucc_(store::GiftType type);
    /// Closes the offer, then lets the level begin.
    void Leave();

    IceBreakingGiftInfo _giftInfo;
    Callback<> _closeCallback;
    bool _isTip = false;
    bool _leaving = false;
};

}  // namespace zindora::ice_breaking
