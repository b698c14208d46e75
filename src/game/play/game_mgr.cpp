/*
 * Leads one level from set-up through play to its outcome, with a status that gates every step.
 * Init readies the controls and views and then the board, whose completion starts a chain of
 * booster dialog, guide or gift, wand and magnet that ends in StartGame. During play, dispatcher
 * events bring pauses, fused triples and the level's end. Victory and Fail both go through
 * ModifyGameStatus, so the first to arrive decides and the other is refused. A win then waits for
 * pending rewards and the combo animation before its dialogs open, and Revive is the way back from
 * a loss.
 */
#include "game/play/game_mgr.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/ui/draw_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/game_guide_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/timing/game_time_trigger_mono.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/home/model_chest_control.h"
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"
#include "game/notices/notice_http_mgr.h"
#include "game/notices/notice_led_dialog.h"
#include "game/pig/pig_dialogs.h"
#include "game/play/back_mgr.h"
#include "game/play/booster_mgr.h"
#include "game/play/boundary_mgr.h"
#include "game/play/combo_control.h"
#include "game/play/element.h"
#include "game/play/element_guide_mgr.h"
#include "game/play/elements_mgr.h"
#include "game/play/failure_control.h"
#include "game/play/finger_touch_mgr.h"
#include "game/play/freeze_view.h"
#include "game/play/game_stage_progress.h"
#include "game/play/level_data.h"
#include "game/play/level_inter_ad.h"
#include "game/play/level_start_dialog.h"
#include "game/play/magic_wand_mgr.h"
#include "game/play/magnet_mgr.h"
#include "game/play/operation_tip.h"
#include "game/play/platform_mgr.h"
#include "game/play/prop_control.h"
#include "game/play/rate_us_dialog.h"
#include "game/play/record_mgr.h"
#include "game/play/root_view.h"
#include "game/play/special_block_reward.h"
#include "game/play/teather_hand.h"
#include "game/play/time_control.h"
#include "game/play/unlock_showcase.h"
#include "game/play/victory_control.h"
#include "game/play/victory_reward_dialog.h"
#include "game/user_level/use_reward_layer.h"
#include "game/user_level/user_level_reward_manager.h"
#include "services/analytics/log_event.h"

namespace zindora {

namespace {

constexpr std::string_view kLevelKey = "Play_Level";

/// Where the player stands with the one-time guide to the special pieces.
constexpr int kWholeGuideUnchecked = 0;
// Final like the seen state: ShowElementWholeGuide turns both away before it looks at the board.
constexpr int kWholeGuideBelowLevel = 1;
// Stays until a level holds a special piece, so the search is repeated at later starts.
constexpr int kWholeGuideWaiting = 2;
constexpr int kWholeGuideSeen = 3;

}  // namespace

ZINDORA_COMPONENT(GameMgr);

void GameMgr::Declare(Declaration<GameMgr>& declare) {
    declare.Field("hud", &GameMgr::hud);
    declare.Field("timeControl", &GameMgr::timeControl);
    declare.Field("gameBoundary", &GameMgr::gameBoundary);
    declare.Field("levelText", &GameMgr::levelText);
    declare.Field("victoryNode", &GameMgr::victoryNode);
    declare.Field("failureNode", &GameMgr::failureNode);
    declare.Field("failureText", &GameMgr::failureText);
    declare.Field("freezeView", &GameMgr::freezeView);
    declare.Field("elementGuideView", &GameMgr::elementGuideView);
    declare.Field("rootView", &GameMgr::rootView);
    declare.Field("chestControl", &GameMgr::chestControl);
    declare.Field("propControl", &GameMgr::propControl);
    declare.Field("comboControl", &GameMgr::comboControl);
    declare.Field("GameStageProgress_", &GameMgr::GameStageProgress_);
    declare.Field("userLevelLayer", &GameMgr::userLevelLayer);
}

void GameMgr::Created() {
    _instance = this;
    _status = GameStatus::None;
    // Made here and not as a plain member like the other controls, because its constructor takes
    // the view. Init uses it without a null test, so it has to exist before Start runs.
    freezeControl = std::make_unique<FreezeControl>(freezeView);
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
    refreshControl.Destroy();
    // Cleared only while it still points here, so a manager created before this one goes keeps its
    // place.
    if (_instance.Get() == this) _instance = nullptr;
}

// The one gate for status changes after Init. It returns true only when the status was set and the
// event sent, and callers such as Victory and Fail stop on false. Force skips the rules for the
// current status, but even force can't set None.
bool GameMgr::ModifyGameStatus(GameStatus status, bool isForce) {
    if (status == GameStatus::None) return false;
    if (!isForce) {
        switch (_status) {
            // Only force leads out of these three: StartGame uses it to leave None and Revive to
            // leave Failure. A pause, a late time-out or a second result therefore changes nothing
            // here.
            case GameStatus::None:
            case GameStatus::Victory:
            case GameStatus::Failure: return false;
            case GameStatus::Waiting:
                // A hold on a level already held is only counted and sends no event, since nothing
                // changes for the listeners.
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
    RecordMgr& record = RecordMgr::I();
    if (isReset) record.SaveFixed();
    // A win sequence still waiting from the last round would otherwise go on and open its outcome
    // over the new level.
    Routines::Get().Stop(_victory);
    if (isReset) BoosterMgr::I().SetGear(0, true);
    _popDialogCount = 0;
    // Written directly, because ModifyGameStatus refuses None; so no status event goes out. From
    // here until StartGame, unforced changes are refused.
    _status = GameStatus::None;
    _waitingNumber = 0;
    LevelInterAd::Reset();
    if (victoryNode) victoryNode->SetActive(false);
    if (failureNode) failureNode->SetActive(false);
    LevelData* level = LevelMgr::Data.get();
    if (level == nullptr) {
        Logs::Common().Error("no level to play");
        return;
    }
    // A new day's first level refills the day's advert allowances.
    Global::ResetAdNum();
    auto& user = *DB::User;
    user.UseGoldReviveNumberTimes = 0;
    notices::NoticeHttpMgr::I().RequestNotice();
    // True only for the first start of a level: with Newlv 7 and Curlv 8 it is new and Newlv
    // becomes 8, so a retry of level 8 is not. The difficulty and the start event below both use
    // this.
    const bool isNewLv = user.Newlv != user.Curlv;
    if (isNewLv) user.Newlv = user.Curlv.Get();
    level->Difficulty.SetIsNewLvState(isNewLv);
    if (timeControl) {
        // A resumed level keeps its full time from the fixed record and the time left from the
        // saved data. With either missing, the clock starts full.
        if (record.IsLoading && record.Fixed && record.Data) {
            timeControl->Init(isReset, record.Fixed->Time, record.Data->ResidueTime);
        } else {
            timeControl->Init(isReset, level->Time, level->Time);
        }
    }
    if (levelText) LanguageExtend::SetLKey(*levelText, kLevelKey, level->Lv);
    for (FunctionBase* control : std::initializer_list<FunctionBase*>{
             &addGoldControl, &addStarControl, &addTimeControl, &destroyControl, &fillControl,
             freezeControl.get(), &randomHintControl, &refreshControl})
        control->Init();
    if (ElementGuideMgr* guide = ElementGuideMgr::I()) guide->Init(elementGuideView.Get());
    if (rootView) rootView->ShowUI_();
    if (chestControl) chestControl->Init();
    if (propControl) propControl->Init();
    if (comboControl) comboControl->Init();
    if (userLevelLayer) userLevelLayer->InitView(level->Type == LevelType::Ordinary);
    if (BoundaryMgr* bounds = BoundaryMgr::I(); bounds != nullptr && gameBoundary)
        bounds->Init(*gameBoundary);
    if (BackMgr* back = BackMgr::I()) back->_clear();
    if (PlatformMgr* tray = PlatformMgr::I()) tray->Init();
    if (FingerTouchMgr* touch = FingerTouchMgr::I()) touch->Init();
    // A resumed level keeps its question blocks' counts; a level started afresh begins them again.
    SpecialBlockRewardManager::I().LevelInit(record.IsLoading && record.Data.has_value());
    if (OperationTip* tip = OperationTip::I()) tip->Init();
    if (MagnetMgr* magnet = MagnetMgr::I()) magnet->Init();
    if (MagicWandMgr* wand = MagicWandMgr::I()) wand->Init();
    Logs::Common().Info("level {0} starts: {1} kinds, {2} s", level->Lv, level->Models.size(), level->Time);
    LogEvent::Level_Start(static_cast<int>(level->Type), !isNewLv);
    LogEvent::AF_Level(level->Lv);
    LogEvent::TimeLogEvent();
    // Comes last because its completion leads into StartGame, which relies on the tray, the touch
    // input and the controls readied above. Without a board manager the chain goes on directly, so
    // the start doesn't hang.
    if (ElementsMgr* elements = ElementsMgr::I()) {
        elements->Init(Callback<>(this, &GameMgr::InitCompleted));
    } else {
        InitCompleted();
    }
}

// A resumed level or one that isn't ordinary goes straight to StartGame. An ordinary fresh start
// goes through ShowBooster and BoosterChosen, then the guide or the gift, then ExecuteBooster.
void GameMgr::InitCompleted() {
    // The level-start dialog, its boosters and the one-time guide join this chain with their
    // dialogs; each hands on to the next exactly once. The board stands: the fade that brought the
    // player here lifts.
    BlackCutDialog::Hide();
    const LevelData* level = LevelMgr::Data.get();
    const RecordMgr& record = RecordMgr::I();
    const bool resuming = record.IsLoading && record.Data.has_value();
    if (resuming || level == nullptr || level->Type != LevelType::Ordinary) {
        StartGame();
        return;
    }
    ShowBooster({this, &GameMgr::BoosterChosen});
}

// The answer carries wand first, magnet second. Below the unlock level it comes at once, inside
// this call, with neither chosen.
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
    const Callback<> execute(this,
                             [this, useMagicWand, useMagnet] { ExecuteBooster(useMagicWand, useMagnet); });
    // The callback is passed by value, so it is still whole for the gift when the guide declines.
    // An opened guide takes it over, and the gift is not tried at this start.
    if (ShowElementWholeGuide(execute)) return;
    ShowPropIceBreakingGift(execute);
}

void GameMgr::ShowPropIceBreakingGift(Callback<> callback) {
    ice_breaking::PropIceBreakingGiftManager::I().TryPopGift(std::move(callback));
}

// True means that the guide is open and will run the callback on closing. On false the callback
// was not used, and the caller has to carry the chain on itself.
bool GameMgr::ShowElementWholeGuide(Callback<> callback) {
    auto& user = *DB::User;
    const LevelData* level = LevelMgr::Data.get();
    const ElementsMgr* elements = ElementsMgr::I();
    const int status = user.ShowElementWholeGuideStatus;
    if (status == kWholeGuideBelowLevel || status == kWholeGuideSeen || level == nullptr ||
        elements == nullptr)
        return false;
    // The first check decides for good: a player already past the guide's level keeps looking for
    // a special piece, one below it sees the guide only if this very level holds one.
    if (status == kWholeGuideUnchecked) {
        user.ShowElementWholeGuideStatus =
            level->Lv >= cf_const::ElementWholeGuideLevel ? kWholeGuideWaiting : kWholeGuideBelowLevel;
    }
    for (const auto& [id, list] : elements->Data().Elements) {
        for (const Element* element : list) {
            if (element->Type == ElementType::Ordinary || element->Type == ElementType::Assimilation)
                continue;
            // Marked when the guide opens, not when it closes, so leaving the game with the guide
            // open still counts as seen.
            user.ShowElementWholeGuideStatus = kWholeGuideSeen;
            auto& guide = SceneMgr::AddTopNode<GameGuideDialog>(GameGuideDialog::kTemplate);
            guide.CloseCallback = std::move(callback);
            const MButton* pause = rootView ? rootView->pauseButton.Get() : nullptr;
            // The guide gets the pause button's position, or the zero point when there is no
            // button.
            guide.Show(pause != nullptr ? pause->GetNode().Position() : Vec3{});
            return true;
        }
    }
    return false;
}

void GameMgr::ExecuteBooster(bool useMagicWand, bool useMagnet) {
    // One after the other, so that the magnet never reaches for a piece the wand has taken.
    const Callback<> magnet(this, [this, useMagnet] {
        if (useMagnet) {
            ExecuteMagnet({this, &GameMgr::StartGame});
        } else {
            StartGame();
        }
    });
    if (useMagicWand) {
        ExecuteMagicWand(magnet);
    } else {
        // Without the wand the magnet step runs at once, and with neither booster that leads
        // straight to StartGame.
        magnet();
    }
}

void GameMgr::ExecuteMagicWand(Callback<> callback) {
    // The wand is paid for by the win streak that charged the booster.
    if (MagicWandMgr* wand = MagicWandMgr::I()) {
        wand->Execute(std::move(callback));
    } else {
        callback();
    }
}

void GameMgr::ExecuteMagnet(Callback<> callback) {
    DB::Bag->Modify(PropID::Magnet, -1, true, "LevelStart");
    if (MagnetMgr* magnet = MagnetMgr::I()) {
        magnet->Execute(std::move(callback));
    } else {
        callback();
    }
}

// Restores a saved tray, sets the status to Playing and only then looks for a level that is
// already decided: a full resumed tray loses, and an empty board wins. Both need the Playing
// status, because Fail and Victory are refused while it is None.
void GameMgr::StartGame() {
    RecordMgr& record = RecordMgr::I();
    // Read once at the top, because LoadEnd is called before the full-tray check, which still has
    // to know whether this was a resumed level.
    const bool resuming = record.IsLoading && record.Data.has_value();
    PlatformMgr* tray = PlatformMgr::I();
    if (resuming) {
        DB::User->SumStarLevel = record.Data->StarNumber;
        if (tray != nullptr) tray->RecoverData();
    }
    FingerTouchMgr* touch = FingerTouchMgr::I();
    if (touch != nullptr) touch->SetRaycastMask(false);
    const LevelData* level = LevelMgr::Data.get();
    if (ElementGuideMgr* guide = ElementGuideMgr::I();
        guide != nullptr && level != nullptr && level->Type == LevelType::Ordinary && guide->CheckGuide()) {
        if (touch != nullptr) touch->SetRaycastMask(true);
    }
    // Forced, since the status is still None and an unforced change would be refused.
    ModifyGameStatus(GameStatus::Playing, true);
    record.LoadEnd();
    // A resumed tray may be full already; it said so before play began, when a loss is refused.
    if (resuming && tray != nullptr && tray->IsFull()) {
        // The first false skips the test for pieces that are all placed, so the full tray alone
        // decides.
        Fail(false, false);
        return;
    }
    // The marquee of the operators' notices runs along the top while the level starts.
    notices::NoticeLEDDialog::Create();
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr || elements->Data().Elements.empty()) {
        Victory(false);
        return;
    }
    if (TeatherHand* hand = TeatherHand::I();
        hand != nullptr && level != nullptr && level->Type == LevelType::Ordinary && level->Lv == 1)
        hand->AddElements(elements->GuideElements());
}

void GameMgr::OnFuseCompleted(ElementType type) {
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Type != LevelType::Ordinary) return;
    // The user-level score joins here; each step calls back once, and the win waits for the last.
    ++_popDialogCount;
    // Held at 0 or above, because Init sets the count to zero and a step from before it may still
    // call back afterwards.
    const Callback<> done(this, [this] { _popDialogCount = std::max(0, _popDialogCount - 1); });
    // The user level's step first, then the question block's reward.
    const Callback<> special(this, [type, done] {
        SpecialBlockRewardManager& manager = SpecialBlockRewardManager::I();
        // An assimilation triple passes its completion on, since its reward may take time; other
        // types are only counted and finish at once.
        if (type == ElementType::Assimilation) {
            manager.OnSpecialBlockCollect(done);
        } else {
            manager.OnNormalBlockCollect();
            done();
        }
    });
    auto& userLevel = user_level::UserLevelRewardManager::I();
    userLevel.AddScore();
    if (userLevel.CheckLevelUp()) {
        // The question block's step is handed over here, so it runs when the level-up calls back
        // and not beside it.
        userLevel.LevelUp(special);
    } else {
        special();
    }
}

// Force skips only the count of pieces still to be cleared, not the status rules. The record is
// cleared once the win is accepted, so a finished level is not kept for resuming.
void GameMgr::Victory(bool force) {
    if (_status == GameStatus::Victory || _status == GameStatus::Failure) return;
    const ElementsMgr* elements = ElementsMgr::I();
    if (!force && elements != nullptr && elements->Data().NeedClearNumber > 0) return;
    if (!ModifyGameStatus(GameStatus::Victory, false)) return;
    GameTimeTriggerMono::I().EndTime(LevelMgr::kLevelStopwatch);
    RecordMgr::I().Clear();
    // The handle is kept because Init stops the routine through it and IsSettled asks whether it
    // still runs.
    _victory = Routines::Get().Start(*this, VictorySequence());
}

Routine GameMgr::VictorySequence() {
    // FusePoint removes its pieces before it reports the fuse, so a win can begin before the last
    // triple has raised the dialog count. One frame lets that happen before the count is read.
    co_await NextFrame();
    co_await Until(
        [this] { return _popDialogCount <= 0 && (!comboControl || comboControl->animNumber <= 0); });
    if (timeControl) {
        bool drained = false;
        const Vec3 chest = chestControl ? chestControl->StarWorldPosition(0.0f) : Vec3{};
        timeControl->ClearTimeByStar(chest, Callback<>(this, [&drained] { drained = true; }));
        // The victory node appears only after the clock has reported that its remaining time is
        // used up.
        co_await Until([&drained] { return drained; });
    }
    ShowOutcome(true);
    const LevelData* level = LevelMgr::Data.get();
    // Levels of other types end with the node alone; the dialogs below belong to ordinary ones.
    if (level == nullptr || level->Type != LevelType::Ordinary) co_return;
    // Each step opens the next from its own close, exactly once.
    RateUsDialog::ShowRateUs(
        {this, [this] {
             pig::PigBankDialog::TryShow(
                 {this, [this] {
                      // Read when the pig bank hands on, not when the win began, with 0 if the
                      // level data is gone by then.
                      const int lv = LevelMgr::Data ? LevelMgr::Data->Lv : 0;
                      VictoryRewardDialog::TryShow(lv, {this, &GameMgr::OpenVictoryDialog});
                  }});
         }});
}

void GameMgr::OpenVictoryDialog() {
    // A win that unlocks toys shows them first; the showcase opens the victory dialog itself.
    if (LevelUnlockProgress::tryShow()) return;
    SceneMgr::AddTopNode<VictoryControl>(VictoryControl::kTemplate);
}

// With isCheck a loss is dropped when the board reports all its pieces placed.
void GameMgr::Fail(bool isCheck, bool isTimeOut) {
    const ElementsMgr* elements = ElementsMgr::I();
    if (isCheck && elements != nullptr && elements->Data().JudgeWholePlaced()) return;
    // Only Playing and Waiting can become Failure. If the time runs out and the tray fills
    // together, the second call stops here, and one reason and one dialog are shown.
    if (!ModifyGameStatus(GameStatus::Failure, false)) return;
    RecordMgr::I().Clear();
    Logs::Common().Info("level {0} lost: {1}", LevelMgr::Data ? LevelMgr::Data->Lv : 0,
                        isTimeOut ? "time is up" : "the tray is full");
    if (failureText) LanguageExtend::SetLKey(*failureText, isTimeOut ? "Result_TimeOut" : "Result_TrayFull");
    ShowOutcome(false);
    const LevelData* level = LevelMgr::Data.get();
    if (level != nullptr && level->Type == LevelType::Ordinary) FailureControl::Create(isTimeOut);
}

void GameMgr::ShowOutcome(bool won) {
    if (won) Logs::Common().Info("level {0} won", LevelMgr::Data ? LevelMgr::Data->Lv : 0);
    if (Node* node = won ? victoryNode.Get() : failureNode.Get()) node->SetActive(true);
}

// The status stays Failure while the added seconds are counted up, and play begins only in the
// callback. It has to be forced, because Failure refuses an ordinary change. Without a clock, play
// goes on at once.
void GameMgr::Revive(int seconds) {
    if (failureNode) failureNode->SetActive(false);
    if (!timeControl) {
        ModifyGameStatus(GameStatus::Playing, true);
        return;
    }
    timeControl->AddTimeByAnim(seconds,
                               Callback<>(this, [this] { ModifyGameStatus(GameStatus::Playing, true); }));
}

// A loss is settled at once, a win only when its routine has ended. The routine ends after
// starting the dialog chain, so dialogs may still be open when this turns true.
bool GameMgr::IsSettled() const {
    if (_status == GameStatus::Failure) return true;
    return _status == GameStatus::Victory && !Routines::Get().IsRunning(_victory);
}

void GameMgr::Background() {
    RecordMgr::I().SaveData();
}

void GameMgr::GamePause(bool pause, std::string_view) {
    // Not forced, so a pause or its end has no effect before play begins or after the result. An
    // accepted change reaches FreezeView through the status event and holds or resumes its
    // countdown.
    ModifyGameStatus(pause ? GameStatus::Waiting : GameStatus::Playing, false);
}

}  // namespace zindora
