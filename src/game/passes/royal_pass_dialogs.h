#pragma once

#include <optional>
#include <string_view>

#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::passes {

/// Logs one step of a purchase of the pass ("Tovlar_Pass_Click", "_Buy" or "_Callback") with the
/// grade and where it happened.
void LogPassStep(std::string_view event, int grade, std::string_view where);

/// The offer of the pass for the season: what the paid track holds in coins and props, the medal and
/// the higher energy cap that come at once, and the price.
class RoyalPassActivityActivateDialog : public DialogBase {
public:
    static void Declare(Declaration<RoyalPassActivityActivateDialog>& declare);

    /// The open offer, none when it is closed.
    static inline Ref<RoyalPassActivityActivateDialog> I;

    Ref<MButton> closeBtn;
    Ref<MButton> buyBtn;
    Ref<Label> coinNumTex;
    Ref<Label> propNumTex;
    Ref<Label> priceTex;
    Ref<Image> medalImg;
    Ref<Label> energyUpLimitText;
    Ref<Image> rewardBoxImg;
    int coinNum = 0;
    int propNum = 0;
    std::optional<cfbt_Stores> storeCfg;

    void Show();
    void ClickClose();
    void ClickBuy();

protected:
    void Created() override;
    void Destroyed() override;
};

/// Hands the activation reward out after a purchase: the medal and the energy cap, and the team's
/// post, which pays each mate a coin share.
class RoyalPassActivityBuySuccessRewardsDialog : public DialogBase {
public:
    static void Declare(Declaration<RoyalPassActivityBuySuccessRewardsDialog>& declare);

    Ref<Image> medalImg;
    Ref<Label> energyUpLimitText;
    Ref<Image> rewardBoxImg;
    Ref<MButton> receiveBtn;
    IntGrid rewards;
    Callback<> receiveCallback;

    void Show(const IntGrid& reward);
    void ClickReceive();
};

/// The pass offered on the level failure screen: the energy cap now and with the pass, and a buy
/// button that waits for the store's prices.
class RoyalPassBanner : public Component {
public:
    static void Declare(Declaration<RoyalPassBanner>& declare);

    Ref<Label> textCurEnergyLimit;
    Ref<Label> textNewEnergyLimit;
    Ref<Label> textPrice;
    Ref<MButton> btnBuy;
    std::optional<cfbt_Stores> _storeCfg;

    void ClickBuy();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Bought(store::GiftType type);
    void Hide();
    void ReEnable();
};

/// The pass's row in the store, showing what the purchase brings at once.
class RoyalPassActivityStoreItem : public Component {
public:
    static void Declare(Declaration<RoyalPassActivityStoreItem>& declare);

    Ref<Image> medalImg;
    Ref<Label> energyUpLimitText;
    Ref<Image> rewardBoxImg;
    Ref<Label> priceTex;
    Ref<MButton> buyBtn;

    void Init();
    void ClickBuy();
};

}  // namespace zindora::passes
