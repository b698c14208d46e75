/*
 * Shows one purchase and turns the player's tap into a single call to BillingStandin::Answer. Both
 * buttons go through Finish, and Destroyed covers a sheet that goes away untapped.
 */
#include "standins/billing/billing_sheet.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/scenes/scene_mgr.h"
#include "standins/billing/billing_standin.h"

namespace zindora::standins {

ZINDORA_COMPONENT(BillingSheet);

void BillingSheet::Declare(Declaration<BillingSheet>& declare) {
    declare.Field("textName", &BillingSheet::textName);
    declare.Field("textPrice", &BillingSheet::textPrice);
    declare.Handler("ClickBuy", &BillingSheet::ClickBuy);
    declare.Handler("ClickCancel", &BillingSheet::ClickCancel);
}

BillingSheet& BillingSheet::Open(std::string productId, const std::string& name, const std::string& price) {
    Node* root = SceneMgr::tfSuperRoot.Get();
    // Falls back to the world's own root when no super root exists, so the sheet can still open.
    if (root == nullptr) root = &World::Get().Root();
    Node& node = Instantiate(kTemplate, *root);
    auto* sheet = node.GetComponent<BillingSheet>();
    // Buy catches this, logs it and refuses the purchase.
    if (sheet == nullptr) throw Error("{} has no BillingSheet", kTemplate);
    sheet->_productId = std::move(productId);
    if (sheet->textName) sheet->textName->SetText(name);
    if (sheet->textPrice) sheet->textPrice->SetText(price);
    return *sheet;
}

void BillingSheet::ClickBuy() {
    Finish(true);
}

void BillingSheet::ClickCancel() {
    Finish(false);
}

void BillingSheet::Finish(bool bought) {
    // The flag is set before the node is destroyed, so that Destroyed finds it set and does not
    // add a cancellation to a purchase already answered.
    if (std::exchange(_finished, true)) return;
    GetNode().Destroy();
    BillingStandin::Answer(_productId, bought);
}

void BillingSheet::Destroyed() {
    if (std::exchange(_finished, true)) return;
    BillingStandin::Answer(_productId, false);
}

}  // namespace zindora::standins
