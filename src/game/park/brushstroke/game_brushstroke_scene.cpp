/*
 * Runs one game from level creation to its single ending. Start builds the level, fills the grid
 * and panel and sets the countdown going; afterwards the status in DataMgr decides what the close
 * button, the quit box and the endings may do. Closing moves Playing to Waiting, a declined quit
 * moves it back, and GameFail or GameVictory sets a final status that turns away later endings.
 * Destroyed takes down the 3D half and both managers.
 */
#include "game/park/brushstroke/game_brushstroke_scene.h"

#include <vector>

#include "engine/scene/node.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/park/brushstroke/data_mgr.h"
#include "game/park/brushstroke/element_control.h"
#include "game/park/brushstroke/element_mgr.h"
#include "game/park/common/time_progress.h"
#include "game/park/common/update_score_control.h"
#include "game/park/game_park_dialogs.h"
#include "game/rewards/global_messages.h"
#include "services/analytics/log_event.h"

namespace zindora::park::brushstroke {

namespace {

// Copies the counts as they stand at the call: full at the start, and what is still to clear when
// the game ends.
std::vector<LogEvent::TargetData> Targets() {
    std::vector<LogEvent::TargetData> targets;
    for (const TargetData& target : DataMgr::I().Level.TargetDatas()) {
        targets.push_back({target.ModelId, target.Count});
    }
    return targets;
}

}  // namespace

ZINDORA_COMPONENT(GameBrushstrokeScene);

void GameBrushstrokeScene::Declare(Declaration<GameBrushstrokeScene>& declare) {
    declare.Field("pElementControl", &GameBrushstrokeScene::pElementControl);
    declare.Field("tfMainRoot3D", &GameBrushstrokeScene::tfMainRoot3D);
    declare.Field("pScore", &GameBrushstrokeScene::pScore);
    declare.Field("pTime", &GameBrushstrokeScene::pTime);
    declare.Handler("ClickBtnClose", &GameBrushstrokeScene::ClickBtnClose);
}

void GameBrushstrokeScene::Created() {
    // Published before Start, so code that goes through DataMgr can reach the scene from then on.
    DataMgr::I().pMain = Ref<GameBrushstrokeScene>(*this);
    if (tfMainRoot3D && SceneMgr::tfMainRoot3D)
        tfMainRoot3D->SetParent(*SceneMgr::tfMainRoot3D, Keep::LocalPose);
}

void GameBrushstrokeScene::Start() {
    DataMgr& data = DataMgr::I();
    data.kGameStatus = GameStatus::None;
    // Comes before the rest because the target panel, the start event and the countdown's length
    // are all read from the level. It also hands the first layer's grid to the element manager.
    data.Level.CreateLevel(data.cfg);
    if (pScore) pScore->SetScore(0);
    if (pElementControl) pElementControl->InitDataOne();
    LogEvent::SmallGames_Start_LinkDots(Targets());
    Global::ShowBanner();
    // The countdown runs from here, while the first layer still falls in.
    const auto total = static_cast<float>(data.Level.TotalTime(data.cfg.TotalTimeFactor));
    // Running out goes through GameFail, which does nothing if the game has already ended.
    if (pTime) pTime->InitTime(total, total, Callback<>(this, [this] { GameFail("Time"); }), true).Play();
}

void GameBrushstrokeScene::Destroyed() {
    CloseQuitBox();
    // Created moved this node under the shared 3D root, so it no longer goes with the scene's own
    // nodes and is destroyed by hand.
    if (tfMainRoot3D) tfMainRoot3D->Destroy();
    // Exists is asked first, so that taking the scene down does not call on a manager that is not
    // there.
    if (ElementMgr::Exists()) ElementMgr::I().Destroy();
    if (DataMgr::Exists()) DataMgr::I().Destroy();
    Global::HideBanner();
}

void GameBrushstrokeScene::PlayBegins() {
    (void)GameParkGuideDialog::Create(GameParkType::BrushstrokeEliminate);
}

void GameBrushstrokeScene::ClickBtnClose([[maybe_unused]] MButton& button) {
    DataMgr& data = DataMgr::I();
    // Waiting is refused too, so a second press cannot open another box over the first.
    if (!data.IsCanPause || data.kGameStatus != GameStatus::Playing) return;
    if (pTime) pTime->Pause();
    data.kGameStatus = GameStatus::Waiting;
    _quitBox = Ref<MsgBoxDialog>(Global::CreateMsgBoxDialog(
        kQuitText, Callback<bool>(this, &GameBrushstrokeScene::QuitAnswered), true));
}

void GameBrushstrokeScene::QuitAnswered(bool quit) {
    // Forgotten before GameFail, whose CloseQuitBox would otherwise close the box that is just
    // answering.
    _quitBox = {};
    if (quit) {
        GameFail("Quit");
        return;
    }
    // The countdown stays paused while the break's advert may show, then play goes on.
    Global::ShowLvInterstitial(Callback<std::string>(this,
                                                     [this](const std::string&) {
                                                         DataMgr& data = DataMgr::I();
                                                         // The game may have ended or gone while the advert
                                                         // was up; only a game still waiting gets its
                                                         // countdown back.
                                                         if (data.kGameStatus != GameStatus::Waiting) return;
                                                         if (pTime) pTime->Play();
                                                         data.kGameStatus = GameStatus::Playing;
                                                     }),
                               INTER_PLACE::AdInterstitial);
}

// An ending takes the quit box with it, answering nothing: its buttons would otherwise start the
// countdown or end the game a second time.
void GameBrushstrokeScene::CloseQuitBox() {
    // The member is emptied before the box closes, so anything that asks for the box during the
    // close finds none.
    MsgBoxDialog* box = _quitBox.Get();
    _quitBox = {};
    if (box == nullptr) return;
    // Close_ then has no callback left to give an answer to.
    box->cBack = nullptr;
    box->Close_();
}

// The first ending wins. The status is set ahead of the other steps, so an ending that arrives
// during them returns at the check. A game waiting on the quit box can still fail.
void GameBrushstrokeScene::GameFail(std::string_view type) {
    DataMgr& data = DataMgr::I();
    if (data.kGameStatus == GameStatus::Failure || data.kGameStatus == GameStatus::Victory) return;
    data.kGameStatus = GameStatus::Failure;
    if (pTime) pTime->Pause();
    CloseQuitBox();
    LogEvent::SmallGames_Fail_LinkDots(Targets(), data.Level.CurLayerIndex(), type);
    (void)GameParkFailureDialog::Create();
}

// Shares the check in GameFail, so a win and a loss cannot both be shown. The score is read from
// DataMgr here and passed to the dialog.
void GameBrushstrokeScene::GameVictory(std::string_view type) {
    DataMgr& data = DataMgr::I();
    if (data.kGameStatus == GameStatus::Failure || data.kGameStatus == GameStatus::Victory) return;
    data.kGameStatus = GameStatus::Victory;
    if (pTime) pTime->Pause();
    CloseQuitBox();
    LogEvent::SmallGames_Quit_LinkDots(Targets(), data.Level.CurLayerIndex(), type);
    (void)GameParkVictoryDialog::Create(data.Score());
}

}  // namespace zindora::park::brushstroke
