/*
 * Pauses the level while its dialog is open and carries out the way the player chooses to leave
 * it. Creation announces the pause and hooks ResumeStep to the dialog's close, so an ordinary
 * close resumes play. Restart and home remove that hook, spend a life and go their own way. These
 * exits and resume first show an interstitial, and _leaving is set before it so that a second
 * click cannot start another exit.
 */
#include "game/play/pause_control.h"

#include <string>
#include <utility>

#include "data/player/db.h"
#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/dialogs/game_guide_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/competitions/victories_activity_mgr.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/home/energy_dialog.h"
#include "game/play/booster_mgr.h"
#include "game/play/level_data.h"
#include "game/play/record_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

constexpr std::string_view kPauseTag = "Pause";
constexpr std::string_view kHomeScene = "MainScene";
constexpr std::string_view kGameScene = "GameScene";

/// Leaving a level by restart or home: its record goes, the win streak is broken and a life is spent.
void SpendLife() {
    RecordMgr::I().Clear();
    competitions::VictoriesActivityMgr::I().SetData(false);
    DB::Bag->ModifyEnergy(-1, true, "");
}

}  // namespace

ZINDORA_COMPONENT(PauseControl);

void PauseControl::Declare(Declaration<PauseControl>& declare) {
    declare.Field("pDialog", &PauseControl::pDialog);
    declare.Field("restartButton", &PauseControl::restartButton);
    declare.Field("howToPlayButton", &PauseControl::howToPlayButton);
    declare.Field("homeButton", &PauseControl::homeButton);
    declare.Field("resumeButton", &PauseControl::resumeButton);
    declare.Handler("ClickHowToPlay", &PauseControl::ClickHowToPlay);
    declare.Handler("restartClick", &PauseControl::restartClick);
    declare.Handler("homeClick", &PauseControl::homeClick);
    declare.Handler("closeClick", &PauseControl::closeClick);
}

void PauseControl::Created() {
    DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    // Hooked to the close itself and not to the resume button, so ResumeStep also runs when the
    // dialog is closed by other means.
    if (pDialog) pDialog->func_callback_close = Callback<>(this, &PauseControl::ResumeStep);
    LogEvent::Level_GamePause();
}

void PauseControl::Start() {
    const LevelData* level = LevelMgr::Data.get();
    // With no level data the level counts as ordinary, so both buttons show. In other level types
    // how to play and restart are hidden.
    const bool ordinary = level == nullptr || level->Type == LevelType::Ordinary;
    if (howToPlayButton) howToPlayButton->GetNode().SetActive(ordinary);
    if (restartButton) restartButton->GetNode().SetActive(ordinary);
}

void PauseControl::ResumeStep() {
    // The pause is lifted under the same tag that Created used, and before the opener's callback
    // runs.
    DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
    if (func_close) func_close();
}

void PauseControl::ClickHowToPlay() {
    if (_leaving) return;
    SceneMgr::AddTopNode<GameGuideDialog>(GameGuideDialog::kTemplate).Show();
}

void PauseControl::restartClick() {
    if (_leaving) return;
    // Tested before _leaving is set: the energy dialog's callback calls restartClick again, and a
    // flag already set would make that second call return at once. The repeated call also checks
    // the energy afresh.
    if (!DB::Bag->JudgeHasEnergy()) {
        // Lives bought in the energy dialog carry the restart on; closed without, the pause stays.
        home::EnergyDialog::Create(Callback<>(this, [this] { restartClick(); }), nullptr);
        return;
    }
    _leaving = true;
    Global::ShowLvInterstitial({this, [this](const std::string&) { RestartStep(); }},
                               INTER_PLACE::AdInterstitial);
}

void PauseControl::RestartStep() {
    SpendLife();
    LogEvent::Level_GamePauseClose("Replay");
    // Leaving by restart skips the resume step: the level start sets the status and the clock's
    // pauses afresh, so no resume may follow.
    if (pDialog) pDialog->func_callback_close = nullptr;
    // Taken out of the member before the dialog closes, so the restart no longer depends on this
    // component's field. With a dialog it is handed to Close_; without one it runs here.
    Callback<> restart = std::exchange(func_restart, nullptr);
    if (pDialog) {
        pDialog->Close_(std::move(restart));
    } else if (restart) {
        restart();
    }
}

void PauseControl::homeClick() {
    if (_leaving) return;
    _leaving = true;
    Global::ShowLvInterstitial({this, [this](const std::string&) { HomeStep(); }},
                               INTER_PLACE::AdInterstitial);
}

void PauseControl::HomeStep() {
    SpendLife();
    // Going home also puts the booster's gear back to zero.
    BoosterMgr::I().SetGear(0, true);
    // Play must not resume in a level that is being left, so the hook goes before Close_ is
    // called.
    if (pDialog) pDialog->func_callback_close = nullptr;
    // Captures nothing and has no owner, so it can still run once closing the dialog has taken
    // this component away. The steps nest: the black cut gets the scene change as its callback,
    // and the scene change gets the hiding of the black cut.
    const auto goHome = Unowned([] {
        BlackCutDialog::Show(Unowned([] {
            // Back home, the gift offers may pop up again.
            gifts::GiftDataMgr::ins().isShowPopGift = true;
            SceneMgr::LoadScene(kHomeScene, kGameScene, Unowned([] { BlackCutDialog::Hide(); }));
        }));
        const LevelData* level = LevelMgr::Data.get();
        // Missing level data is reported as an ordinary level, in line with Start.
        LogEvent::Level_Quit(static_cast<int>(level != nullptr ? level->Type : LevelType::Ordinary));
        LogEvent::Level_GamePauseClose("Home");
    });
    if (pDialog) {
        pDialog->Close_(goHome);
    } else {
        goHome.function();
    }
}

void PauseControl::closeClick() {
    if (_leaving) return;
    _leaving = true;
    if (resumeButton) resumeButton->SetInteractable(false);
    Global::ShowLvInterstitial({this,
                                [this](const std::string&) {
                                    // This close keeps the hook from Created, so ResumeStep lifts
                                    // the pause; no life is spent.
                                    if (pDialog) pDialog->ClickClose();
                                    LogEvent::Level_GamePauseClose("Back");
                                }},
                               INTER_PLACE::AdInterstitial);
}

}  // namespace zindora
