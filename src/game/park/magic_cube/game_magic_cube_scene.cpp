/*
 * Takes one cube game from its start to the closing dialog. Creation publishes the scene and its
 * controller through DataMgr, and Start then draws the level, which has to exist before its cube
 * count can be logged. Pointer gestures go straight on to the controller. The status is the gate
 * for the rest: the close button works only while the game is playing, and a failure counts only
 * while the game has not ended.
 */
#include "game/park/magic_cube/game_magic_cube_scene.h"

#include "engine/scene/node.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/ads/ad_places.h"
#include "game/ads/global_ads.h"
#include "game/park/common/time_progress.h"
#include "game/park/common/update_score_control.h"
#include "game/park/game_park_dialogs.h"
#include "game/park/magic_cube/cube_control.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/rewards/global_messages.h"
#include "services/analytics/log_event.h"

namespace zindora::magic_cube {
namespace {

constexpr int kCubesPerTriple = 3;

}  // namespace

ZINDORA_COMPONENT(GameMagicCubeScene);

void GameMagicCubeScene::Declare(Declaration<GameMagicCubeScene>& declare) {
    declare.Field("pCubeCtrl", &GameMagicCubeScene::pCubeCtrl);
    declare.Field("pScore", &GameMagicCubeScene::pScore);
    declare.Field("pTimeBar", &GameMagicCubeScene::pTimeBar);
    declare.Handler("ClickClose", &GameMagicCubeScene::ClickClose);
    declare.Handler("OnOptDown", &GameMagicCubeScene::OnOptDown);
    declare.Handler("OnOptMove", &GameMagicCubeScene::OnOptMove);
    declare.Handler("OnOptClick", &GameMagicCubeScene::OnOptClick);
    declare.Handler("OnOptUp", &GameMagicCubeScene::OnOptUp);
}

void GameMagicCubeScene::Created() {
    isCanPause = true;
    DataMgr::pMain = this;
    DataMgr::pCubeCtrl = pCubeCtrl;
    // Keeping the local pose gives the block the same offset from the 3D root that it had from its
    // old parent.
    if (pCubeCtrl && SceneMgr::tfMainRoot3D)
        pCubeCtrl->GetNode().SetParent(*SceneMgr::tfMainRoot3D, Keep::LocalPose);
}

void GameMagicCubeScene::Start() {
    // The level is measured from the controller that Created registered; without one a fixed area
    // of 620 by 640 is used.
    DataMgr::CreateLevel();
    kGameStatus = GameStatus::Waiting;
    if (pCubeCtrl) pCubeCtrl->RestartData();
    LogEvent::SmallGames_Start_QuorbCube(DataMgr::Cfg().allModeCount);
    Global::ShowBanner();
}

void GameMagicCubeScene::Destroyed() {
    // Another cube scene may have registered itself in the meantime, and its references must
    // survive this one's end.
    if (DataMgr::pMain.Get() == this) DataMgr::Destroy();
    Global::HideBanner();
}

int GameMagicCubeScene::CubesLeft() const {
    // The controller's number is taken as triples, so 4 stands for 12 cubes.
    return pCubeCtrl ? pCubeCtrl->nCubeCount * kCubesPerTriple : 0;
}

// The first ending stands: once the game is won or lost a further call returns here, so a failure
// is logged and shown once even if a second cause follows.
void GameMagicCubeScene::GameFail(std::string_view type) {
    if (kGameStatus == GameStatus::Victory || kGameStatus == GameStatus::Failure) return;
    LogEvent::SmallGames_Fail_QuorbCube(DataMgr::Cfg().allModeCount, CubesLeft(), type);
    kGameStatus = GameStatus::Failure;
    if (pTimeBar) pTimeBar->Pause();
    park::GameParkFailureDialog::Create();
}

void GameMagicCubeScene::GameVictory(std::string_view type) {
    LogEvent::SmallGames_Quit_QuorbCube(DataMgr::Cfg().allModeCount, CubesLeft(), type);
    park::GameParkVictoryDialog::Create(pScore ? pScore->Score() : 0);
}

void GameMagicCubeScene::ClickClose() {
    if (!isCanPause || kGameStatus != GameStatus::Playing) return;
    // The scene's own tweens and its countdown stop; whatever else runs (the banner, a toast) goes on.
    const Node* block = pCubeCtrl ? &pCubeCtrl->GetNode() : nullptr;
    // The block is named separately because its node no longer hangs under the scene's.
    _paused = TweenMgr::PauseUnder({&GetNode(), block});
    // While the box is open a second click on the close button fails the status test above.
    kGameStatus = GameStatus::Waiting;
    Global::CreateMsgBoxDialog("Language269", Callback<bool>(this, [this](bool quit) { QuitAnswered(quit); }),
                               true);
}

// Quitting ends as a failure, which GameFail accepts because the status is Waiting by now. Staying
// asks for an interstitial first, and the paused tweens and the playing status come back only in
// its callback, so the game stands still until then.
void GameMagicCubeScene::QuitAnswered(bool quit) {
    if (quit) return GameFail("Quit");
    Global::ShowLvInterstitial(Callback<std::string>(this,
                                                     [this](const std::string&) {
                                                         TweenMgr::PlayAgain(_paused);
                                                         kGameStatus = GameStatus::Playing;
                                                     }),
                               INTER_PLACE::AdInterstitial);
}

void GameMagicCubeScene::OnOptDown(Vec3 position) {
    if (pCubeCtrl) pCubeCtrl->OnOptDown(position);
}

void GameMagicCubeScene::OnOptMove(Vec3 position, Vec3 difference) {
    if (pCubeCtrl) pCubeCtrl->OnOptMove(position, difference);
}

void GameMagicCubeScene::OnOptClick(Vec3 position) {
    if (pCubeCtrl) pCubeCtrl->OnOptClick(position);
}

void GameMagicCubeScene::OnOptUp(Vec3 position) {
    if (pCubeCtrl) pCubeCtrl->OnOptUp(position);
}

}  // namespace zindora::magic_cube
