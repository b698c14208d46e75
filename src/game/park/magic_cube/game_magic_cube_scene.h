#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/play/game_status.h"

namespace zindora::park {
class TimeProgress;
class UpdateScoreControl;
}  // namespace zindora::park

namespace zindora::magic_cube {

class CubeControl;

/// The cube game's scene: it draws the level, runs the block's short intro, holds the play's
/// status, and ends the game once with the park's victory or failure dialog. The countdown and the
/// score are the mini-games' shared pieces.
class GameMagicCubeScene : public Component {
public:
    static void Declare(Declaration<GameMagicCubeScene>& declare);

    Ref<CubeControl> pCubeCtrl;
    Ref<park::UpdateScoreControl> pScore;
    Ref<park::TimeProgress> pTimeBar;
    GameStatus kGameStatus = GameStatus::None;
    /// No finger is down: the quit box may open.
    bool isCanPause = true;

    void GameFail(std::string_view type);
    void GameVictory(std::string_view type);
    void SetGameStatus(GameStatus status) { kGameStatus = status; }
    void ClickClose();

    // The pointer listener's gestures, for the block's controller.
    void OnOptDown(Vec3 position);
    void OnOptMove(Vec3 position, Vec3 difference);
    void OnOptClick(Vec3 position);
    void OnOptUp(Vec3 position);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void QuitAnswered(bool quit);
    [[nodiscard]] int CubesLeft() const;

    /// What the quit box paused, to play again on Cancel.
    std::vector<Tween> _paused;
};

}  // namespace zindora::magic_cube
