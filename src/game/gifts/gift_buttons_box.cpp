/*
 * Shows a row of buttons for the gifts on offer and opens the matching dialog on a click.
 * GiftButtonsBox clones one button per gift from a hidden template and rebuilds the row when the
 * account changes, a countdown ends or payment becomes ready. A purchase reaches BuyCallBack,
 * which removes the button of a completed gift. GiftEntrance opens a gift as one step of the popup
 * sequence and reports how it closed. Box and dialogs find each other through their ins
 * references, which may be empty.
 */
#include "game/gifts/gift_buttons_box.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/gifts/gift_pop.h"
#include "game/gifts/gift_prop_dialog.h"
#include "game/store/iap_manager.h"
#include "services/analytics/log_event.h"

namespace zindora::gifts {
namespace {

constexpr std::string_view kAccountChanged = "Update_Account";
/// The returning player's own offer pops up by itself after this many days away.
constexpr int kRecallDays = 3;

}  // namespace

ZINDORA_COMPONENT(GiftButton);
ZINDORA_COMPONENT(GiftButtonsBox);
ZINDORA_COMPONENT(GiftEntrance);

void GiftButton::Declare(Declaration<GiftButton>& declare) {
    declare.Field("timerTxt", &GiftButton::timerTxt);
    declare.Field("openBtn", &GiftButton::openBtn);
    declare.Field("icon", &GiftButton::icon);
    declare.Handler("Click", &GiftButton::Click);
}

// Copies the gift with its player data and store row, using default values where either is
// missing. A gift with several store rows gets GiftIcon_3; otherwise the first button (index 0)
// gets GiftIcon_2 and later ones GiftIcon_1.
void GiftButton::init(const cfbt_Gift& gift, int index) {
    cfg = gift;
    data = DB::GiftStalls->GetGiftDataById(gift.id).value_or(gift::GiftData{});
    storeCfg = GiftDataMgr::GetStoreCfg(gift).value_or(cfbt_Stores{});
    const bool multi = GiftDataMgr::StoreIndexes(gift).size() > 1;
    const std::string name = multi ? std::string("GiftIcon_3") : Format("GiftIcon_{0}", index == 0 ? 2 : 1);
    if (const std::string sprite = GiftPop::GetGiftIcon(name); icon && !sprite.empty())
        icon->SetSprite(sprite);
    if (!timerTxt) return;
    // An unlimited gift has no end to count down to, so the label is hidden and no tween starts.
    if (gift.continueTime == gift::GiftData::kUnlimited) {
        timerTxt->GetNode().SetActive(false);
        return;
    }
    // When the time is up the whole row is rebuilt, which also destroys this button. The box is
    // looked up at that moment, as it may be gone by then.
    tw = GiftDataMgr::CDTimer(*timerTxt, data.timer, {this, [] {
                                                          if (GiftButtonsBox* box = GiftButtonsBox::ins.Get())
                                                              box->RebuildSlots();
                                                      }});
}

// Several store rows open the prop dialog and log their names joined as "a|b"; a single one opens
// the plain popup. The click is logged after the pop call, so an exception there skips the log.
void GiftButton::Click() {
    try {
        const std::vector<int> indexes = GiftDataMgr::StoreIndexes(cfg);
        if (indexes.size() > 1) {
            std::string names;
            for (const int index : indexes) {
                if (!names.empty()) names += "|";
                if (const auto row = GiftDataMgr::GetStoreCfgByIndex(index)) names += row->name;
            }
            (void)GiftPropDialog::pop(cfg, data);
            LogEvent::HomeIconClick(names);
            return;
        }
        (void)GiftPop::pop(cfg, data, storeCfg);
        LogEvent::HomeIconClick(storeCfg.name);
    } catch (const std::exception& error) {
        Logs::Common().Error("gift button: {0}", error.what());
    }
}

// Stops the countdown, which would otherwise go on writing to a label that is going away.
void GiftButton::Destroyed() {
    tw.Kill();
}

void GiftButtonsBox::Declare(Declaration<GiftButtonsBox>& declare) {
    declare.Field("tfContent", &GiftButtonsBox::tfContent);
    declare.Field("cellGift", &GiftButtonsBox::cellGift);
}

// The order matters: the template is hidden and the first row built before the payment callback is
// added, since that one may run immediately.
void GiftButtonsBox::Created() {
    if (cellGift) cellGift->GetNode().SetActive(false);
    ins = *this;
    RebuildSlots();
    DispatcherMgr::On(kAccountChanged, this, &GiftButtonsBox::RebuildSlots);
    // Runs at once when the payment service is ready already.
    store::IAPManager::I().AddInitSucceeded(this, [this] { PaymentReady(); });
}

// GetTriggerMain runs before buttonShowGifts is read, and even when the box lacks its content or
// template. The old buttons go first, inactive ones included, so a repeated call does not double
// the row.
void GiftButtonsBox::RebuildSlots() {
    GiftDataMgr& gifts = GiftDataMgr::ins();
    gifts.GetTriggerMain();
    if (!tfContent || !cellGift) return;
    for (GiftButton* button : tfContent->GetComponentsInChildren<GiftButton>(Inactive::Include)) {
        // The template may sit among the buttons and must survive, as the new ones are cloned from
        // it.
        if (button != cellGift.Get()) button->GetNode().Destroy();
    }
    int index = 0;
    for (const cfbt_Gift& gift : gifts.buttonShowGifts) {
        Node& node = Clone(cellGift->GetNode(), *tfContent);
        node.SetName(Format("Gift{0}", index));
        node.SetActive(true);
        node.GetComponent<GiftButton>()->init(gift, index++);
    }
}

// Does nothing while another dialog or a gift popup is open. With 2 offline days a gift may pop up
// here; with 3 or more this step is left out.
void GiftButtonsBox::PaymentReady() {
    try {
        if (SceneMgr::IsDialogShowing() || GiftPop::ins) return;
        RebuildSlots();
        if (DB::GiftStalls->OfflineDays.Get() < kRecallDays) (void)GiftDataMgr::ins().TryPopGift();
    } catch (const std::exception& error) {
        Logs::Common().Error("gift box: {0}", error.what());
    }
}

// Only store rows of sType 3 are considered. The button must list the bought index and its gift
// must be complete, so a gift with several store rows keeps its button until then. At most one
// button is removed per purchase.
void GiftButtonsBox::BuyCallBack(const cfbt_Stores& storesCfg) {
    if (storesCfg.sType != 3) return;
    GiftButtonsBox* box = ins.Get();
    if (box == nullptr || !box->tfContent) return;
    for (GiftButton* button : box->tfContent->GetComponentsInChildren<GiftButton>()) {
        if (button == box->cellGift.Get()) continue;
        const std::vector<int> indexes = GiftDataMgr::StoreIndexes(button->cfg);
        if (std::find(indexes.begin(), indexes.end(), storesCfg.index) == indexes.end()) continue;
        if (!GiftDataMgr::IsComplete(button->cfg)) continue;
        button->GetNode().Destroy();
        return;
    }
}

void GiftButtonsBox::Destroyed() {
    store::IAPManager::I().RemoveInitSucceeded(this);
    DispatcherMgr::Off(kAccountChanged, this, &GiftButtonsBox::RebuildSlots);
    // A newer box may have taken over ins already, and its reference must not be cleared.
    if (ins.Get() == this) ins = {};
}

void GiftEntrance::Declare(Declaration<GiftEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
}

// TryPopGift opens the dialog first; the close callback is then attached to whichever one is
// there. Closing without a purchase ends the step with Continue, a purchase with Break. False
// means that no callback was attached, so End will not be called from here.
bool GiftEntrance::Eject() {
    if (!GiftDataMgr::ins().TryPopGift()) return false;
    const Callback<bool> end(this, [this](bool isNoBuy) {
        End(isNoBuy ? popups::EjectType::Continue : popups::EjectType::Break);
    });
    if (GiftPop* pop = GiftPop::ins.Get()) {
        pop->func_close = end;
    } else if (GiftPropDialog* dialog = GiftPropDialog::ins.Get()) {
        dialog->func_close = end;
    } else {
        return false;
    }
    return true;
}

}  // namespace zindora::gifts
