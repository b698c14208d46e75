/*
 * Shows one store pack as a card and starts its purchase. Init keeps a copy of the store row,
 * which Buy later hands to the payment service, so Init has to run before the button is of use.
 */
#include "game/home/buy_prop_item.h"

#include "data/player/prop_id.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/count_text.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_rewards.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr float kPurchaseWait = 30.0f;

}  // namespace

ZINDORA_COMPONENT(BuyPropItem);

void BuyPropItem::Declare(Declaration<BuyPropItem>& declare) {
    declare.Field("buyBtn", &BuyPropItem::buyBtn);
    declare.Field("TextNum", &BuyPropItem::TextNum);
    declare.Field("ImageIcon", &BuyPropItem::ImageIcon);
    declare.Field("discountObj", &BuyPropItem::discountObj);
    declare.Field("priceTex", &BuyPropItem::priceTex);
    declare.Handler("Buy", &BuyPropItem::Buy);
}

void BuyPropItem::Init(const cfbt_Stores& row) {
    cfg = row;
    // The card shows only the first reward of the row. A row without rewards falls back to prop 0
    // with a count of 0.
    const IntGrid goods = Global::ParseRewards(row.item);
    const int prop = goods.empty() ? 0 : goods[0][0];
    const int count = goods.empty() ? 0 : goods[0][1];
    // The picture keeps the size of its place on the card: the prop pictures are drawn larger.
    if (ImageIcon) ImageIcon->SetSprite(Format("Props/prop{0}", prop));
    if (discountObj) discountObj->SetActive(row.discount > 0);
    if (TextNum) {
        // Timed energy is counted in hours, so 2 reads "2h", while 2 of another prop reads "x2".
        TextNum->SetText(prop == static_cast<int>(PropID::EnergyTime) ? Format("{0}h", count)
                                                                      : "x" + CountText(count));
    }
    if (priceTex) priceTex->SetText(row.price.empty() ? store::StoresMgr::DollarPrice(row.usd) : row.price);
}

// The waiting screen goes up before the purchase is requested.
void BuyPropItem::Buy() {
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    LogEvent::I()
        .Track("Items_Shop_Click")
        .Add("Commodity_ID", store::StoresMgr::ProductId(cfg.id))
        .CommonAttr(false)
        .Send();
    // Only a purchase that could not start removes the waiting screen here; one that has started
    // leaves it up on return.
    if (!store::IAPManager::I().Buy(cfg)) SceneMgr::CloseWaiting();
}

}  // namespace zindora::home
