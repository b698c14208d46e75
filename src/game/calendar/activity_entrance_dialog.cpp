/*
 * Fills the activity hub's cards from the design table, and opens and closes the hub. A starting
 * card looks up the row of its type and takes its title and background from it; a tap on its
 * button passes through Clicked to the virtual ClickEnter, where a derived card decides what
 * opens. The dialog listens for the event that leads away from the hub and closes on it.
 */
#include "game/calendar/activity_entrance_dialog.h"

#include "data/design/data_cfg.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_manager.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/festival/festival_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::calendar {

ZINDORA_COMPONENT(EntranceItem);
ZINDORA_COMPONENT(ActivityEntranceDialog);
ZINDORA_COMPONENT(ActivityTotalEntrance);

void EntranceItem::Declare(Declaration<EntranceItem>& declare) {
    declare.Field("enterBtn", &EntranceItem::enterBtn);
    declare.Field("nameTex", &EntranceItem::nameTex);
    declare.Field("descTex", &EntranceItem::descTex);
    declare.Field("lockObj", &EntranceItem::lockObj);
    declare.Field("lvTex", &EntranceItem::lvTex);
    declare.Field("bgImg", &EntranceItem::bgImg);
    declare.Field("type", &EntranceItem::type);
}

void EntranceItem::Created() {
    // The listener is the non-virtual Clicked, so Destroyed can remove exactly the same pair,
    // while the call inside it still reaches a derived card's ClickEnter.
    if (enterBtn) enterBtn->onClick.Add({this, &EntranceItem::Clicked});
}

void EntranceItem::Destroyed() {
    if (enterBtn) enterBtn->onClick.Remove({this, &EntranceItem::Clicked});
}

void EntranceItem::Start() {
    // Init is virtual, so a derived card's own version runs here. The row may be null, and an
    // override has to allow for that.
    Init(FindRow(type));
}

void EntranceItem::Clicked(MButton& btn) {
    ClickEnter(btn);
}

const cfgActivityEntranceInformation* EntranceItem::FindRow(FunctionType type) {
    const cfgActivityEntranceInformation* found = nullptr;
    for (const cfgActivityEntranceInformation& row : DataCfg::cfgActivityEntranceInformations) {
        if (row.functionType != static_cast<int>(type)) continue;
        // Two rows for one card leave it as the template made it.
        if (found != nullptr) return nullptr;
        // The search goes on after a match, since only a full pass shows that the row is the only
        // one.
        found = &row;
    }
    return found;
}

namespace {

/// The festival whose skin the cards wear: the run's festival while the player keeps the skins on,
/// else the ordinary one. The cards' pictures are the hub's only themed resource, so they follow
/// the festival themselves rather than through the feature-wide ordinary skin.
std::string SkinFestival() {
    festival::FestivalMgr& festivals = festival::FestivalMgr::I();
    if (festivals.GetShow() && festivals.HasFestival()) return festivals.GetRealType();
    return festival::FestivalMgr::GetCurrentFestivalType();
}

}  // namespace

void EntranceItem::Init(const cfgActivityEntranceInformation* cfg) {
    // Without a row Cfg stays empty, so a derived card must check it before reading.
    if (cfg == nullptr) return;
    Cfg = *cfg;
    if (nameTex) {
        const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(cfg->name);
        // A name key with no language entry falls back to the row's default name.
        nameTex->SetText(entry != nullptr ? entry->value : cfg->defaultName);
    }
    // Festival type "A" and bgName "B" give the picture "ActivityEntranceBg/A_B".
    const std::string background = SkinFestival() + "_" + cfg->bgName;
    // The picture is looked up before it is set, so a missing one leaves the template's plate and
    // tint in place.
    if (bgImg && LoadMgr::LoadSprite("ActivityEntranceBg/" + background) != nullptr) {
        bgImg->SetSprite("ActivityEntranceBg/" + background);
        // A themed picture carries its own colours; the template's tint is for its plain plate.
        bgImg->SetColor(kWhite);
    }
}

void EntranceItem::ClickEnter(MButton& /*btn*/) {}

void EntranceItem::SetDesc(const std::string& desc, const std::string& defaultDesc) {
    if (!descTex) return;
    if (const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(desc)) {
        descTex->SetText(entry->value);
        return;
    }
    // The default text holds a backslash and an "n" as two characters, which become one line
    // break. A language entry is shown as it stands.
    descTex->SetText(ReplaceAll(defaultDesc, "\\n", "\n"));
}

void ActivityEntranceDialog::Declare(Declaration<ActivityEntranceDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Handler("ClickClose", &ActivityEntranceDialog::ClickClose);
}

void ActivityEntranceDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On(EntranceItem::kEnterOtherPageEvent, this, &ActivityEntranceDialog::ClickClose);
}

void ActivityEntranceDialog::Destroyed() {
    DialogBase::Destroyed();
    // Names the same event, object and method as the On call in Created, to undo that
    // registration.
    DispatcherMgr::Off(EntranceItem::kEnterOtherPageEvent, this, &ActivityEntranceDialog::ClickClose);
}

void ActivityEntranceDialog::Show() {
    Open_();
}

void ActivityEntranceDialog::ClickClose() {
    Close_();
}

void ActivityTotalEntrance::Declare(Declaration<ActivityTotalEntrance>& declare) {
    declare.Handler("Click", &ActivityTotalEntrance::Click);
}

void ActivityTotalEntrance::Click() {
    LogEvent::HomeIconClick("Activity");
    SceneMgr::AddTopNode<ActivityEntranceDialog>(ActivityEntranceDialog::kTemplate).Show();
}

}  // namespace zindora::calendar
