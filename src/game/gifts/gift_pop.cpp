/*
 * Shows one gift pack as a dialog and starts its purchase. The static pop puts the dialog up and
 * stores the pack, its record and its store row, from which Start builds the reward grid, icon,
 * price and countdown before it calls Open_. A tap on close, a purchase and the end of the
 * countdown all lead to Close, where _closing lets only the first through and func_close is told
 * whether the player left without buying.
 */
#include "game/gifts/gift_pop.h"

#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/grid_layout_center.h"
#include "framework/ui/m_button.h"
#include "game/festival/festival_mgr.h"
#include "game/gifts/gift_buttons_box.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/rewards/global_rewards.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::gifts {
namespace {

constexpr std::string_view kPricesArrived = "IAPInitFinishedCallBack";
constexpr std::string_view kOrdinary = "Ordinary";

}  // namespace

ZINDORA_COMPONENT(GiftPopItem);
ZINDORA_COMPONENT(GiftPop);

void GiftPopItem::Declare(Declaration<GiftPopItem>& declare) {
    declare.Field("iconIma", &GiftPopItem::iconIma);
    declare.Field("valueTex", &GiftPopItem::valueTex);
}

void GiftPopItem::Init(int propId, int value) {
    const Global::RewardContents contents = Global::GetContents(static_cast<PropID>(propId), value);
    if (iconIma) iconIma->SetSprite(contents.icon);
    if (valueTex) valueTex->SetText(contents.text);
}

void GiftPop::Declare(Declaration<GiftPop>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("cellItem", &GiftPop::cellItem);
    declare.Field("textTitle", &GiftPop::textTitle);
    declare.Field("pGridLayout", &GiftPop::pGridLayout);
    declare.Field("btnClose", &GiftPop::btnClose);
    declare.Field("btnBuy", &GiftPop::btnBuy);
    declare.Field("textTimer", &GiftPop::textTimer);
    declare.Field("textPrice", &GiftPop::textPrice);
    declare.Field("textOldPrice", &GiftPop::textOldPrice);
    declare.Field("tfBg", &GiftPop::tfBg);
    declare.Field("imageIcon", &GiftPop::imageIcon);
    declare.Handler("ClickBuy", &GiftPop::ClickBuy);
    declare.Handler("ClickClose", &GiftPop::ClickClose);
}

GiftPop* GiftPop::pop(const cfbt_Gift& cfg, const gift::GiftData& data, const cfbt_Stores& storeCfg) {
    auto& dialog = SceneMgr::AddTopNode<GiftPop>(std::string(kFolder) + cfg.popTemplate);
    ins = dialog;
    // Start reads these three, so they have to be set before it runs; Created does not use them.
    dialog.cfg = cfg;
    dialog.data = data;
    dialog.storeCfg = storeCfg;
    return &dialog;
}

std::string GiftPop::GetGiftIcon(std::string_view iconPath) {
    const std::string type = festival::FestivalMgr::GetCurrentFestivalType();
    // A festival picture is used only if it loads, otherwise the Ordinary one is tried. An empty
    // result makes Start hide the icon.
    if (type != kOrdinary) {
        std::string themed = Format("Festival/Gift/{0}/{1}", type, iconPath);
        if (LoadMgr::LoadSprite(themed) != nullptr) return themed;
    }
    std::string ordinary = Format("Festival/Gift/Ordinary/{0}", iconPath);
    return LoadMgr::LoadSprite(ordinary) != nullptr ? ordinary : std::string();
}

float GiftPop::GridHeight(int rows) {
    // 0 tells Start to leave the height alone. Two to four rows give 150, five or more give 260.
    if (rows <= 1) return 0.0f;
    return rows < 5 ? 150.0f : 260.0f;
}

void GiftPop::Created() {
    DialogBase::Created();
    if (cellItem) cellItem->GetNode().SetActive(false);
    DispatcherMgr::On(kPricesArrived, this, &GiftPop::RefreshPrice);
}

void GiftPop::Start() {
    if (textTitle) textTitle->SetText(store::StoresMgr::Title(storeCfg));
    const IntGrid rows = Global::ParseRewards(storeCfg.item);
    const int count = static_cast<int>(rows.size());
    if (pGridLayout && cellItem) {
        if (tfBg && GridHeight(count) > 0.0f) {
            if (auto* parent = pGridLayout->GetNode().Parent(); parent != nullptr) {
                if (auto* rect = parent->GetComponent<UiRect>()) rect->SetHeight(GridHeight(count));
            }
        }
        for (const auto& row : rows) {
            // Created switched the template off, so its copy has to be switched on. Each row must
            // hold at least two numbers, the prop id and the amount.
            Node& line = Clone(cellItem->GetNode(), pGridLayout->GetNode());
            line.SetActive(true);
            line.GetComponent<GiftPopItem>()->Init(row[0], row[1]);
            pGridLayout->AddItem(line);
        }
        pGridLayout->SetWidth(4);
    }
    if (imageIcon) {
        const std::string icon = GetGiftIcon(cfg.propIcon);
        imageIcon->GetNode().SetActive(!icon.empty());
        if (!icon.empty()) {
            imageIcon->SetSprite(icon);
            imageIcon->SetNativeSize();
        }
    }
    RefreshPrice();
    const bool timed = cfg.continueTime != gift::GiftData::kUnlimited;
    if (textTimer) {
        Node* block = textTimer->GetNode().Parent();
        if (block != nullptr) block->SetActive(timed);
        // The offer may have run out before the pop-up came up: it closes before it ever opens.
        if (timed) {
            // For an offer already over, CDTimer runs this callback inside the call, so _closing
            // is set by the time it returns.
            tw = GiftDataMgr::CDTimer(*textTimer, data.timer,
                                      {this, [this] {
                                           if (GiftButtonsBox* box = GiftButtonsBox::ins.Get())
                                               box->RebuildSlots();
                                           Close(true);
                                       }});
        }
    }
    // Without this return an expired pack would still open and report Gift_Show.
    if (_closing) return;
    Open_();
    LogEvent::I()
        .Track("Gift_Show")
        .Add("Commodity_ID", store::StoresMgr::ProductId(storeCfg.id))
        .CommonAttr(true)
        .Send();
}

void GiftPop::RefreshPrice() {
    const bool known = !storeCfg.price.empty();
    // Without a price the button stays off, and usd is shown behind a dollar sign instead.
    if (btnBuy) btnBuy->SetInteractable(known);
    if (textPrice) textPrice->SetText(known ? storeCfg.price : Format("${0}", storeCfg.usd));
    if (!textOldPrice) return;
    Node* block = textOldPrice->GetNode().Parent();
    // The old price is worked out from the current one, so it needs a known price as well as a
    // discount: "$4.99" with discount 2 shows "$9.98".
    const bool old = known && storeCfg.discount != 0;
    if (block != nullptr) block->SetActive(old);
    if (old)
        textOldPrice->SetText(
            GiftDataMgr::MoneyStrSale(storeCfg.price, static_cast<float>(storeCfg.discount)));
}

void GiftPop::ClickBuy() {
    if (_closing) return;
    // Copied because the dialog may be gone once it closes, and Buy runs after that. The test
    // above keeps a second tap from starting a second purchase.
    const cfbt_Stores row = storeCfg;
    Close(false);
    (void)GiftDataMgr::Buy(row);
}

void GiftPop::ClickClose() {
    Close(true);
}

void GiftPop::Close(bool isNoBuy) {
    // exchange sets the flag and tells whether it was set before, so func_close is passed on at
    // most once. It is captured by value and does not need the dialog to live on.
    if (std::exchange(_closing, true)) return;
    Close_(Unowned([callback = func_close, isNoBuy] { callback(isNoBuy); }));
}

void GiftPop::Destroyed() {
    DialogBase::Destroyed();
    // A newer pop-up may already have taken ins, and clearing it then would lose that one.
    if (ins.Get() == this) ins = {};
    // A countdown left running would call back into a destroyed dialog.
    tw.Kill();
    DispatcherMgr::Off(kPricesArrived, this, &GiftPop::RefreshPrice);
}

}  // namespace zindora::gifts
