#include "app/drive/cube_bot.h"
#include "app/drive/driver.h"
#include "app/game.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/input/touch_input.h"
#include "framework/scenes/scene_mgr.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/park/magic_cube/game_magic_cube_scene.h"

namespace zindora::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
/// A tap, then the cube's flight and a fusion's slide and burst.
constexpr double kCubeTapSeconds = 0.8;
constexpr double kDefaultCubeSeconds = 1800.0;
constexpr double kEndSeconds = 10.0;
constexpr int kDragSteps = 10;

double Seconds(const ScriptLine& line) {
    const auto seconds = ParseDouble(line.words.at(1));
    if (!seconds || !(*seconds > 0)) throw Error("{} is not a number of seconds", line.words.at(1));
    return *seconds;
}

}  // namespace

void Driver::Drag(Vec2 from, Vec2 to) {
    TouchInput& touches = _game->GetEngine().Touches();
    touches.PointerDown(0, from);
    StepFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        touches.PointerMove(0, glm::mix(from, to, static_cast<float>(step) / kDragSteps));
        StepFrame();
    }
    touches.PointerUp(0, to);
    StepFrame();
}

// `cube win [S]` and `cube lose [S]` play the cube game in front of the player out as `win` and
// `lose` do a level: by taps on the cubes it can see and drags that turn the block.
void Driver::RegisterCubeCommand() {
    _commands["cube"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2 ||
            (line.words[0] != "win" && line.words[0] != "lose"))
            throw Error("cube takes win or lose and perhaps seconds");
        const bool toWin = line.words[0] == "win";
        const double limit = line.words.size() == 2 ? Seconds(line) : kDefaultCubeSeconds;
        const CubeBot::Goal goal = toWin ? CubeBot::Goal::Win : CubeBot::Goal::Lose;
        int turns = 0;
        for (double played = 0; played < limit;) {
            const magic_cube::GameMagicCubeScene* scene = magic_cube::DataMgr::pMain.Get();
            if (scene == nullptr) throw Error("no cube game is being played");
            const GameStatus status = scene->kGameStatus;
            if (status == GameStatus::Victory || status == GameStatus::Failure) {
                // Played out until its end dialog stands, as a player sees it end.
                for (double idle = 0; !SceneMgr::IsDialogShowing() && idle < kEndSeconds;
                     idle += kFrameSeconds)
                    Wait(kFrameSeconds);
                const bool won = status == GameStatus::Victory;
                if (won != toWin) throw Error("the cube game was {}", won ? "won" : "lost");
                return;
            }
            const CubeBot::Move move =
                status == GameStatus::Playing ? CubeBot::Next(goal, turns) : CubeBot::Move{};
            if (move.tap) {
                Tap(*move.tap);
                turns = 0;
                Wait(kCubeTapSeconds - 2 * kFrameSeconds);
                played += kCubeTapSeconds;
            } else if (move.drag) {
                Drag(move.drag->first, move.drag->second);
                ++turns;
                played += (kDragSteps + 2) * kFrameSeconds;
            } else {
                Wait(kCubeTapSeconds);
                played += kCubeTapSeconds;
            }
        }
        throw Error("the cube game did not end within {} seconds", limit);
    };
}

}  // namespace zindora::app
