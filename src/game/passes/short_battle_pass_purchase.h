#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/store/store_types.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::rewards {
class OrdinaryRewardItem;
}

namespace zindora::passes {

/// The short pass's price on the buy buttons: the store's text, or the dollars until it has one.
[[nodiscard]] std::string ShortPassPriceText(const cfbt_Stores& row);

/// The offer of the short pass's paid track from its dialog: what buying unlocks and its price.
/// The purchase's outcome reaches the pass dialog, which closes this one.
class ShortBattlePassActivateDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate =
        "Templates/Activity/ShortBattlePass/ShortBattlePassActivateDialog";

    static void Declare(Declaration<ShortBattlePassActivateDialog>& declare);
    /// Opens on the top layer with the price filled in.
    static ShortBattlePassActivateDialog& Create();

    Ref<MButton> closeButton;
    Ref<MButton> buyButton;
    Ref<Label> priceTex;
    Callback<> CloseCallback;

    void ClickBuy();
    void ClickClose();

private:
    std::optional<cfbt_Stores> _storeConfig;
};

/// The strip on the lost level's dialog that sells the short pass's paid track while it runs
/// unbought. Once bought it hands the package out there and goes.
class ShortBattlePassBanner : public Component {
public:
    static constexpr std::string_view kTemplate =
        "Templates/Activity/ShortBattlePass/ShortBattlePassFailBanner";

    static void Declare(Declaration<ShortBattlePassBanner>& declare);

    Ref<Label> priceTex;
    Ref<MButton> buyButton;

    void ClickBuy();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void BuySuccess(store::GiftType type);
    void WaitingEnded();
    void Taken();

    std::optional<cfbt_Stores> _storeConfig;
};

/// What buying the short pass brings at once, shown once a purchase: the game pauses under it. Its
/// receive button posts the purchase on the team board, where each mate may claim the package's
/// coins; the buyer's own gain here is the energy cap.
class ShortBattlePassBuySuccessRewardsDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate =
        "Templates/Activity/ShortBattlePass/ShortBattlePassBuySuccessRewardsDialog";
    static constexpr const char* kPauseTag = "ShortBattlePassReward";

    static void Declare(Declaration<ShortBattlePassBuySuccessRewardsDialog>& declare);
    static ShortBattlePassBuySuccessRewardsDialog& Create(const IntGrid& rewards);

    Ref<MButton> receiveButton;
    /// The package's cells, filled in order; the cells beyond it hide.
    std::vector<Ref<rewards::OrdinaryRewardItem>> items;
    Callback<> ReceivedCallback;

    void ClickReceive();

private:
    IntGrid _rewards;
};

/// Marks the short pass's row on the store screen; the row itself is a store offer.
class ShortBattlePassStoreItem : public Component {
public:
    static void Declare(Declaration<ShortBattlePassStoreItem>& declare);
};

}  // namespace zindora::passes
