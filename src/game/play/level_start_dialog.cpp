/*
 * Fills the dialog shown before a level and hands the player's choices to the code that starts it.
 * Show sets the title, look, booster and magnet parts from the saved data and opens the dialog;
 * clicks and the magnet event then change only the magnet choice. ClickStart closes the dialog and
 * passes both choices to cback. The help dialog lists the booster table on top of it.
 */
#include "game/play/level_start_dialog.h"

#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/play/booster_mgr.h"
#include "game/play/level_data.h"
#include "game/play/magnet_dialog.h"

namespace zindora {
namespace {

constexpr std::string_view kLevelKey = "Language29";
constexpr std::string_view kMagnetEvent = "UpdateMagnet";
// Without the booster block the panel is 252 units shorter.
constexpr float kPanelWithBooster = 805.0f;
constexpr float kPanelWithoutBooster = 553.0f;

}  // namespace

ZINDORA_COMPONENT(LevelStartDialog);
ZINDORA_COMPONENT(BoosterHelpDialog);

void LevelStartDialog::Declare(Declaration<LevelStartDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("titleTex", &LevelStartDialog::titleTex);
    declare.Field("boosterObj", &LevelStartDialog::boosterObj);
    declare.Field("boosterCanUseIcon", &LevelStartDialog::boosterCanUseIcon);
    declare.Field("boosterNotCanUseIcon", &LevelStartDialog::boosterNotCanUseIcon);
    declare.Field("barImg", &LevelStartDialog::barImg);
    declare.Field("barTex", &LevelStartDialog::barTex);
    declare.Field("selectBtn", &LevelStartDialog::selectBtn);
    declare.Field("propUnlockObj", &LevelStartDialog::propUnlockObj);
    declare.Field("propLockObj", &LevelStartDialog::propLockObj);
    declare.Field("propNumObj", &LevelStartDialog::propNumObj);
    declare.Field("propSelected", &LevelStartDialog::propSelected);
    declare.Field("propNumTex", &LevelStartDialog::propNumTex);
    declare.Field("unlockLvTex", &LevelStartDialog::unlockLvTex);
    declare.Field("startButtonImg", &LevelStartDialog::startButtonImg);
    declare.Field("startButton", &LevelStartDialog::startButton);
    declare.Field("startButtonSprites", &LevelStartDialog::startButtonSprites);
    declare.Field("bgImg", &LevelStartDialog::bgImg);
    declare.Field("bgSprites", &LevelStartDialog::bgSprites);
    declare.Field("iconImg", &LevelStartDialog::iconImg);
    declare.Field("iconSprites", &LevelStartDialog::iconSprites);
    declare.Field("panelRect", &LevelStartDialog::panelRect);
    declare.Handler("ClickSelect", &LevelStartDialog::ClickSelect);
    declare.Handler("ClickStart", &LevelStartDialog::ClickStart);
    declare.Handler("ClickHelp", &LevelStartDialog::ClickHelp);
}

void LevelStartDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On(kMagnetEvent, this, &LevelStartDialog::OnMagnetChanged);
}

// Undoes what Created and the counter set up: the bus must not call a destroyed dialog, and the
// running counter must not write to its label.
void LevelStartDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kMagnetEvent, this, &LevelStartDialog::OnMagnetChanged);
    propTw.Kill();
}

void LevelStartDialog::Show() {
    // The level offered is the one after the saved one, so a saved 11 shows 12.
    const int n = DB::User->Curlv + 1;
    if (titleTex) LanguageExtend::SetLKey(*titleTex, kLevelKey, Format(" {0}", n));

    bool isRapidly = false;
    bool isRegenerate = false;
    LevelMgr::GetLevelStatus(isRapidly, isRegenerate);
    // Rapid levels and levels with waves share the second look; the size checks below keep the
    // current sprite when the list is too short.
    const std::size_t look = isRapidly || isRegenerate ? 1 : 0;
    if (bgImg && bgSprites.size() > look) bgImg->SetSprite(bgSprites[look]);
    if (startButtonImg && startButtonSprites.size() > look)
        startButtonImg->SetSprite(startButtonSprites[look]);
    if (iconImg) {
        // Rapid goes before waves when both hold, and -1 hides the icon. The lookup compares
        // signed numbers so that -1 is not turned into a huge index.
        const int badge = isRapidly ? 0 : isRegenerate ? 1 : -1;
        const bool shown = badge >= 0 && static_cast<int>(iconSprites.size()) > badge;
        if (shown) iconImg->SetSprite(iconSprites[static_cast<std::size_t>(badge)]);
        iconImg->GetNode().SetActive(shown);
    }

    const BoosterMgr& booster = BoosterMgr::I();
    const bool boosterShown = booster.JudgeUnlock();
    if (boosterObj) boosterObj->SetActive(boosterShown);
    if (panelRect) panelRect->SetHeight(boosterShown ? kPanelWithBooster : kPanelWithoutBooster);
    // Cleared first, so a locked booster is reported to cback as unused.
    isUseBooster = false;
    if (boosterShown) {
        int cur = 0;
        int max = 0;
        booster.GetProgress(cur, max);
        if (barTex) barTex->SetText(Format("{0}/{1}", cur, max));
        // The two icons exclude each other: the usable one appears only at full progress, although
        // the booster itself already counts as used from a progress of 1.
        if (boosterCanUseIcon) boosterCanUseIcon->SetActive(cur >= max);
        if (boosterNotCanUseIcon) boosterNotCanUseIcon->SetActive(cur < max);
        // The test on max avoids a division by zero; 3 of 5 fills the bar to 0.6.
        if (barImg) barImg->SetFillAmount(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f);
        // A gear without a row in the table gives the wand nothing to do.
        isUseBooster = cur > 0 && booster.GetValue() > 0;
    }

    // The label under the lock names the level that opens the magnet, not the one being started.
    const bool locked = n < cf_const::magnetUnlockLv;
    if (propUnlockObj) propUnlockObj->SetActive(!locked);
    if (propLockObj) propLockObj->SetActive(locked);
    if (unlockLvTex)
        LanguageExtend::SetLKey(*unlockLvTex, kLevelKey, Format("\n{0}", cf_const::magnetUnlockLv));
    // Starts as not chosen, so a locked magnet can never reach cback as selected.
    isUseMagnet = false;
    if (locked) {
        if (selectBtn) selectBtn->SetInteractable(false);
    } else {
        const int num = DB::Bag->GetProp(PropID::Magnet);
        // The saved preference selects the magnet in advance, but only while at least one is in
        // stock.
        isUseMagnet = num > 0 && DB::User->IsUseMagnet;
        if (propNumTex) propNumTex->SetText(Format("{0}", num));
        RefreshMarks();
    }
    Open_();
}

// Count and selection mark take turns, so every change of isUseMagnet has to be followed by this
// call.
void LevelStartDialog::RefreshMarks() {
    if (propNumObj) propNumObj->SetActive(!isUseMagnet);
    if (propSelected) propSelected->SetActive(isUseMagnet);
}

void LevelStartDialog::OnMagnetChanged(int old, int value) {
    // A counter still running from an earlier change would write to the same label as the new one.
    propTw.Kill();
    // Fresh stock selects the magnet at once if the saved preference is on; otherwise the current
    // choice stands.
    if (value > 0 && DB::User->IsUseMagnet) isUseMagnet = true;
    RefreshMarks();
    if (propNumTex) {
        // The label counts from the old amount to the new one, and the formatter turns each step
        // into text.
        propTw = MotionModuleExtend::DOCounter(*propNumTex, old, value,
                                               MotionModuleExtend::CountSeconds(old, value),
                                               [](int shown) { return Format("{0}", shown); });
    }
}

// Toggles the choice for this start only and leaves the saved preference alone. With no magnet in
// stock there is nothing to toggle, so the magnet dialog opens instead.
void LevelStartDialog::ClickSelect() {
    if (MagnetLocked()) return;
    if (DB::Bag->GetProp(PropID::Magnet) > 0) {
        isUseMagnet = !isUseMagnet;
        RefreshMarks();
        return;
    }
    MagnetDialog::Create();
}

bool LevelStartDialog::MagnetLocked() const {
    // The same test as in Show: with an unlock level of 10, a saved level of 8 is locked and 9 is
    // open. The two must stay in step, or the lock picture and the click would disagree.
    return DB::User->Curlv + 1 < cf_const::magnetUnlockLv;
}

void LevelStartDialog::ClickStart() {
    // The exchange sets the flag and returns its old value, so a second click stops here and cback
    // is not requested twice.
    if (std::exchange(_started, true)) return;
    if (startButton) startButton->SetInteractable(false);
    // The choices are read when the callback runs, not at the click, so it depends on this
    // dialog's members still being there.
    Close_({this, [this] { cback(isUseBooster, isUseMagnet); }});
}

void LevelStartDialog::ClickHelp() {
    // The start dialog is not closed, so its choices are kept while the help is read.
    SceneMgr::AddTopNode<BoosterHelpDialog>(BoosterHelpDialog::kTemplate).Show();
}

void BoosterHelpDialog::Declare(Declaration<BoosterHelpDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("lvTex", &BoosterHelpDialog::lvTex);
    declare.Field("valueTex", &BoosterHelpDialog::valueTex);
    declare.Handler("ClickClose", &BoosterHelpDialog::ClickClose);
}

// The level labels and the value labels are separate lists and may differ in length, so each is
// walked by its own size and empty slots are skipped.
void BoosterHelpDialog::Show() {
    const auto rows = BoosterMgr::Rows();
    for (std::size_t i = 0; i < lvTex.size(); ++i) {
        // Slots count from 0 and levels from 1, so the first label shows 1.
        if (lvTex[i]) LanguageExtend::SetLKey(*lvTex[i], kLevelKey, Format(" {0}", i + 1));
    }
    for (std::size_t i = 0; i < valueTex.size(); ++i) {
        if (!valueTex[i]) continue;
        if (i < rows.size()) {
            LanguageExtend::SetLKey(*valueTex[i], "Booster_HelpRow", rows[i].triples);
        } else {
            // A slot beyond the table is blanked, so text already in the label does not show as a
            // row.
            valueTex[i]->SetText("");
        }
    }
    Open_();
}

void BoosterHelpDialog::ClickClose() {
    Close_();
}

}  // namespace zindora
