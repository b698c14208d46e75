/*
 * Runs the dialog of a multi-item pack from its opening to its removal. The dialog fills its rows
 * from the pack's store indexes, and a row works out its state from the saved purchase records. A
 * purchase doesn't change the row that was pressed: the bought message comes back to the dialog,
 * which closes on a complete pack or fills the rows again. A press on a locked row opens a tip and
 * places its note by the button. The timer, the close button and the last purchase all end in the
 * same Close.
 */
#include "game/gifts/gift_prop_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/grid_layout_center.h"
#include "framework/ui/m_button.h"
#include "game/gifts/gift_buttons_box.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/gifts/gift_pop.h"
#include "game/rewards/global_rewards.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::gifts {
namespace {

// The rows are filled again on this message, because a row reads its price text only while it is
// being filled.
constexpr std::string_view kPricesArrived = "IAPInitFinishedCallBack";
constexpr std::string_view kBought = "BuySuccessCallBack";
/// The offer kinds whose purchase may concern a multi-item pack: the gift packs and the prop packs.
using store::GiftType;
// A purchase of a kind outside this list leaves the dialog untouched.
constexpr GiftType kPackKinds[] = {GiftType::GiftPop,       GiftType::PropHint, GiftType::PropFreeze,
                                   GiftType::PropMagnet,    GiftType::PropBack, GiftType::PropRefresh,
                                   GiftType::PropEnergyTime};
/// The reward cells of an item row stand in one line, four at most.
constexpr int kRowColumns = 4;
/// How far below its button a locked item's tip stands, how far it keeps from the screen's edges,
/// and how far inside the dialog's edges it stays, clear of the thick frame.
constexpr float kTipDrop = 60.0f;
constexpr float kTipMargin = 12.0f;
constexpr float kTipInsideFrame = 30.0f;

/// Where a node's rectangle centre stands on its canvas.
Vec2 OnCanvas(Node& node) {
    // The result is the zero vector when the node has no canvas or no rectangle. Callers subtract
    // two results to get one node's place relative to another, so both nodes have to share a
    // canvas space.
    const UiCanvas* canvas = UiCanvas::Of(node);
    auto* rect = node.GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {};
    return UiCanvas::Apply(canvas->ToCanvas(node), rect->LocalRect().Center());
}

}  // namespace

ZINDORA_COMPONENT(GiftPropDialogItem);
ZINDORA_COMPONENT(GiftPropDialog);
ZINDORA_COMPONENT(GiftTipsDialog);

void GiftPropDialogItem::Declare(Declaration<GiftPropDialogItem>& declare) {
    declare.Field("ImageMore", &GiftPropDialogItem::ImageMore);
    declare.Field("ImageLock", &GiftPropDialogItem::ImageLock);
    declare.Field("ImageBuy", &GiftPropDialogItem::ImageBuy);
    declare.Field("priceTxt", &GiftPropDialogItem::priceTxt);
    declare.Field("cellItem", &GiftPropDialogItem::cellItem);
    declare.Field("tfItemsRoot", &GiftPropDialogItem::tfItemsRoot);
    declare.Field("BtnBuy", &GiftPropDialogItem::BtnBuy);
    declare.Handler("Buy", &GiftPropDialogItem::Buy);
}

// An unlock-all pack is judged by the store indexes bought and ignores the position; a step pack
// is judged by the position and ignores the index. Neither way can give an item that is both
// locked and bought.
GiftPropDialogItem::Status GiftPropDialogItem::StatusOf(const cfbt_Gift& cfg, int stroreIndex, int position) {
    player::GiftStalls& stalls = *DB::GiftStalls;
    if (cfg.isUnlockAll) {
        const std::vector<int> indexes = stalls.GetGiftBuyData(cfg.id);
        return {false, std::find(indexes.begin(), indexes.end(), stroreIndex) != indexes.end()};
    }
    // The record is a count of steps done. With 1 step done, position 0 is bought, position 1 is
    // on sale and position 2 is locked.
    const int steps = stalls.GetGiftUnlockData(cfg.id);
    return {position > steps, position < steps};
}

// Runs again on the same row after purchases and price messages, so it has to clear the earlier
// cells before it adds new ones. The position is the item's zero-based place in the pack, which
// the step count is compared with.
void GiftPropDialogItem::Init(const cfbt_Gift& cfg, int stroreIndex, int position) {
    giftCfg = cfg;
    _position = position;
    storeCfg = GiftDataMgr::GetStoreCfgByIndex(stroreIndex).value_or(cfbt_Stores{});
    // The template cell stays hidden as the source of the clones, which is why each clone is
    // switched on below.
    if (cellItem) cellItem->GetNode().SetActive(false);
    if (priceTxt) priceTxt->SetText(storeCfg.price.empty() ? Format("${0}", storeCfg.usd) : storeCfg.price);
    if (tfItemsRoot && cellItem) {
        auto* grid = tfItemsRoot->GetComponent<GridLayoutCenter>();
        if (grid != nullptr) {
            grid->Clear();
        } else {
            for (int i = 0; i < tfItemsRoot->ChildCount(); ++i) {
                Node& child = tfItemsRoot->Child(i);
                // The template cell must survive this clearing, since the next clones are made
                // from it.
                if (&child != &cellItem->GetNode()) child.Destroy();
            }
        }
        for (const auto& row : Global::ParseRewards(storeCfg.item)) {
            Node& line = Clone(cellItem->GetNode(), *tfItemsRoot);
            line.SetActive(true);
            line.GetComponent<GiftPopItem>()->Init(row[0], row[1]);
            if (grid != nullptr) grid->AddItem(line);
        }
        if (grid != nullptr) grid->SetWidth(kRowColumns);
    }
    UpdateStatus();
}

// Needs storeCfg and _position, so Init calls it last. A locked item keeps its buy button, because
// pressing that button is what opens the tip; a bought one loses it.
void GiftPropDialogItem::UpdateStatus() {
    const Status status = StatusOf(giftCfg, storeCfg.index, _position);
    bIsUnlock = !status.locked;
    if (ImageLock) ImageLock->SetActive(status.locked);
    if (ImageBuy) ImageBuy->SetActive(status.bought);
    if (BtnBuy) BtnBuy->GetNode().SetActive(!status.bought);
}

// Goes by the lock state of the last UpdateStatus and doesn't read the records again.
void GiftPropDialogItem::Buy(MButton& btn) {
    if (!bIsUnlock) {
        Node& tip = SceneMgr::AddTopNode<GiftTipsDialog>(GiftTipsDialog::kTemplate).GetNode();
        if (GiftTipsDialog* tips = tip.GetComponent<GiftTipsDialog>(); tips != nullptr && tips->ImaggeBg) {
            // The note stands in the tip's own space, centred on the tip: the button's place there,
            // moved in as far as it takes to stay whole on the screen.
            auto* rect = tips->ImaggeBg->GetComponent<UiRect>();
            auto* screen = tip.GetComponent<UiRect>();
            if (rect != nullptr && screen != nullptr) {
                // These are the furthest places the note's centre may take. A note 400 wide on a
                // screen 1080 wide gives (400 - 1080) / 2 + 12 = -328, so x runs from -328 to 328.
                Vec2 low = (rect->Size() - screen->Size()) / 2.0f + Vec2(kTipMargin, kTipMargin);
                Vec2 high = -low;
                // Within the dialog too, so that the note reads as the dialog's own.
                GiftPropDialog* dialog = GiftPropDialog::ins.Get();
                auto* panel = dialog != nullptr ? dialog->GetNode().GetComponent<UiRect>() : nullptr;
                if (panel != nullptr) {
                    const Vec2 middle = OnCanvas(dialog->GetNode()) - OnCanvas(tip);
                    const Vec2 half =
                        (panel->Size() - rect->Size()) / 2.0f - Vec2(kTipInsideFrame, kTipInsideFrame);
                    // A dialog too small to hold the note inside its frame is ignored, and the
                    // screen's limits stand. With a panel 900 wide, centred on the tip, and a note
                    // 400 wide, half.x is 220, which narrows x to -220 to 220.
                    if (half.x > 0.0f && half.y > 0.0f) {
                        low = {std::max(low.x, middle.x - half.x), std::max(low.y, middle.y - half.y)};
                        high = {std::min(high.x, middle.x + half.x), std::min(high.y, middle.y + half.y)};
                    }
                }
                const Vec2 at = OnCanvas(btn.GetNode()) - OnCanvas(tip) - Vec2(0.0f, kTipDrop);
                // std::clamp needs its lower bound not to exceed the upper one. A note 1100 wide
                // on a screen 1080 wide gives 22 and -22, and the inner std::max turns that into
                // 22 for both.
                rect->SetAnchoredPosition({std::clamp(at.x, low.x, std::max(low.x, high.x)),
                                           std::clamp(at.y, low.y, std::max(low.y, high.y))});
            }
        }
        return;
    }
    (void)GiftDataMgr::Buy(storeCfg);
}

void GiftPropDialog::Declare(Declaration<GiftPropDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("items", &GiftPropDialog::items);
    declare.Field("textTimer", &GiftPropDialog::textTimer);
    declare.Field("textTitle", &GiftPropDialog::textTitle);
    declare.Field("imageHero", &GiftPropDialog::imageHero);
    declare.Handler("ClickClose", &GiftPropDialog::ClickClose);
}

// The pack is stored after the node is added, and Start depends on it being there. func_close is
// read only at closing, so the caller can set it on the returned dialog.
GiftPropDialog* GiftPropDialog::pop(const cfbt_Gift& cfg, const gift::GiftData& data) {
    auto& dialog = SceneMgr::AddTopNode<GiftPropDialog>(kTemplate);
    ins = dialog;
    dialog.cfg = cfg;
    dialog.data = data;
    return &dialog;
}

void GiftPropDialog::Start() {
    UpdateItems();
    if (imageHero) {
        // Without a picture of its own the pack keeps the template's gift.
        if (const std::string icon = GiftPop::GetGiftIcon(cfg.propIcon); !icon.empty())
            imageHero->SetSprite(icon);
    }
    const bool timed = cfg.continueTime != gift::GiftData::kUnlimited;
    if (textTimer) {
        // The label's parent is switched, so that whatever surrounds the time goes with it for a
        // pack without a limit.
        if (Node* block = textTimer->GetNode().Parent()) block->SetActive(timed);
        if (timed) {
            // Running out of time counts as closing without a purchase. The button box is rebuilt
            // first.
            tw = GiftDataMgr::CDTimer(*textTimer, data.timer,
                                      {this, [this] {
                                           if (GiftButtonsBox* box = GiftButtonsBox::ins.Get())
                                               box->RebuildSlots();
                                           Close(true);
                                       }});
        }
    }
    DispatcherMgr::On(kBought, this, &GiftPropDialog::Bought);
    DispatcherMgr::On(kPricesArrived, this, &GiftPropDialog::UpdateItems);
    // If the countdown's end has already closed the dialog by this point, it must neither open nor
    // be reported as shown.
    if (_closing) return;
    Open_();
    const std::vector<int> indexes = GiftDataMgr::StoreIndexes(cfg);
    const std::optional<cfbt_Stores> first =
        indexes.empty() ? std::nullopt : GiftDataMgr::GetStoreCfgByIndex(indexes.front());
    LogEvent::I()
        .Track("Gift_Show")
        .Add("Commodity_ID", first ? store::StoresMgr::ProductId(first->id) : std::string())
        .CommonAttr(true)
        .Send();
}

// Rows and indexes are matched by place: with 5 rows and 3 indexes, rows 3 and 4 are hidden.
// Indexes beyond the last row are not shown.
void GiftPropDialog::UpdateItems() {
    const std::vector<int> indexes = GiftDataMgr::StoreIndexes(cfg);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GiftPropDialogItem* item = items[i].Get();
        if (item == nullptr) continue;
        const bool used = i < indexes.size();
        item->GetNode().SetActive(used);
        if (used) item->Init(cfg, indexes[i], static_cast<int>(i));
    }
    if (textTitle && !indexes.empty()) {
        if (const std::optional<cfbt_Stores> first = GiftDataMgr::GetStoreCfgByIndex(indexes.front()))
            textTitle->SetText(store::StoresMgr::Title(*first));
    }
}

// Both the completeness check and the refill read the player's records, so the purchase must be
// recorded before this message is sent.
void GiftPropDialog::Bought(store::GiftType giftType) {
    if (std::find(std::begin(kPackKinds), std::end(kPackKinds), giftType) == std::end(kPackKinds)) return;
    if (GiftDataMgr::IsComplete(cfg)) {
        Close(false);
        return;
    }
    UpdateItems();
}

void GiftPropDialog::ClickClose() {
    Close(true);
}

// The first call wins and decides what func_close is told; later ones do nothing. The callback is
// captured as a copy, without the dialog, so it doesn't depend on the dialog still existing when
// it runs.
void GiftPropDialog::Close(bool isNoBuy) {
    if (std::exchange(_closing, true)) return;
    Close_(Unowned([callback = func_close, isNoBuy] { callback(isNoBuy); }));
}

void GiftPropDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kBought, this, &GiftPropDialog::Bought);
    DispatcherMgr::Off(kPricesArrived, this, &GiftPropDialog::UpdateItems);
    // A newer dialog may have taken over ins, and that reference must stay.
    if (ins.Get() == this) ins = {};
    // The countdown's callback uses this dialog, so it must not outlive it.
    tw.Kill();
}

void GiftTipsDialog::Declare(Declaration<GiftTipsDialog>& declare) {
    declare.Field("ImaggeBg", &GiftTipsDialog::ImaggeBg);
    declare.Field("TextTips", &GiftTipsDialog::TextTips);
    declare.Handler("ClickClose", &GiftTipsDialog::ClickClose);
}

void GiftTipsDialog::ClickClose() {
    GetNode().Destroy();
}

}  // namespace zindora::gifts
