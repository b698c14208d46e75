#pragma once

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "game/park/magic_cube/cube_level.h"

namespace zindora::magic_cube {

class CubeControl;
class CubeManager;
class GameMagicCubeScene;

/// What the pieces of one cube game reach each other through: the scene's root, the block's
/// controller and its rules, and the level being played. The scene fills it when it is made and
/// empties it when it goes.
class DataMgr {
public:
    static inline Ref<GameMagicCubeScene> pMain;
    static inline Ref<CubeControl> pCubeCtrl;
    /// Made by the controller, which owns it; none outside a cube game.
    static inline CubeManager* pCubeMgr = nullptr;
    static inline std::optional<CfgData> pCfg;

    /// Draws the level for the controller's 2D area.
    static void CreateLevel();
    [[nodiscard]] static const CfgData& Cfg();
    /// Forgets the root, destroys the controller's node and forgets it.
    static void Destroy();
};

}  // namespace zindora::magic_cube
