#include "app/drive/cube_bot.h"

#include <array>
#include <map>

#include "engine/scene/node.h"
#include "engine/world3d/world_camera.h"
#include "game/park/magic_cube/cube_control.h"
#include "game/park/magic_cube/cube_item.h"
#include "game/park/magic_cube/cube_manager.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/park/magic_cube/table_control.h"

namespace zindora::app {
namespace {

using magic_cube::DataMgr;

/// The top bar's buttons stand above this line; a tap there would close the game.
constexpr float kHighestTap = 520.0f;
constexpr int kMatch = 3;
/// Drags that turn the block a quarter or so each way, in a round that shows every face.
constexpr std::array<Vec2, 4> kTurns = {{{220.0f, 0.0f}, {0.0f, 220.0f}, {220.0f, 0.0f}, {0.0f, -220.0f}}};
constexpr Vec2 kDragFrom{0.0f, 100.0f};

/// How many of each picture the tray holds, and how many slots are free.
std::map<int, int> InTray(int& freeSlots) {
    std::map<int, int> counts;
    freeSlots = 0;
    const magic_cube::CubeControl* control = DataMgr::pCubeCtrl.Get();
    const magic_cube::CubeManager* cubes = DataMgr::pCubeMgr;
    if (control == nullptr || cubes == nullptr || !control->pTableCtrl) return counts;
    const std::vector<int> tray = control->pTableCtrl->TrayCubes();
    for (const int model : tray) {
        if (const magic_cube::CubeItem* cube = cubes->Cube(model)) ++counts[cube->_id];
    }
    freeSlots = static_cast<int>(control->pTableCtrl->_points.size() - tray.size());
    return counts;
}

}  // namespace

std::vector<std::pair<Vec2, int>> CubeBot::Visible() {
    std::vector<std::pair<Vec2, int>> seen;
    const magic_cube::CubeControl* control = DataMgr::pCubeCtrl.Get();
    magic_cube::CubeManager* cubes = DataMgr::pCubeMgr;
    if (control == nullptr || cubes == nullptr || !control->_camera) return seen;
    for (int model = 0; model < cubes->Block().Count(); ++model) {
        magic_cube::CubeItem* cube = cubes->Cube(model);
        if (cube == nullptr || cube->IsEmty() || !cube->GetNode().IsActiveInTree()) continue;
        const Vec2 point = control->_camera->WorldToUi(cube->GetNode().Position());
        if (point.y > kHighestTap) continue;
        if (control->CubeAt(point) == cube) seen.emplace_back(point, cube->_id);
    }
    return seen;
}

CubeBot::Move CubeBot::Next(Goal goal, int turns) {
    const std::vector<std::pair<Vec2, int>> seen = Visible();
    int freeSlots = 0;
    const std::map<int, int> tray = InTray(freeSlots);
    std::map<int, std::vector<Vec2>> byPicture;
    for (const auto& [point, id] : seen) byPicture[id].push_back(point);
    const auto held = [&](int id) {
        const auto it = tray.find(id);
        return it != tray.end() ? it->second : 0;
    };
    const bool lookedAround = turns >= static_cast<int>(kTurns.size());
    std::optional<Vec2> pick;
    int best = -1;
    for (const auto& [id, points] : byPicture) {
        const int inTray = held(id);
        const int total = inTray + static_cast<int>(points.size());
        int score = -1;
        if (goal == Goal::Lose) {
            // A picture the tray lacks can fuse with nothing there; two alike would be a risk.
            score = inTray == 0 ? 10 : (inTray == 1 && lookedAround ? 1 : -1);
        } else if (total >= kMatch) {
            // The tray's pictures first, so that its slots free up.
            score = 100 + inTray * 10 + static_cast<int>(points.size());
        } else if (lookedAround && (freeSlots > kMatch || turns >= 2 * static_cast<int>(kTurns.size()))) {
            // Nothing makes a triple from any side: take what comes nearest.
            score = total;
        }
        if (score > best) {
            best = score;
            pick = points.front();
        }
    }
    if (best >= 0 && pick) return {pick, std::nullopt};
    const Vec2 turn = kTurns.at(static_cast<size_t>(turns) % kTurns.size());
    return {std::nullopt, std::pair(kDragFrom, kDragFrom + turn)};
}

}  // namespace zindora::app
