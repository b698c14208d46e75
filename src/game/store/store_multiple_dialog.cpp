/*
 * Shows the promotion's banner and decides when the home screen's queue may raise it. Eject opens
 * the dialog and hands it a callback; both ways of closing pass that callback to Close_, and
 * through it End lets the queue continue.
 */
#include "game/store/store_multiple_dialog.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/scenes/scene_mgr.h"
#include "game/home/scene_main_bottom.h"
#include "game/store/stores_mgr.h"

namespace zindora::store {

ZINDORA_COMPONENT(StoreMultipleDialog);
ZINDORA_COMPONENT(StorePromotionsEntrance);

void StoreMultipleDialog::Declare(Declaration<StoreMultipleDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("saleText", &StoreMultipleDialog::saleText);
    declare.Handler("JumpStore", &StoreMultipleDialog::JumpStore);
    declare.Handler("OnClickClose", &StoreMultipleDialog::OnClickClose);
}

void StoreMultipleDialog::Start() {
    DialogBase::Start();
    // storeMultiple is the extra share on top of the normal goods, so a value of 1 is shown as 2.
    if (saleText) saleText->SetText(Format("Reward X\uFE0F {0}", cf_const::storeMultiple + 1));
}

void StoreMultipleDialog::JumpStore() {
    if (home::SceneMainBottom::instance) home::SceneMainBottom::instance->ClickBtnShop();
    Close_(closeCallback);
}

void StoreMultipleDialog::OnClickClose() {
    Close_(closeCallback);
}

void StorePromotionsEntrance::Declare(Declaration<StorePromotionsEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
}

bool StorePromotionsEntrance::Eject() {
    if (!Global::pStores().storeMultipleCtrl.ActivityIsOpen() ||
        DB::StoreMultipleActivity->IsActivityPushed.Get())
        return false;
    auto& dialog = SceneMgr::AddTopNode<StoreMultipleDialog>(StoreMultipleDialog::kTemplate);
    dialog.closeCallback = Callback<>(this, [this] { End(popups::EjectType::Continue); });
    dialog.Open_();
    // Marked on opening, not on a visit to the shop; ResetData clears it for the next promotion.
    DB::StoreMultipleActivity->IsActivityPushed = true;
    return true;
}

}  // namespace zindora::store
