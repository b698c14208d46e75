/*
 * Builds the store page from catalogue rows, keeps its offers current and arranges them in a
 * scroll list. Start picks a short first page around the gift packs on show, and ClickMoreItem
 * replaces it with the whole catalogue; both create widgets through InitItem_, which keeps _cfgs
 * and _items in step by index. Purchase and service events lead to _refresh, which fills the same
 * widgets again and ends in _layout. The order of the sibling nodes is the order on screen. Each
 * StoreItem holds a copy of its row, which Buy later hands to the purchase service.
 */
#include "game/store/store_pop_dialog.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/string_extend.h"
#include "framework/language/count_text.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/cards/store_card_box_item.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/royal_pass_dialogs.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/rewards/global_messages.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::store {
namespace {

// The gap between cards of a row and also between rows.
constexpr float kSpacing = 16.0f;
// Kept free above the first row and below the last.
constexpr float kPadding = 30.0f;
/// Small offers stand three to a row, as many as fit on the narrowest screen.
constexpr std::size_t kRowOffers = 3;
/// How far a card of a short row may widen, against its own width.
constexpr float kWidestCard = 1.6f;

// InitItem_ builds these types from the small template, and _refreshItems uses the type's number
// as the number of the prop picture, so a type added here needs a picture under that number.
bool IsPropPack(GiftType type) {
    switch (type) {
        case GiftType::PropHint:
        case GiftType::PropFreeze:
        case GiftType::PropMagnet:
        case GiftType::PropBack:
        case GiftType::PropRefresh:
        case GiftType::PropEnergyTime: return true;
        default: return false;
    }
}

}  // namespace

ZINDORA_COMPONENT(StoreItem);
ZINDORA_COMPONENT(StoreDialog);

void StoreItem::Declare(Declaration<StoreItem>& declare) {
    declare.Field("nameTx", &StoreItem::nameTx);
    declare.Field("priceTex", &StoreItem::priceTex);
    declare.Field("originalPriceTex", &StoreItem::originalPriceTex);
    declare.Field("buyBtn", &StoreItem::buyBtn);
    declare.Field("discountObj", &StoreItem::discountObj);
    declare.Field("discountValue", &StoreItem::discountValue);
    declare.Field("discountIconObjs", &StoreItem::discountIconObjs);
    declare.Field("vipObj", &StoreItem::vipObj);
    declare.Field("vipTx", &StoreItem::vipTx);
    declare.Field("saleObj", &StoreItem::saleObj);
    declare.Field("saleText", &StoreItem::saleText);
    declare.Field("cdObj", &StoreItem::cdObj);
    declare.Field("cdTex", &StoreItem::cdTex);
    declare.Field("ads", &StoreItem::ads);
    declare.Field("adsObj", &StoreItem::adsObj);
    declare.Field("itemsTran", &StoreItem::itemsTran);
    declare.Field("infoObjs", &StoreItem::infoObjs);
    declare.Field("infoIcons", &StoreItem::infoIcons);
    declare.Field("infoTexts", &StoreItem::infoTexts);
    declare.Field("coinObj", &StoreItem::coinObj);
    declare.Field("coinText", &StoreItem::coinText);
    declare.Field("coinIcon", &StoreItem::coinIcon);
    declare.Field("strengthObj", &StoreItem::strengthObj);
    declare.Field("strengthText", &StoreItem::strengthText);
    declare.Field("itemIcon", &StoreItem::itemIcon);
    declare.Field("itemsYAdFree", &StoreItem::itemsYAdFree);
    declare.Field("itemsYAds", &StoreItem::itemsYAds);
    declare.Handler("Buy", &StoreItem::Buy);
}

// The multiple is an extra share, so 0 leaves the count as it is. The fraction is cut off, not
// rounded: 5 with 0.5 gives 7.5 and shows 7.
int StoreItem::ShownCount(int count, float vipMultiple) {
    return static_cast<int>(static_cast<float>(count) * (1.0f + vipMultiple));
}

// Gives an index into discountIconObjs, with each limit belonging to the lower badge: 30 gives 0,
// 31 and 45 give 1, 46 gives 2.
int StoreItem::DiscountBadge(int discount) {
    if (discount <= 30) return 0;
    if (discount <= 45) return 1;
    return 2;
}

void StoreItem::LoadItemIcon(const std::string& path) {
    if (itemIcon) itemIcon->SetSprite(path);
}

// Runs again on the same widget at each refresh, so every part that depends on the row has to be
// switched off as well as on; otherwise a label from the previous state would stay visible.
void StoreItem::Init(const cfbt_Stores& row, const cfbt_Gift* gift, float vipMultiple) {
    // Copies are kept because Buy and the dialog's sorting by price read the row long after this
    // call.
    cfg = row;
    giftCfg = gift != nullptr ? std::optional<cfbt_Gift>(*gift) : std::nullopt;
    if (originalPriceTex && static_cast<BuySpotType>(row.sType) == BuySpotType::GiftPop) {
        // A gift pack's discount multiplies its price into the old one.
        const bool shown = row.discount != 0 && !row.price.empty();
        // The parent is switched, not the label, so that whatever is drawn around the old price
        // goes with it.
        if (Node* block = originalPriceTex->GetNode().Parent()) block->SetActive(shown);
        if (shown)
            originalPriceTex->SetText(
                gifts::GiftDataMgr::MoneyStrSale(row.price, static_cast<float>(row.discount)));
    }
    // Has to follow the assignment of giftCfg, which decides whether there is a countdown at all.
    InitCountdown();
    if (discountObj) {
        // A gift pack's discount is the multiple of its old price, shown there, not a percent.
        const bool percent = row.discount != 0 && static_cast<BuySpotType>(row.sType) != BuySpotType::GiftPop;
        discountObj->SetActive(percent);
        if (percent) {
            const int badge = DiscountBadge(row.discount);
            for (std::size_t i = 0; i < discountIconObjs.size(); ++i) {
                // At most one badge stays on, since the others are switched off in the same pass.
                if (discountIconObjs[i]) discountIconObjs[i]->SetActive(static_cast<int>(i) == badge);
            }
            if (discountValue) discountValue->SetText(Format("-{0}%", row.discount));
        }
    }
    if (vipObj) {
        vipObj->SetActive(vipMultiple != 0.0f);
        // A multiple of 0.5 reads X1.5, the total and not the extra share.
        if (vipTx) vipTx->SetText(Format("X{0}", vipMultiple + 1.0f));
    }
    // No price from the service yet: the dollars, and nothing to buy.
    if (buyBtn) buyBtn->SetInteractable(!row.price.empty());
    if (priceTex) priceTex->SetText(row.price.empty() ? StoresMgr::DollarPrice(row.usd) : row.price);
    if (nameTx) nameTx->SetText(StoresMgr::Title(row));
    const auto spot = static_cast<BuySpotType>(row.sType);
    // Pass rows end here with price and title set; their goods are not parsed and the promotion
    // label is not touched.
    if (spot == BuySpotType::BattleToken || spot == BuySpotType::ShortBattlePass) return;
    IntGrid goods;
    try {
        // goods is assigned only when the whole text parses. After a failure it stays empty, so
        // the loops below write no amounts, while the price and button set above remain.
        goods = StringExtend::ToInt(row.item, 2, ',', '|');
    } catch (const std::exception& error) {
        Log::Error("the store row {} shows no goods: {}", row.index, error.what());
    }
    if (ads) {
        const bool holdsAdFree = std::any_of(goods.begin(), goods.end(), [](const std::vector<int>& reward) {
            return reward[0] == static_cast<int>(PropID::AdFree);
        });
        const bool adFree = Global::pStores().AdFree();
        // The mark needs both conditions: the pack contains ad removal and the player does not
        // have it yet.
        ads->SetActive(holdsAdFree && !adFree);
        if (adsObj) adsObj->SetActive(holdsAdFree && !adFree);
        if (itemsTran) {
            if (auto* rect = itemsTran->GetComponent<UiRect>()) {
                Vec2 at = rect->AnchoredPosition();
                // The goods move to make room for the ad removal line, and back once it is hidden.
                // Only the height changes; the horizontal position is read first and written back.
                at.y = holdsAdFree && !adFree ? itemsYAds : itemsYAdFree;
                rect->SetAnchoredPosition(at);
            }
        }
    }
    if (spot == BuySpotType::BuyProp) {
        // A prop pack shows its first row alone, in the coins' place.
        for (const auto& slot : infoObjs) {
            if (slot) slot->SetActive(false);
        }
        if (strengthObj) strengthObj->SetActive(false);
        if (!goods.empty() && coinText) {
            const int shown = ShownCount(goods[0][1], vipMultiple);
            // Energy time is counted in hours, so 2 reads "2h", while other props read "x2".
            coinText->SetText(goods[0][0] == static_cast<int>(PropID::EnergyTime) ? Format("{0}h", shown)
                                                                                  : "x" + CountText(shown));
            if (coinIcon) coinIcon->SetSprite(Format("Props/prop{0}", goods[0][0]));
        }
    } else {
        // Counts only goods that take a numbered place. Coins and energy time have labels of their
        // own and ad removal has its own mark, so for coins, hint, energy time, freeze the hint
        // gets place 0 and the freeze place 1. Goods beyond the last text are not shown.
        std::size_t slot = 0;
        bool hours = false;
        for (const auto& reward : goods) {
            const int shown = ShownCount(reward[1], vipMultiple);
            if (reward[0] == static_cast<int>(PropID::EnergyTime)) {
                if (strengthText) strengthText->SetText(Format("{0}h", shown));
                hours = true;
            } else if (reward[0] == static_cast<int>(PropID::AdFree)) {
                continue;
            } else if (reward[0] == static_cast<int>(PropID::Money)) {
                if (coinText) coinText->SetText(CountText(shown));
            } else if (slot < infoTexts.size()) {
                if (infoTexts[slot]) infoTexts[slot]->SetText("x" + CountText(shown));
                // The three lists are filled separately and may differ in length, so each one is
                // checked against its own size.
                if (slot < infoIcons.size() && infoIcons[slot])
                    infoIcons[slot]->SetSprite(Format("Props/prop{0}", reward[0]));
                if (slot < infoObjs.size() && infoObjs[slot]) infoObjs[slot]->SetActive(true);
                ++slot;
            }
        }
        if (strengthObj) strengthObj->SetActive(hours);
        // Places used by an earlier row would otherwise keep showing its goods.
        for (std::size_t i = slot; i < infoObjs.size(); ++i) {
            if (infoObjs[i]) infoObjs[i]->SetActive(false);
        }
    }
    // A widget without a sale label is treated as outside the promotion, even if its row
    // qualifies. Buy reads this flag instead of asking again, so the purchase follows what the
    // label showed at the last Init.
    isCanMultipleCtrl = saleObj && Global::pStores().storeMultipleCtrl.HasBuyCount(row);
    if (saleObj) {
        saleObj->SetActive(isCanMultipleCtrl);
        if (saleText) saleText->SetText(Format("Reward X\uFE0F {0}", cf_const::storeMultiple + 1));
    }
}

void StoreItem::InitCountdown() {
    if (!cdObj) return;
    // Without a gift there is no end time, and without a label nothing to write it to, so the
    // whole clock block is hidden.
    if (!cdTex || !giftCfg) {
        cdObj->SetActive(false);
        return;
    }
    const auto data = DB::GiftStalls->GetGiftDataById(giftCfg->id);
    if (!data) return;
    // Init may run many times, and without this each refresh would leave another timer writing to
    // the same label.
    tw.Kill();
    tw = gifts::GiftDataMgr::CDTimer(*cdTex, data->timer, {this, [this] { refreshCallback(); }});
}

void StoreItem::Destroyed() {
    // The timer writes to this widget's label and calls back into it, so it has to end with the
    // widget.
    tw.Kill();
}

void StoreItem::Buy() {
    // The waiting screen goes up before the purchase starts. It is closed here only when the start
    // is refused; after an accepted start this method leaves it open.
    SceneMgr::OpenWaiting(30.0f, 0.0f);
    auto& stores = Global::pStores();
    // Set before the purchase begins, so that IsInStore already answers for this purchase, and
    // written for both cases so that an earlier multiplied purchase leaves no mark on a normal
    // one.
    stores.storeMultipleCtrl.buyPlace = isCanMultipleCtrl ? BuyPlace::Store : BuyPlace::BuyProp;
    const std::string productId = StoresMgr::ProductId(cfg.id);
    // Taken once, so that the click and buy events of one purchase report the same state.
    const char* state = isCanMultipleCtrl ? "Doubled" : "Normal";
    LogEvent::I()
        .Track("Shoping_Commodity_Click")
        .Add("Commodity_ID", productId)
        .Add("Commodity_State", state)
        .IsNew()
        .Send();
    if (!IAPManager::I().Buy(cfg)) {
        SceneMgr::CloseWaiting();
        return;
    }
    // The click event counts each press, this one only the presses whose purchase was accepted for
    // processing. It does not mean that the purchase succeeded.
    LogEvent::I()
        .Track("Shoping_Commodity_Buy")
        .Add("Commodity_ID", productId)
        .Add("Commodity_State", state)
        .IsNew()
        .Send();
    if (static_cast<GiftType>(cfg.gType) == GiftType::Ads) LogEvent::Ads_NoAdsOpen("Shop");
}

void StoreDialog::Declare(Declaration<StoreDialog>& declare) {
    declare.Field("pStorePropGiftItems", &StoreDialog::pStorePropGiftItems);
    declare.Field("bigTemplate", &StoreDialog::bigTemplate);
    declare.Field("smallTemplate", &StoreDialog::smallTemplate);
    declare.Field("spBigIcon", &StoreDialog::spBigIcon);
    declare.Field("spSmallIcon", &StoreDialog::spSmallIcon);
    declare.Field("adsStoreItem", &StoreDialog::adsStoreItem);
    declare.Field("btnResumePurchase", &StoreDialog::btnResumePurchase);
    declare.Field("tfMoreBtn", &StoreDialog::tfMoreBtn);
    declare.Field("objCardBoxRootNode", &StoreDialog::objCardBoxRootNode);
    declare.Field("scroll", &StoreDialog::scroll);
    declare.Field("passNode", &StoreDialog::passNode);
    declare.Field("fitPanel", &StoreDialog::fitPanel);
    declare.Field("shortPassItem", &StoreDialog::shortPassItem);
    declare.Field("vipMultiple", &StoreDialog::vipMultiple);
    declare.Handler("ClickClose", &StoreDialog::ClickClose);
    declare.Handler("ClickMoreItem", &StoreDialog::ClickMoreItem);
    declare.Handler("ClickBtnResumePurchase", &StoreDialog::ClickBtnResumePurchase);
}

void StoreDialog::Created() {
    // Everything optional starts hidden, and _layout passes over inactive nodes, so the two
    // templates take no room in the list; their clones are switched on in InitItem_.
    if (btnResumePurchase) btnResumePurchase->SetActive(false);
    if (adsStoreItem) adsStoreItem->GetNode().SetActive(false);
    if (objCardBoxRootNode) objCardBoxRootNode->SetActive(false);
    if (bigTemplate) bigTemplate->GetNode().SetActive(false);
    if (smallTemplate) smallTemplate->GetNode().SetActive(false);
    // The search begins at this node and climbs, stopping at the first DialogShow. ClickClose
    // passes the close on to it.
    for (Node* node = &GetNode(); node != nullptr && !_pDialog; node = node->Parent())
        _pDialog = node->GetComponent<DialogShow>();
    // Events can arrive from here on, before Start has built the page; _refresh returns early
    // until then.
    DispatcherMgr::On("BuySuccessCallBack", Callback<GiftType>(this, &StoreDialog::_buySucc));
    DispatcherMgr::On("IAPInitFinishedCallBack", Callback<>(this, &StoreDialog::_refresh));
}

void StoreDialog::Destroyed() {
    // Name, object and method have to match those registered in Created, or the bus would keep a
    // callback to a destroyed dialog.
    DispatcherMgr::Off("BuySuccessCallBack", Callback<GiftType>(this, &StoreDialog::_buySucc));
    DispatcherMgr::Off("IAPInitFinishedCallBack", Callback<>(this, &StoreDialog::_refresh));
}

std::vector<cfbt_Stores> StoreDialog::FirstPageSmall(const std::vector<cfbt_Stores>& small,
                                                     const std::vector<float>& gifts) {
    std::vector<cfbt_Stores> picked;
    const auto lastAtMost = [&small](float usd) {
        // Stays -1 when even the cheapest pack costs more than the gift. The last match wins,
        // which is the nearest price below only if the list runs from cheap to dear.
        int found = -1;
        for (std::size_t i = 0; i < small.size(); ++i) {
            if (small[i].usd <= usd) found = static_cast<int>(i);
        }
        return found;
    };
    const int size = static_cast<int>(small.size());
    const auto pair = [&](int i) {
        // Both ends are clamped so that i and i + 1 are valid rows. Of three packs, -1 becomes 0
        // and 2 becomes 1. A list of one pack ends at -1 and an empty list fails the size test, so
        // neither adds anything.
        if (i < 0) i = 0;
        if (i == size - 1) i = size - 2;
        if (i < 0 || i + 1 >= size) return;
        picked.push_back(small[static_cast<std::size_t>(i) + 1]);
        picked.push_back(small[static_cast<std::size_t>(i)]);
    };
    if (gifts.empty()) {
        for (const char* name : {"BUCKET OF GOLDS", "FISTFUL OF GOLDS"}) {
            const auto found = std::find_if(small.begin(), small.end(),
                                            [name](const cfbt_Stores& row) { return row.name == name; });
            // A name that the catalogue lacks is skipped, so the page may open with one coin pack
            // or none.
            if (found != small.end()) picked.push_back(*found);
        }
    } else if (gifts.size() == 1) {
        pair(lastAtMost(gifts[0]));
    } else if (gifts.size() == 2) {
        const int a = lastAtMost(gifts[0]);
        const int b = lastAtMost(gifts[1]);
        // Two gifts that point at different packs bring exactly those two, so indices 0 and 2 give
        // pack 2 and then pack 0. If they meet at one pack, or one is cheaper than all packs, a
        // neighbouring pair is built from the first gift instead.
        if (a != b && a >= 0 && b >= 0) {
            picked.push_back(small[static_cast<std::size_t>(std::max(a, b))]);
            picked.push_back(small[static_cast<std::size_t>(std::min(a, b))]);
        } else {
            pair(a);
        }
    }
    return picked;
}

void StoreDialog::Start() {
    LogEvent::I().Track("Shoping_Open").Add("OpenType", "Icon").CommonAttr(true).Send();
    // The home screen's single gift packs take the top slots; big packs fill the slots they leave,
    // and the two coin packs follow the gift packs' prices.
    Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : &GetNode();
    for (const auto& slot : pStorePropGiftItems) {
        if (!slot) continue;
        if (slot->GetNode().Parent() != content) slot->GetNode().SetParent(*content, Keep::LocalPose);
        // Moving each slot to the end in turn leaves the slots in list order, and the later calls
        // of this kind place the pass and the offers after them.
        slot->GetNode().SetAsLastSibling();
    }
    if (passNode) passNode->SetAsLastSibling();
    _refreshPass();
    std::vector<cfbt_Stores> shownGifts;
    // Has to come before the packs are chosen: the number of rows collected sets how many big
    // packs fit, and their prices steer the small ones.
    _refreshPropGiftItems(&shownGifts);
    std::vector<float> gifts;
    gifts.reserve(shownGifts.size());
    for (const auto& row : shownGifts) gifts.push_back(row.usd);
    _cfgs.clear();
    const auto big = StoresMgr::GetCfgs(BuySpotType::Stores, GiftType::Big);
    // The inner minimum keeps the unsigned subtraction from wrapping. Three slots with two gifts
    // leave room for one big pack.
    const std::size_t free =
        pStorePropGiftItems.size() - std::min(pStorePropGiftItems.size(), shownGifts.size());
    const std::size_t bigCount = std::min(free, big.size());
    _cfgs.insert(_cfgs.end(), big.begin(), big.begin() + static_cast<std::ptrdiff_t>(bigCount));
    const auto small = FirstPageSmall(StoresMgr::GetCfgs(BuySpotType::Stores, GiftType::Small), gifts);
    _cfgs.insert(_cfgs.end(), small.begin(), small.end());
    InitItem_();
    _refreshItems();
    // InitItem_ has appended its clones by now, so the button has to be moved behind them again,
    // and the short pass is put ahead of everything.
    if (tfMoreBtn) tfMoreBtn->SetAsLastSibling();
    if (shortPassItem) shortPassItem->GetNode().SetAsFirstSibling();
    _refreshShortPass();
    // From here _refresh does its work. It updates the widgets chosen above but does not choose
    // again, so a gift that ends later leaves its slot empty on this page.
    _started = true;
    _layout();
}

// Turns each row of _cfgs into one widget in _items. Rows without a widget are erased on the way,
// so that _refreshItems can pair the two lists by index; _items has to be empty on entry for that
// to hold.
void StoreDialog::InitItem_() {
    Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : &GetNode();
    std::size_t bigIcon = 0;
    for (auto it = _cfgs.begin(); it != _cfgs.end();) {
        const auto type = static_cast<GiftType>(it->gType);
        StoreItem* item = nullptr;
        if (type == GiftType::Big && bigTemplate) {
            item = Clone(bigTemplate->GetNode(), *content).GetComponent<StoreItem>();
            // A picture is used up only by a big pack that was created. Packs beyond the list keep
            // the template's own picture.
            if (item != nullptr && bigIcon < spBigIcon.size()) item->LoadItemIcon(spBigIcon[bigIcon++]);
        } else if ((type == GiftType::Small || IsPropPack(type)) && smallTemplate) {
            item = Clone(smallTemplate->GetNode(), *content).GetComponent<StoreItem>();
        } else if (type == GiftType::Ads && adsStoreItem && !Global::pStores().AdFree()) {
            // Ad removal uses the one widget already in the scene, not a clone, and that is why
            // ClickMoreItem must not destroy it.
            item = adsStoreItem.Get();
        }
        if (item == nullptr) {
            // A row with no widget leaves the list, so that each widget keeps its own row.
            it = _cfgs.erase(it);
            continue;
        }
        // Named by the row, so that each offer can be told from the others.
        if (item != adsStoreItem.Get()) item->GetNode().SetName(Format("Offer{0}", it->index));
        item->GetNode().SetActive(true);
        // Appending row by row makes the order of _cfgs the order on screen.
        item->GetNode().SetAsLastSibling();
        item->refreshCallback = Callback<>(this, &StoreDialog::_refresh);
        _items.emplace_back(item);
        ++it;
    }
}

void StoreDialog::_refreshItems() {
    for (std::size_t k = 0; k < _cfgs.size() && k < _items.size(); ++k) {
        StoreItem* item = _items[k].Get();
        // The reference may have gone empty because its node was destroyed; the index still
        // advances, so the rows after it keep their widgets.
        if (item == nullptr) continue;
        const cfbt_Stores& row = _cfgs[k];
        const auto type = static_cast<GiftType>(row.gType);
        if (IsPropPack(type)) {
            item->LoadItemIcon(Format("Props/prop{0}", row.gType));
            item->Init(row, nullptr, vipMultiple);
        } else if (type == GiftType::Ads) {
            // Bought ad removal leaves the open store.
            const bool adFree = Global::pStores().AdFree();
            item->GetNode().SetActive(!adFree);
            if (!adFree) item->Init(row, nullptr, vipMultiple);
        } else if (type == GiftType::Small) {
            // With no picture found, the one already shown stays.
            if (const std::string icon = SmallIcon(row); !icon.empty()) item->LoadItemIcon(icon);
            item->Init(row, nullptr, vipMultiple);
        } else if (type == GiftType::Big) {
            item->Init(row, nullptr, vipMultiple);
        }
    }
}

std::string StoreDialog::SmallIcon(const cfbt_Stores& row) const {
    if (spSmallIcon.empty()) return {};
    // The rank is taken in the full list of small packs, not in _cfgs, so a pack has the same
    // picture on the first page and in the full catalogue.
    const auto small = StoresMgr::GetCfgs(BuySpotType::Stores, GiftType::Small);
    const auto found = std::ranges::find(small, row.index, &cfbt_Stores::index);
    if (found == small.end()) return {};
    // Packs beyond the pictures keep the biggest one.
    const auto rank = static_cast<std::size_t>(found - small.begin());
    // With three pictures, rank 1 gives picture 1 and rank 5 gives picture 2. The list is known
    // not to be empty here, so size - 1 cannot wrap.
    return spSmallIcon[std::min(rank, spSmallIcon.size() - 1)];
}

void StoreDialog::_refreshShortPass() {
    StoreItem* item = shortPassItem.Get();
    if (item == nullptr) return;
    const auto& pass = passes::ShortBattlePassMgr::I();
    const auto rows = StoresMgr::GetCfgs(BuySpotType::ShortBattlePass, GiftType::ShortBattlePass);
    // Shown only while the pass is open, not yet bought and present in the catalogue; the last
    // condition is also what makes rows.front() valid below.
    const bool shown =
        pass.JudgeOpen() && !pass.JudgeHasState(passes::ShortPassState::CostSuccess) && !rows.empty();
    item->GetNode().SetActive(shown);
    if (shown) item->Init(rows.front(), nullptr, 0.0f);
}

void StoreDialog::_refresh() {
    if (!_started) return;
    _refreshShortPass();
    _refreshItems();
    _refreshPropGiftItems(nullptr);
    _refreshPass();
    // Comes last, because the steps before it switch nodes on and off and the rows are built from
    // the active ones.
    _layout();
}

void StoreDialog::_refreshPass() {
    if (!passNode) return;
    const auto& pass = passes::RoyalPassActivityMgr::I();
    const bool shown =
        pass.JudgeOpen() &&
        !pass.JudgeHasState(passes::RoyalPassActivityMgr::RoyalPass_ActivityState::PaidSuccess);
    passNode->SetActive(shown);
    if (!shown) return;
    // Counting down works whether a destroyed child leaves the list at once or later. The pass
    // entry is rebuilt at each refresh, so leaving the old one would show it twice.
    for (int index = passNode->ChildCount(); index-- > 0;) passNode->Child(index).Destroy();
    const std::string path = passes::RoyalPassActivityMgr::TemplatePath("RoyalPassActivityStoreItem");
    if (auto* item = LoadMgr::LoadRes<passes::RoyalPassActivityStoreItem>(path, *passNode)) item->Init();
}

// Puts the gifts with a single store row into the fixed slots, slot k taking gift k. Start passes
// a collection to learn which rows are shown; _refresh passes null and only updates the slots.
void StoreDialog::_refreshPropGiftItems(std::vector<cfbt_Stores>* collection) {
    std::vector<cfbt_Gift> singles;
    for (const cfbt_Gift& gift : gifts::GiftDataMgr::ins().buttonShowGifts) {
        // A comma means that the gift names several store rows, and one slot can show just one.
        if (gift.storeIndex.find(',') == std::string::npos) singles.push_back(gift);
    }
    // Walks from the last slot to the first, so the collected rows are in reverse: with two gifts,
    // the first price that FirstPageSmall sees belongs to the second slot.
    for (std::size_t k = pStorePropGiftItems.size(); k-- > 0;) {
        StoreItem* slot = pStorePropGiftItems[k].Get();
        if (slot == nullptr) continue;
        const auto row = k < singles.size() ? gifts::GiftDataMgr::GetStoreCfg(singles[k]) : std::nullopt;
        // A slot past the gifts, or whose gift has no store row, is hidden, and later gifts do not
        // move up into it.
        slot->GetNode().SetActive(row.has_value());
        if (!row) continue;
        if (collection != nullptr) collection->push_back(*row);
        slot->Init(*row, &singles[k], vipMultiple);
    }
}

void StoreDialog::_layout() {
    if (!scroll || scroll->Content() == nullptr) return;
    // Offers flow in rows: a wide one has a row of its own, small cards share one, three at most,
    // while they fit across, and each row is centred. The buttons stand alone.
    Node& content = scroll->Content()->GetNode();
    const float width = scroll->Content()->Size().x;
    std::vector<UiRect*> row;
    float rowWidth = 0.0f;
    // Positions are measured from the top edge, so y falls below zero as rows are added.
    float y = -kPadding;
    // Cards join a row at the small card's own width, whatever an earlier layout made of them.
    const UiRect* cardRect = smallTemplate ? smallTemplate->GetNode().GetComponent<UiRect>() : nullptr;
    const float cardWidth = cardRect != nullptr ? cardRect->SizeDelta().x : 0.0f;
    const auto placeRow = [&] {
        // A short row of cards (the first page's two coin packs) reads from the cheapest and
        // shares its width out between them, so that it leaves no hole; full rows keep the
        // catalogue's order.
        if (row.size() > 1 && row.size() < kRowOffers &&
            row.front()->GetNode().GetComponent<StoreItem>() != nullptr && cardWidth > 0.0f &&
            row.front()->SizeDelta().x < width / 2.0f + 1.0f) {
            std::ranges::stable_sort(row, {}, [](UiRect* rect) {
                const StoreItem* item = rect->GetNode().GetComponent<StoreItem>();
                return item != nullptr ? item->cfg.usd : 0.0f;
            });
            const float count = static_cast<float>(row.size());
            // The smaller of an equal share and the widest allowed card. In a list 1000 wide with
            // cards of 300, two cards could have 492 each but are held to 480, so the row is 976
            // wide and their centres stand at -248 and 248.
            const float shared =
                std::min((width - kSpacing * (count - 1.0f)) / count, cardWidth * kWidestCard);
            for (UiRect* rect : row) rect->SetSizeDelta({shared, rect->SizeDelta().y});
            rowWidth = shared * count + kSpacing * (count - 1.0f);
        }
        float x = -rowWidth / 2.0f;
        float height = 0.0f;
        for (UiRect* rect : row) {
            const Vec2 size = rect->SizeDelta();
            // Anchors and pivot are set before the position, which is measured from them: the
            // middle of the list's top edge to the middle of the card's.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({x + size.x / 2.0f, y});
            x += size.x + kSpacing;
            // The tallest card sets the row's height, and shorter ones hang from the same top
            // line.
            height = std::max(height, size.y);
        }
        if (!row.empty()) y -= height + kSpacing;
        row.clear();
        rowWidth = 0.0f;
    };
    for (int index = 0; index < content.ChildCount(); ++index) {
        Node* child = &content.Child(index);
        if (!child->IsActiveSelf()) continue;
        auto* rect = child->GetComponent<UiRect>();
        if (rect == nullptr) continue;
        const bool offer = child->GetComponent<StoreItem>() != nullptr;
        if (offer && cardWidth > 0.0f && rect->SizeDelta().x < width / 2.0f + 1.0f)
            rect->SetSizeDelta({cardWidth, rect->SizeDelta().y});
        // Widths can be compared exactly because narrow offers were just set to the same
        // cardWidth. Both neighbours must be offers, so a button or the pass closes the row before
        // it and starts its own.
        const bool joins = !row.empty() && offer &&
                           row.front()->GetNode().GetComponent<StoreItem>() != nullptr &&
                           row.front()->SizeDelta().x == rect->SizeDelta().x && row.size() < kRowOffers &&
                           rowWidth + kSpacing + rect->SizeDelta().x <= width;
        if (!row.empty() && !joins) placeRow();
        rowWidth = row.empty() ? rect->SizeDelta().x : rowWidth + kSpacing + rect->SizeDelta().x;
        row.push_back(rect);
    }
    // The loop places a row only when the next child does not fit, so the last one is still
    // waiting here.
    placeRow();
    // The last row added a gap with nothing below it, which is taken off again. One row of 200
    // leaves y at -246, and 246 + 30 - 16 gives 260: the row and a padding of 30 on either side.
    scroll->SetContentLength(-y + kPadding - kSpacing);
    FitPanel(-y + kPadding - kSpacing);
}

// Shrinks the panel when the offers are shorter than the view and lets it grow back when they are
// not. Uses scroll unchecked, so the caller has to make sure it exists, as _layout does.
void StoreDialog::FitPanel(float contentLength) {
    UiRect* panel = fitPanel.Get();
    auto* view = scroll->GetNode().GetComponent<UiRect>();
    if (panel == nullptr || view == nullptr) return;
    // Recorded on the first call, before any change, since the panel's size is overwritten below.
    if (_fullHeight <= 0.0f) _fullHeight = panel->SizeDelta().y;
    // The view's height with the panel at its full height: the panel's change passes on to it.
    const float fullView = view->Size().y + (_fullHeight - panel->SizeDelta().y);
    // With a full panel of 1000, a view of 800 and offers of 500, the spare 300 brings the panel
    // to 700. On the next call the view has 500, and 500 + 300 gives 800 again, so repeated calls
    // do not shrink it further. Longer offers leave no spare and the list scrolls.
    const float spare = std::max(0.0f, fullView - contentLength);
    panel->SetSizeDelta({panel->SizeDelta().x, _fullHeight - spare});
}

void StoreDialog::ClickMoreItem() {
    for (auto& item : _items) {
        if (StoreItem* widget = item.Get(); widget != nullptr && widget != adsStoreItem.Get()) {
            // Out of the layout at once; it goes at the frame's end.
            widget->GetNode().SetActive(false);
            widget->GetNode().Destroy();
        }
    }
    // InitItem_ only appends, so old entries left here would shift every widget against its row.
    _items.clear();
    if (tfMoreBtn) {
        tfMoreBtn->SetActive(false);
        tfMoreBtn->Destroy();
        // The button is used once. Later code tests this reference before touching the node.
        tfMoreBtn = nullptr;
    }
    // Moved to the end before InitItem_ appends the offers, which puts the card boxes ahead of
    // them.
    if (objCardBoxRootNode) objCardBoxRootNode->SetAsLastSibling();
    _cfgs = StoresMgr::GetCfgs(BuySpotType::Stores);
    const auto props = StoresMgr::GetCfgs(BuySpotType::BuyProp);
    _cfgs.insert(_cfgs.end(), props.begin(), props.end());
    InitItem_();
    // Sets the group's height, so it has to run before _refresh lays out the page.
    _refreshCardBoxItems();
    _refresh();
    if (btnResumePurchase) btnResumePurchase->SetAsLastSibling();
}

void StoreDialog::_refreshCardBoxItems() {
    if (!objCardBoxRootNode) return;
    const IntGrid& rows = cf_const::shopCardBoxQuality;
    // A coin box bought while the album is switched off would take the coins and give nothing.
    const bool shown =
        !rows.empty() && !cf_const::cardSystemClose && DB::User->Maxlv >= cf_const::cardSystemUnlockLevel;
    objCardBoxRootNode->SetActive(shown);
    if (!shown) return;
    float height = 0.0f;
    std::size_t k = 0;
    for (cards::StoreCardBoxItem* item :
         objCardBoxRootNode->GetComponentsInChildren<cards::StoreCardBoxItem>(Inactive::Include)) {
        // An entry needs its three numbers. An incomplete one hides its widget but still uses up
        // the place, so the entries after it stay with their own widgets.
        const bool used = k < rows.size() && rows[k].size() >= 3;
        item->GetNode().SetActive(used);
        if (used) {
            item->InitData(rows[k][0], rows[k][1], rows[k][2]);
            if (const auto* rect = item->GetNode().GetComponent<UiRect>())
                height += rect->SizeDelta().y + kSpacing;
        }
        ++k;
    }
    // The group is as tall as the rows it shows, so that the offers after it close up.
    if (auto* rect = objCardBoxRootNode->GetComponent<UiRect>())
        rect->SetSizeDelta({rect->SizeDelta().x, std::max(0.0f, height - kSpacing)});
}

void StoreDialog::_buySucc(GiftType type) {
    switch (type) {
        case GiftType::Big:
        case GiftType::Small:
        case GiftType::Ads:
        case GiftType::GiftPop:
        case GiftType::PropHint:
        case GiftType::PropFreeze:
        case GiftType::PropMagnet:
        case GiftType::PropBack:
        case GiftType::PropRefresh:
        case GiftType::PropEnergyTime: _refresh(); break;
        case GiftType::BattleToken:
            // The refresh is handed to the rewards dialog as its callback and is not called here,
            // unlike in the short pass case below, which also refreshes at once.
            passes::RoyalPassActivityMgr::I().ShowBuySuccessRewardsDialog({this, &StoreDialog::_refresh});
            passes::LogPassStep("Tovlar_Pass_Callback", DB::RoyalPassActivity->CurGrade.Get(), "Shop");
            break;
        case GiftType::ShortBattlePass:
            passes::ShortBattlePassMgr::I().ShowBuySuccessRewardsDialog({this, &StoreDialog::_refresh});
            LogEvent::I()
                .Track("Little_Tovlar_Pass_Callback")
                .Add("GradeNum", DB::ShortBattlePass->Data.Get().Grade)
                .Add("Type", "Shop")
                .CommonAttr(true)
                .Send();
            _refresh();
            break;
        default: break;
    }
}

void StoreDialog::ClickClose() {
    // Does nothing if Created found no dialog around this node.
    if (auto* dialog = _pDialog.Get()) dialog->ClickClose();
}

void StoreDialog::ClickBtnResumePurchase() {
    // Checked before the waiting screen opens, so this way out has nothing to close.
    if (!IAPManager::I().isInitialized()) {
        Global::CreateMsgBoxDialog("Language54");
        return;
    }
    SceneMgr::OpenWaiting(30.0f, 0.0f);
    // The callback captures nothing, so it can still run after this dialog has been destroyed.
    IAPManager::I().Restore([] { SceneMgr::CloseWaiting(); });
}

}  // namespace zindora::store
