#pragma once

#include <optional>
#include <string_view>

#include "data/design/store_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/store/store_types.h"

namespace zindora {

class GridLayoutCenter;
class Label;
class MButton;

/// The strip under the won level's dialog that sells the ad removal: its price and the coins that
/// come with it. It shows only while the offer is for sale and the ads are still on, and goes as
/// soon as they are bought.
class NoAdsBanner : public Component {
public:
    static void Declare(Declaration<NoAdsBanner>& declare);

    Ref<Node> noAdsBannerObj;
    Ref<Label> noAdsGoldTex;
    Ref<Label> noAdsPriceTex;

    /// Whether the offer may show now; keeps its store row for `Show`.
    [[nodiscard]] bool JudgeShow();
    void Show();
    void ClickBuy();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void BuySucc_(store::GiftType type);

    std::optional<cfbt_Stores> _noAdsCfg;
};

/// The strip under the won level's dialog that sells the home page's gift pack: its goods and its
/// price. Any purchase takes it away.
class GiftBanner : public Component {
public:
    static void Declare(Declaration<GiftBanner>& declare);
    /// Dressed for the festival running, by its type name.
    static constexpr std::string_view kTemplate = "Festival/Result/{0}/GiftBanner";

    Ref<Node> bannerObj;
    Ref<MButton> buyBtn;
    Ref<Node> rewardItemTemplate;
    Ref<GridLayoutCenter> layout;
    Ref<Label> priceTex;

    /// Shows the pack's goods and price; goods that cannot be read hide the banner.
    void Show(const cfbt_Stores& cfg);
    void ClickBuy();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void BuySucc_(store::GiftType type);

    std::optional<cfbt_Stores> _storeCfg;
};

}  // namespace zindora
