#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "game/play/element_type.h"
#include "game/play/function_controls.h"
#include "game/play/game_status.h"

namespace zindora {

class ComboControl;
class ElementGuideView;
class FreezeView;
class GameStageProgress;
class Label;
class PropControl;
class RootView;
class TimeControl;
class UiRect;
namespace home {
class ModelChestControl;
}
namespace user_level {
class UseRewardLayer;
}

/// The controller of the play scene: it starts and restarts the level in place, holds the play
/// status that every other part reads, turns the play events into a win or a loss, and revives
/// the level after a loss.
class GameMgr : public Component {
public:
    static void Declare(Declaration<GameMgr>& declare);
    [[nodiscard]] static GameMgr* I() { return _instance.Get(); }

    /// The HUD, drawn over the table in a layer of its own.
    Ref<Node> hud;
    Ref<TimeControl> timeControl;
    /// The play area, slot row included, that sizes the board.
    Ref<UiRect> gameBoundary;
    Ref<Label> levelText;
    /// Shown when the level is won and when it is lost, until their dialogs take over.
    Ref<Node> victoryNode;
    Ref<Node> failureNode;
    /// The failure banner's line, which says why the level is lost.
    Ref<Label> failureText;
    /// The frost of a freeze and the panel of the special-piece guide.
    Ref<FreezeView> freezeView;
    Ref<ElementGuideView> elementGuideView;
    /// The HUD's parts: its look at each level's start, the star chest, the prop buttons, the
    /// combo bar and the stage bars.
    Ref<RootView> rootView;
    Ref<home::ModelChestControl> chestControl;
    Ref<PropControl> propControl;
    Ref<ComboControl> comboControl;
    Ref<GameStageProgress> GameStageProgress_;

    /// What props and special pieces do to the board, readied at every level start.
    AddGoldControl addGoldControl;
    AddStarControl addStarControl;
    AddTimeControl addTimeControl;
    DestroyControl destroyControl;
    FillControl fillControl;
    std::unique_ptr<FreezeControl> freezeControl;
    RandomHintControl randomHintControl;
    RefreshControl refreshControl;
    Ref<user_level::UseRewardLayer> userLevelLayer;

    /// The status machine; true when the status was set.
    bool ModifyGameStatus(GameStatus status, bool isForce);
    [[nodiscard]] GameStatus Status() const { return _status; }
    /// Whether the level has ended and its victory sequence, if any, has handed over to the dialogs.
    [[nodiscard]] bool IsSettled() const;
    void ClearGameStatus() { _status = GameStatus::None; }

    /// Starts the current level; `isReset` for a restart in place.
    void Init(bool isReset);
    void Victory(bool force);
    void Fail(bool isCheck, bool isTimeOut);
    /// Adds the seconds to the clock, then play goes on.
    void Revive(int seconds);
    void GamePause(bool pause, std::string_view tag);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
    /// The system may end the game from here: the level's record is saved.
    void Background() override;

private:
    void InitCompleted();
    /// The level-start dialog from its level on, else (false, false) at once.
    void ShowBooster(Callback<bool, bool> answer);
    void BoosterChosen(bool useMagicWand, bool useMagnet);
    /// The one-time guide to the special pieces, on the first level that holds one; true when it
    /// opened, and `callback` then runs when it closes.
    bool ShowElementWholeGuide(Callback<> callback);
    /// Asks the ice-breaking prop offer to pop; the callback runs when it closes, or at once.
    void ShowPropIceBreakingGift(Callback<> callback);
    /// The wand, then the magnet, then play.
    void ExecuteBooster(bool useMagicWand, bool useMagnet);
    void ExecuteMagicWand(Callback<> callback);
    /// Spends one magnet and pulls with it.
    void ExecuteMagnet(Callback<> callback);
    void OpenVictoryDialog();
    void StartGame();
    void OnFuseCompleted(ElementType type);
    void OnTimeEnd() { Fail(true, true); }
    void OnTrayFull() { Fail(false, false); }
    void OnAllCleared() { Victory(false); }
    Routine VictorySequence();
    void ShowOutcome(bool won);

    static inline Ref<GameMgr> _instance;
    GameStatus _status = GameStatus::None;
    int _waitingNumber = 0;
    int _popDialogCount = 0;
    RoutineHandle _victory;
};

}  // namespace zindora
