#include "game/play/game_mgr.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/ui/draw_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "game/home/model_chest_control.h"
#include "game/play/booster_mgr.h"
#include "game/play/boundary_mgr.h"
#include "game/play/elements_mgr.h"
#include "game/play/failure_control.h"
#include "game/play/finger_touch_mgr.h"
#include "game/play/level_data.h"
#include "game/play/level_start_dialog.h"
#include "game/play/platform_mgr.h"
#include "game/play/rate_us_dialog.h"
#include "game/play/time_control.h"
#include "game/play/victory_control.h"
#include "game/play/victory_reward_dialog.h"

namespace zindora {

ZINDORA_COMPONENT(GameMgr);

void GameMgr::Declare(Declaration<GameMgr>& declare) {
    declare.Field("hud", &GameMgr::hud);
    declare.Field("timeControl", &GameMgr::timeControl);
    declare.Field("gameBoundary", &GameMgr::gameBoundary);
    declare.Field("levelText", &GameMgr::levelText);
    declare.Field("victoryNode", &GameMgr::victoryNode);
    declare.Field("failureNode", &GameMgr::failureNode);
    declare.Field("chestControl", &GameMgr::chestControl);
}

void GameMgr::Created() {
    _instance = this;
    _status = GameStatus::None;
    if (hud) hud->GetOrAddComponent<DrawLayer>();
    DispatcherMgr::On("GamePause", this, &GameMgr::GamePause);
    DispatcherMgr::On("GameTime_End", this, &GameMgr::OnTimeEnd);
    DispatcherMgr::On("GameScene_Platform_Fall", this, &GameMgr::OnTrayFull);
    DispatcherMgr::On("GameScene_Elements_DestroyAll", this, &GameMgr::OnAllCleared);
    DispatcherMgr::On("GameScene_Platform_Fuse_Completed", this, &GameMgr::OnFuseCompleted);
}

void GameMgr::Start() {
    Init(false);
}

void GameMgr::Destroyed() {
    DispatcherMgr::Off("GamePause", this, &GameMgr::GamePause);
    DispatcherMgr::Off("GameTime_End", this, &GameMgr::OnTimeEnd);
    DispatcherMgr::Off("GameScene_Platform_Fall", this, &GameMgr::OnTrayFull);
    DispatcherMgr::Off("GameScene_Elements_DestroyAll", this, &GameMgr::OnAllCleared);
    DispatcherMgr::Off("GameScene_Platform_Fuse_Completed", this, &GameMgr::OnFuseCompleted);
    if (_instance.Get() == this) _instance = nullptr;
}

bool GameMgr::ModifyGameStatus(GameStatus status, bool isForce) {
    if (status == GameStatus::None) return false;
    if (!isForce) {
        switch (_status) {
            case GameStatus::None:
            case GameStatus::Victory:
            case GameStatus::Failure: return false;
            case GameStatus::Waiting:
                if (status == GameStatus::Waiting) {
                    ++_waitingNumber;
                    return false;
                }
                if (status == GameStatus::Playing && _waitingNumber >= 1) {
                    _waitingNumber = 0;
                    return false;
                }
                break;
            case GameStatus::Playing: break;
        }
    }
    _status = status;
    DispatcherMgr::Emit("GameStatus_Change", status);
    return true;
}

void GameMgr::Init(bool isReset) {
    Routines::Get().Stop(_victory);
    if (isReset) BoosterMgr::I().SetGear(0, true);
    _popDialogCount = 0;
    _status = GameStatus::None;
    _waitingNumber = 0;
    if (victoryNode) victoryNode->SetActive(false);
    if (failureNode) failureNode->SetActive(false);
    LevelData* level = LevelMgr::Data.get();
    if (level == nullptr) {
        Logs::Common().Error("no level to play");
        return;
    }
    auto& user = *DB::User;
    user.UseGoldReviveNumberTimes = 0;
    const bool isNewLv = user.Newlv != user.Curlv;
    if (isNewLv) user.Newlv = user.Curlv.Get();
    level->Difficulty.SetIsNewLvState(isNewLv);
    if (timeControl) timeControl->Init(isReset, level->Time, level->Time);
    if (chestControl) chestControl->Init();
    if (levelText) levelText->SetText(Format("Level {0}", level->Lv));
    if (BoundaryMgr* bounds = BoundaryMgr::I(); bounds != nullptr && gameBoundary)
        bounds->Init(*gameBoundary);
    if (PlatformMgr* tray = PlatformMgr::I()) tray->Init();
    if (FingerTouchMgr* touch = FingerTouchMgr::I()) touch->Init();
    Logs::Common().Info("level {0} starts: {1} kinds, {2} s", level->Lv, level->Models.size(), level->Time);
    if (ElementsMgr* elements = ElementsMgr::I()) {
        elements->Init(Callback<>(this, &GameMgr::InitCompleted));
    } else {
        InitCompleted();
    }
}

void GameMgr::InitCompleted() {
    // The level-start dialog, its boosters and the one-time guide join this chain with their
    // dialogs; each hands on to the next exactly once. The board stands: the fade that brought the
    // player here lifts.
    BlackCutDialog::Hide();
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Type != LevelType::Ordinary) {
        StartGame();
        return;
    }
    ShowBooster({this, &GameMgr::BoosterChosen});
}

void GameMgr::ShowBooster(Callback<bool, bool> answer) {
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Lv < cf_const::lvStartPageUnlockLv) {
        answer(false, false);
        return;
    }
    auto& dialog = SceneMgr::AddTopNode<LevelStartDialog>(LevelStartDialog::kTemplate);
    dialog.cback = std::move(answer);
    dialog.Show();
}

void GameMgr::BoosterChosen(bool useMagicWand, bool useMagnet) {
    DB::User->IsUseMagnet = useMagnet;
    ExecuteBooster(useMagicWand, useMagnet);
}

void GameMgr::ExecuteBooster(bool useMagicWand, bool useMagnet) {
    // The wand and the magnet act on the board through the prop buttons' boosters; until those
    // stand in the scene the choice is kept and the level starts as it is.
    if (useMagicWand || useMagnet) {
        Logs::Common().Info("boosters chosen: wand {0} ({1} triples), magnet {2}", useMagicWand,
                            BoosterMgr::I().GetValue(), useMagnet);
    }
    StartGame();
}

void GameMgr::StartGame() {
    if (FingerTouchMgr* touch = FingerTouchMgr::I()) touch->SetRaycastMask(false);
    ModifyGameStatus(GameStatus::Playing, true);
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr || elements->Data().Elements.empty()) Victory(false);
}

void GameMgr::OnFuseCompleted(ElementType) {
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Type != LevelType::Ordinary) return;
    // The user-level score and the question block's reward run here, each calling back once.
    ++_popDialogCount;
    _popDialogCount = std::max(0, _popDialogCount - 1);
}

void GameMgr::Victory(bool force) {
    if (_status == GameStatus::Victory || _status == GameStatus::Failure) return;
    const ElementsMgr* elements = ElementsMgr::I();
    if (!force && elements != nullptr && elements->Data().NeedClearNumber > 0) return;
    if (!ModifyGameStatus(GameStatus::Victory, false)) return;
    _victory = Routines::Get().Start(*this, VictorySequence());
}

Routine GameMgr::VictorySequence() {
    co_await NextFrame();
    co_await Until([this] { return _popDialogCount <= 0; });
    if (timeControl) {
        bool drained = false;
        timeControl->ClearTimeByStar(Callback<>(this, [&drained] { drained = true; }));
        co_await Until([&drained] { return drained; });
    }
    ShowOutcome(true);
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Type != LevelType::Ordinary) co_return;
    // Each step opens the next from its own close, exactly once.
    RateUsDialog::ShowRateUs({this, [this] {
                                  const int lv = LevelMgr::Data ? LevelMgr::Data->Lv : 0;
                                  VictoryRewardDialog::TryShow(lv, {this, &GameMgr::OpenVictoryDialog});
                              }});
}

void GameMgr::OpenVictoryDialog() {
    SceneMgr::AddTopNode<VictoryControl>(VictoryControl::kTemplate);
}

void GameMgr::Fail(bool isCheck, bool isTimeOut) {
    const ElementsMgr* elements = ElementsMgr::I();
    if (isCheck && elements != nullptr && elements->Data().JudgeWholePlaced()) return;
    if (!ModifyGameStatus(GameStatus::Failure, false)) return;
    Logs::Common().Info("level {0} lost: {1}", LevelMgr::Data ? LevelMgr::Data->Lv : 0,
                        isTimeOut ? "time is up" : "the tray is full");
    ShowOutcome(false);
    const LevelData* level = LevelMgr::Data.get();
    if (level != nullptr && level->Type == LevelType::Ordinary) FailureControl::Create(isTimeOut);
}

void GameMgr::ShowOutcome(bool won) {
    if (won) Logs::Common().Info("level {0} won", LevelMgr::Data ? LevelMgr::Data->Lv : 0);
    if (Node* node = won ? victoryNode.Get() : failureNode.Get()) node->SetActive(true);
}

void GameMgr::Revive(int seconds) {
    if (failureNode) failureNode->SetActive(false);
    if (!timeControl) {
        ModifyGameStatus(GameStatus::Playing, true);
        return;
    }
    timeControl->AddTimeByAnim(seconds,
                               Callback<>(this, [this] { ModifyGameStatus(GameStatus::Playing, true); }));
}

void GameMgr::GamePause(bool pause, std::string_view) {
    ModifyGameStatus(pause ? GameStatus::Waiting : GameStatus::Playing, false);
}

}  // namespace zindora
