#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"
#include "framework/singletons/singleton.h"
#include "game/park/brushstroke/configuration.h"
#include "game/park/brushstroke/level_data.h"
#include "game/play/game_status.h"

namespace zindora::park::brushstroke {

class GameBrushstrokeScene;

/// What one brush-stroke game shares: its configuration, its six layers, where play stands, and
/// whether a finger is down (the quit box waits for it to lift). Made when a game first asks for it
/// and forgotten with the scene, so that the next game reads the configuration afresh.
class DataMgr : public Singleton<DataMgr> {
public:
    /// A point a cleared cell.
    static constexpr int CfgScore = 1;
    /// The game's 3D half, its cells ("Element", the only layer its rays meet) and its target
    /// pictures: the mini-games' layers, clear of the play scene's board.
    static constexpr int UnitLayerID = layers::kMiniGame3D;
    static constexpr int kElementLayer = layers::kMiniGameElement;
    static constexpr int kTargetLayer = layers::kMiniGameTargets;

    DataMgr();

    /// Adds to the score at once; the counter shows it as the icons land.
    void ModifyScore(int n) const;
    /// One score icon flies from `position` (an interface position) to the counter.
    void ModifyScoreShow(Vec3 position) const;
    [[nodiscard]] int Score() const;

    LevelData Level;
    Configuration cfg;
    Ref<GameBrushstrokeScene> pMain;
    GameStatus kGameStatus = GameStatus::None;
    bool IsCanPause = true;
};

}  // namespace zindora::park::brushstroke
