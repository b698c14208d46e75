#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
class MButton;
class Node;
class ScrollView;
class UiRect;
class DialogShow;
}  // namespace zindora

namespace zindora::store {

/// One offer of the store: one catalogue row's price, discount badge, goods, doubled-reward label
/// and ad-removal mark, and for a gift pack its old price and the time it has left; its button
/// starts the purchase.
class StoreItem : public Component {
public:
    static void Declare(Declaration<StoreItem>& declare);

    /// One goods slot: its group, picture and count.
    struct PropInfo {
        Ref<Node> obj;
        Ref<Image> icon;
        Ref<Label> numTex;
    };

    Ref<Label> nameTx;
    Ref<Label> priceTex;
    Ref<Label> originalPriceTex;
    Ref<MButton> buyBtn;
    Ref<Node> discountObj;
    Ref<Label> discountValue;
    std::vector<Ref<Node>> discountIconObjs;
    Ref<Node> vipObj;
    Ref<Label> vipTx;
    Ref<Node> saleObj;
    Ref<Label> saleText;
    Ref<Node> cdObj;
    Ref<Label> cdTex;
    Ref<Node> ads;
    Ref<Node> adsObj;
    Ref<Node> itemsTran;
    std::vector<Ref<Node>> infoObjs;
    std::vector<Ref<Image>> infoIcons;
    std::vector<Ref<Label>> infoTexts;
    Ref<Node> coinObj;
    Ref<Label> coinText;
    Ref<Image> coinIcon;
    Ref<Node> strengthObj;
    Ref<Label> strengthText;
    Ref<Image> itemIcon;
    /// Where the goods group sits: without the ad-removal mark, and with it.
    float itemsYAdFree = 45.0f;
    float itemsYAds = 13.0f;

    cfbt_Stores cfg;
    /// The gift pack when this widget is one of the gift slots.
    std::optional<cfbt_Gift> giftCfg;
    bool isCanMultipleCtrl = false;
    /// Run when a gift pack's time runs out; the gift slots have none.
    Callback<> refreshCallback;

    void Init(const cfbt_Stores& row, const cfbt_Gift* gift, float vipMultiple);
    void Buy();
    void LoadItemIcon(const std::string& path);

    /// The goods of a shown count: the row's count times one plus the display multiple, whole.
    [[nodiscard]] static int ShownCount(int count, float vipMultiple);
    /// The discount badge for a percent: 0 for 1 to 30, 1 for 31 to 45, 2 above.
    [[nodiscard]] static int DiscountBadge(int discount);

protected:
    void Destroyed() override;

private:
    void InitCountdown();

    Tween tw;
};

/// The store view: offers in a vertical scroll list, the home screen's single gift packs on top, a
/// first page of big packs and two coin packs, and a more-items button that shows every coin and
/// prop pack. It redraws its offers in place whenever a purchase is granted or the prices come in.
class StoreDialog : public Component {
public:
    static constexpr const char* kPopTemplate = "Templates/StorePopDialog";

    static void Declare(Declaration<StoreDialog>& declare);

    std::vector<Ref<StoreItem>> pStorePropGiftItems;
    Ref<StoreItem> bigTemplate;
    Ref<StoreItem> smallTemplate;
    std::vector<std::string> spBigIcon;
    /// The pictures of the coin packs, from the smallest up, so that a bigger pack looks bigger.
    std::vector<std::string> spSmallIcon;
    Ref<StoreItem> adsStoreItem;
    /// The card boxes' rows, shown with every offer once the album is open.
    Ref<Node> objCardBoxRootNode;
    Ref<Node> btnResumePurchase;
    Ref<Node> tfMoreBtn;
    Ref<ScrollView> scroll;
    /// Where the main pass offers itself while its season runs and it is not bought.
    Ref<Node> passNode;
    /// The dialog the view fills, when it stands in one: it gives up the height the offers leave
    /// empty, so that the first page ends on its button whatever the screen's shape, and takes it
    /// back as the offers grow.
    Ref<UiRect> fitPanel;
    /// The short pass's paid track, first while its issue runs unbought.
    Ref<StoreItem> shortPassItem;
    float vipMultiple = 0.0f;

    /// Closes the dialog the view stands in, when it stands in one.
    void ClickClose();
    void ClickMoreItem();
    void ClickBtnResumePurchase();
    void _refresh();

    /// The rows the widgets show, in order.
    [[nodiscard]] const std::vector<cfbt_Stores>& Cfgs() const { return _cfgs; }

    /// The first page's two small packs for the gift packs' dollars `gifts` (none, one or two); S is
    /// in catalogue order, ascending by price.
    [[nodiscard]] static std::vector<cfbt_Stores> FirstPageSmall(const std::vector<cfbt_Stores>& small,
                                                                 const std::vector<float>& gifts);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void InitItem_();
    void _refreshItems();
    /// Fills the gift slots from the last down; the store rows shown go into `collection` when given.
    void _refreshPropGiftItems(std::vector<cfbt_Stores>* collection);
    void _buySucc(GiftType type);
    void _refreshPass();
    void _refreshCardBoxItems();
    void _refreshShortPass();
    void _layout();
    void FitPanel(float contentLength);
    /// The picture of a coin pack: its place among the coin packs, from the smallest.
    [[nodiscard]] std::string SmallIcon(const cfbt_Stores& row) const;

    Ref<DialogShow> _pDialog;
    std::vector<cfbt_Stores> _cfgs;
    std::vector<Ref<StoreItem>> _items;
    bool _started = false;
    /// The panel's height as its template made it, the most it takes.
    float _fullHeight = 0.0f;
};

}  // namespace zindora::store
