#include "game/home/level_start_button.h"

#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/home/energy_dialog.h"
#include "game/home/scene_main_bottom.h"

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
    // A level left unfinished is resumed by the play scene; until it keeps one, every start is new.
    const bool resumable = false;
    if (valueTex) LanguageExtend::SetLKey(*valueTex, resumable ? kContinueKey : kPlayKey);
}

void LevelStartButton::DrawLook() {
    // The play scene says which levels are fast or come in waves; until it does, all are plain.
    const bool isRapidly = false;
    const bool isRegenerate = false;
    const bool special = isRapidly || isRegenerate;
    if (bgImg && bgSprites.size() > 1) bgImg->SetSprite(bgSprites[special ? 1 : 0]);
    if (iconImg) {
        const int badge = isRapidly ? 0 : isRegenerate ? 1 : -1;
        const bool shown = badge >= 0 && static_cast<int>(iconSprites.size()) > badge;
        if (shown) iconImg->SetSprite(iconSprites[static_cast<std::size_t>(badge)]);
        iconImg->GetNode().SetActive(shown);
    }
}

void LevelStartButton::Click() {
    if (DB::Bag->JudgeHasEnergy()) {
        EnterLevel();
        return;
    }
    EnergyDialog::Create(Unowned([] { EnterLevel(); }), Unowned([] {
                             if (SceneMainBottom::instance) SceneMainBottom::instance->ClickBtnShop();
                         }));
}

void LevelStartButton::EnterLevel() {
    SceneMgr::LoadScene(kGameScene);
}

}  // namespace zindora::home
