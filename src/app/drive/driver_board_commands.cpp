/*
 * Registers two script words that act on a running game: one applies a level's boosters straight
 * through their controls, the other feeds raw touches to the engine. Each handler checks its words
 * first and throws an Error on a refusal, so a script stops at the line that could not be done. A
 * handler that succeeds ends by stepping one frame, so the next command meets the game after that
 * step. Touches last across commands, with the last point of a held finger kept in `_fingers`.
 */
#include <array>
#include <string>

#include "app/drive/driver.h"
#include "app/game.h"
#include "data/design/cf_const.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/input/touch_input.h"
#include "game/play/back_mgr.h"
#include "game/play/function_controls.h"
#include "game/play/game_mgr.h"

namespace zindora::app {
namespace {

// The fallback stands in only for an absent second word; a word that does not parse throws. `board
// freeze` gives cf_const::nFreezeTime, `board freeze 5` gives 5.
int Number(const ScriptLine& line, int fallback) {
    if (line.words.size() < 2) return fallback;
    const auto number = ParseInt(line.words[1]);
    if (!number) throw Error("{} is not a number", line.words[1]);
    return *number;
}

}  // namespace

void Driver::RegisterBoardCommands() {
    _commands["board"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2) throw Error("board takes what and perhaps a number");
        GameMgr* game = GameMgr::I();
        if (game == nullptr || game->Status() != GameStatus::Playing) throw Error("no level is being played");
        const std::string& what = line.words[0];
        if (what == "hint") {
            if (!game->randomHintControl.JudgeCanUse()) throw Error("the hint has nothing to send");
            game->randomHintControl.Use(false);
        } else if (what == "refresh") {
            if (!game->refreshControl.JudgeCanUse()) throw Error("the refresh cannot be used now");
            game->refreshControl.Use(false);
        } else if (what == "freeze") {
            if (!game->freezeControl->JudgeCanUse()) throw Error("a freeze is running");
            game->freezeControl->Use(Number(line, cf_const::nFreezeTime));
        } else if (what == "undo") {
            BackMgr* back = BackMgr::I();
            if (back == nullptr || !back->Judge()) throw Error("nothing can be undone now");
            back->Back();
        } else if (what == "magnet" || what == "wand") {
            // Unlike the other checks, this one returns the pieces it picked, and that same pick
            // is handed on to be used; empty means refused.
            const auto picked = DestroyControl::JudgeCanUse(Number(line, 1));
            if (picked.empty()) throw Error("no whole triple is free on the board");
            if (what == "magnet") {
                game->destroyControl.Use(picked, nullptr);
            } else {
                DestroyControl::UseDeleteDirectly(picked, nullptr);
            }
        } else if (what == "fill") {
            const std::array<int, 1> ids{Number(line, 0)};
            FillControl::Use(ids);
        } else if (what == "time") {
            game->addTimeControl.Use(Number(line, 0));
        } else {
            throw Error("the board knows no {}", what);
        }
        StepFrame();
    };
    _commands["finger"] = [this](const ScriptLine& line) {
        // Two words suit `finger 0 up`, four suit `finger 0 down 100 200`. `finger 0 down` passes
        // this count but is refused by the last branch, for want of a point.
        if (line.words.size() != 2 && line.words.size() != 4)
            throw Error("finger takes its number, down, move or up, and a point to go down or move to");
        const auto finger = ParseInt(line.words[0]);
        if (!finger || *finger < 0) throw Error("{} is no finger", line.words[0]);
        TouchInput& touches = _game->GetEngine().Touches();
        const std::string& phase = line.words[1];
        if (phase == "up") {
            // The release happens where the finger last went down or moved to, so a finger with no
            // entry here cannot be lifted.
            const auto at = _fingers.find(*finger);
            if (at == _fingers.end()) throw Error("finger {} is not down", *finger);
            touches.PointerUp(*finger, at->second);
            // Erased only after PointerUp has read the point through this iterator; a second `up`
            // then throws.
            _fingers.erase(at);
        } else if (line.words.size() == 4 && (phase == "down" || phase == "move")) {
            const Vec2 point = ScreenPoint(line, 2);
            if (phase == "down") {
                touches.PointerDown(*finger, point);
            } else {
                touches.PointerMove(*finger, point);
            }
            _fingers[*finger] = point;
        } else {
            throw Error("a finger goes down, moves or goes up");
        }
        StepFrame();
    };
}

}  // namespace zindora::app
