/*
 * Shows which kind of level comes next and starts it when pressed. DrawLook picks background and
 * badge from the level's status, at Start and again on every "Update_Account" event, while the
 * label is set once. Click enters the level directly when there are lives; otherwise it hands
 * EnterLevel to the energy dialog as the step to take afterwards.
 */
#include "game/home/level_start_button.h"

#include <exception>

#include "data/player/db.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/home/energy_dialog.h"
#include "game/home/scene_main_bottom.h"
#include "game/play/level_data.h"
#include "game/play/record_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr std::string_view kPlayKey = "Language7";
constexpr std::string_view kContinueKey = "Language41";

}  // namespace

ZINDORA_COMPONENT(LevelStartButton);

void LevelStartButton::Declare(Declaration<LevelStartButton>& declare) {
    declare.Field("button", &LevelStartButton::button);
    declare.Field("valueTex", &LevelStartButton::valueTex);
    declare.Field("bgImg", &LevelStartButton::bgImg);
    declare.Field("bgSprites", &LevelStartButton::bgSprites);
    declare.Field("iconImg", &LevelStartButton::iconImg);
    declare.Field("iconSprites", &LevelStartButton::iconSprites);
    declare.Handler("Click", &LevelStartButton::Click);
}

void LevelStartButton::Created() {
    DispatcherMgr::On("Update_Account", this, &LevelStartButton::DrawLook);
}

void LevelStartButton::Destroyed() {
    DispatcherMgr::Off("Update_Account", this, &LevelStartButton::DrawLook);
}

void LevelStartButton::Start() {
    DrawLook();
    // Only read here: an account change redraws the look, not the label.
    const bool resumable = RecordMgr::I().JudgeHasRecord();
    if (valueTex) LanguageExtend::SetLKey(*valueTex, resumable ? kContinueKey : kPlayKey);
}

void LevelStartButton::DrawLook() {
    bool isRapidly = false;
    bool isRegenerate = false;
    try {
        LevelMgr::GetLevelStatus(isRapidly, isRegenerate);
    } catch (const std::exception& error) {
        // A table that does not read leaves the button as it was.
        Log::Warning("LevelStartButton: {}", error.what());
        return;
    }
    const bool special = isRapidly || isRegenerate;
    if (bgImg && bgSprites.size() > 1) bgImg->SetSprite(bgSprites[special ? 1 : 0]);
    if (iconImg) {
        // A fast level that also comes in waves gets the fast badge. -1 stands for no badge, and a
        // badge without a sprite, such as 1 in a list of one, hides the icon as well.
        const int badge = isRapidly ? 0 : isRegenerate ? 1 : -1;
        const bool shown = badge >= 0 && static_cast<int>(iconSprites.size()) > badge;
        if (shown) iconImg->SetSprite(iconSprites[static_cast<std::size_t>(badge)]);
        iconImg->GetNode().SetActive(shown);
    }
}

void LevelStartButton::Click() {
    // Logged before the lives are checked, so a press that ends in the energy dialog counts too.
    LogEvent::HomeButtonClick("Level");
    if (DB::Bag->JudgeHasEnergy()) {
        EnterLevel();
        return;
    }
    // Neither lambda captures the button, so both still work if it is gone by the time the dialog
    // calls back.
    EnergyDialog::Create(Unowned([] { EnterLevel(); }), Unowned([] {
                             if (SceneMainBottom::instance) SceneMainBottom::instance->ClickBtnShop();
                         }));
}

// Does not look at lives itself: Click checks them first, and the energy dialog calls it only once
// lives were had.
void LevelStartButton::EnterLevel() {
    BlackCutDialog::EnterGame(nullptr, static_cast<int>(LevelType::Ordinary), -1, -1);
}

}  // namespace zindora::home
