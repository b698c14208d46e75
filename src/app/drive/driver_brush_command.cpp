#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/drive/driver.h"
#include "app/game.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/input/touch_input.h"
#include "engine/scene/node.h"
#include "engine/world3d/world_camera.h"
#include "game/park/brushstroke/data_mgr.h"
#include "game/park/brushstroke/element_base.h"
#include "game/park/brushstroke/element_control.h"
#include "game/park/brushstroke/element_mgr.h"
#include "game/park/brushstroke/game_brushstroke_scene.h"
#include "game/park/common/time_progress.h"

namespace zindora::app {
namespace {

using park::brushstroke::DataMgr;
using park::brushstroke::ElementBase;
using park::brushstroke::ElementControl;
using park::brushstroke::ElementMgr;

constexpr double kPatience = 30.0;
/// Frames of a drag between two cells' middles, so that the finger passes over the edge between them.
constexpr int kStepsBetweenCells = 3;

[[nodiscard]] bool InGame() {
    return DataMgr::Exists() && DataMgr::I().pMain;
}

/// The target's cells of the layer in play in the order of one stroke through all of them: a path
/// of side steps, found by trying each cell as the start.
std::vector<ElementBase*> StrokeThroughTargets() {
    const ElementMgr& elements = ElementMgr::I();
    const int target = DataMgr::I().Level.GetTarget().ModelId;
    std::vector<ElementBase*> cells;
    for (const Ref<ElementBase>& held : elements.Elements()) {
        if (held && held->nModelId == target && held->GetNode().IsActiveSelf()) cells.push_back(held.Get());
    }
    std::vector<ElementBase*> path;
    std::vector<bool> used(cells.size(), false);
    const auto next = [&](const auto& self) -> bool {
        if (path.size() == cells.size()) return true;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (used[i]) continue;
            if (!path.empty() && std::abs(cells[i]->loc[0] - path.back()->loc[0]) +
                                         std::abs(cells[i]->loc[1] - path.back()->loc[1]) !=
                                     1)
                continue;
            used[i] = true;
            path.push_back(cells[i]);
            if (self(self)) return true;
            path.pop_back();
            used[i] = false;
        }
        return false;
    };
    if (!next(next)) throw Error("no one stroke covers the layer's {} target cells", cells.size());
    return path;
}

}  // namespace

void Driver::RegisterBrushCommand() {
    // Where a cell stands on the screen, as a finger finds it.
    const auto cellPoint = [](const ElementBase& cell) {
        const ElementControl* control = DataMgr::I().pMain->pElementControl.Get();
        if (control == nullptr || !control->pCamera) throw Error("the brush-stroke game has no camera");
        return control->pCamera->WorldToUi(cell.GetNode().Position());
    };
    // Waits until the layer in play has landed and takes strokes.
    const auto waitForLayer = [this] {
        for (double waited = 0.0; waited < kPatience; waited += 1.0 / 60.0) {
            const DataMgr& data = DataMgr::I();
            if (data.kGameStatus == GameStatus::Victory || data.kGameStatus == GameStatus::Failure)
                return false;
            const ElementControl* control = data.pMain ? data.pMain->pElementControl.Get() : nullptr;
            if (data.kGameStatus == GameStatus::Playing && ElementMgr::I().Landed() && control != nullptr &&
                !control->IsClearing())
                return true;
            StepFrame();
        }
        throw Error("the brush-stroke layer did not land in {} seconds", kPatience);
    };
    // One stroke through the cells, frame by frame as a finger drags, released on the last.
    const auto drag = [this, cellPoint](const std::vector<ElementBase*>& cells) {
        TouchInput& touches = _game->GetEngine().Touches();
        std::vector<Vec2> points;
        points.reserve(cells.size());
        for (const ElementBase* cell : cells) points.push_back(cellPoint(*cell));
        touches.PointerDown(0, points.front());
        StepFrame();
        for (size_t i = 1; i < points.size(); ++i) {
            for (int step = 1; step <= kStepsBetweenCells; ++step) {
                const float share = static_cast<float>(step) / kStepsBetweenCells;
                touches.PointerMove(0, points[i - 1] + (points[i] - points[i - 1]) * share);
                StepFrame();
            }
        }
        touches.PointerUp(0, points.back());
        StepFrame();
    };
    _commands["brush"] = [this, waitForLayer, drag](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2) throw Error("brush takes what to do");
        if (!InGame()) throw Error("no brush-stroke game is being played");
        const std::string& what = line.words[0];
        if (what == "layer") {
            if (!waitForLayer()) throw Error("the brush-stroke game is over");
            drag(StrokeThroughTargets());
        } else if (what == "short") {
            if (!waitForLayer()) throw Error("the brush-stroke game is over");
            const std::vector<ElementBase*> stroke = StrokeThroughTargets();
            drag({stroke[0], stroke[1]});
        } else if (what == "landed") {
            if (!waitForLayer()) throw Error("the brush-stroke game is over");
        } else if (what == "falling") {
            // A new layer built and not yet in place: the moment after a cleared one.
            for (double waited = 0.0;
                 ElementMgr::I().Landed() || DataMgr::I().pMain->pElementControl->IsClearing();
                 waited += 1.0 / 60.0) {
                if (waited > kPatience) throw Error("no brush-stroke layer fell in {} seconds", kPatience);
                StepFrame();
            }
        } else if (what == "win") {
            while (waitForLayer()) drag(StrokeThroughTargets());
            if (DataMgr::I().kGameStatus != GameStatus::Victory)
                throw Error("the brush-stroke game was lost");
        } else if (what == "lose") {
            // Short strokes, each costing seconds, until the countdown runs out.
            for (double waited = 0.0; waitForLayer(); waited += 1.0) {
                if (waited > 10 * kPatience) throw Error("the brush-stroke game does not end");
                const std::vector<ElementBase*> stroke = StrokeThroughTargets();
                drag({stroke[0], stroke[1]});
                Wait(1.0);
            }
            if (DataMgr::I().kGameStatus != GameStatus::Failure) throw Error("the brush-stroke game was won");
        } else if (what == "status") {
            // A developer's check: where play stands, as the player cannot read it.
            if (line.words.size() != 2) throw Error("brush status takes the status expected");
            const std::string now(EnumName(DataMgr::I().kGameStatus));
            if (now != line.words[1]) throw Error("the brush-stroke game is {}, not {}", now, line.words[1]);
        } else if (what == "clock") {
            // Whether the countdown runs, which its label shows only over a second.
            if (line.words.size() != 2 || (line.words[1] != "running" && line.words[1] != "paused"))
                throw Error("brush clock takes running or paused");
            const park::TimeProgress* time = DataMgr::I().pMain->pTime.Get();
            const bool running = time != nullptr && time->IsRunning();
            if (running != (line.words[1] == "running"))
                throw Error("the brush-stroke countdown is {}", running ? "running" : "paused");
        } else {
            throw Error("brush knows no {}", what);
        }
    };
}

}  // namespace zindora::app
