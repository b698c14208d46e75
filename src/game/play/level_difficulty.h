#pragma once

#include "data/design/level_rows.h"

namespace zindora {

class LevelData;

/// The rules of the player's difficulty points: a first-attempt win with time to spare raises
/// them, a loss notes a penalty that a later win may spend, and the points choose the band that
/// scales every ordinary level built (its clock, the share of a hand-made level's kinds, the
/// generator's rows).
class DynamicDifficultyControl {
public:
    /// The points, started and held within their bounds on the way.
    [[nodiscard]] static int GetCurrentPoints();
    /// Adds (kept within bounds) or sets the points, and keeps the band id in step.
    static void ModifyPoints(int points, bool isAdd);
    /// The first band in table order whose range holds the points, or the fallback band.
    [[nodiscard]] static cfgLevelDifficulty GetConfigByPoints(int points);
    [[nodiscard]] static cfgLevelDifficulty GetConfig() { return GetConfigByPoints(GetCurrentPoints()); }
    static void Victory(int lv, bool isNewLv, int residueTime, int totalTime);
    static void Fail(int lv, bool isTimeOut, int residualModelCount, int totalModelCount);

    /// The share of `part` in `whole` as a whole percentage, 0 to 100; 0 when `whole` is 0.
    [[nodiscard]] static int Share(int part, int whole);
};

/// What the difficulty rules need of one level, gathered while it is played and handed over by
/// the victory and failure dialogs.
class LevelDifficulty {
public:
    void Init(LevelData& data);
    void SetRemainingTime(int seconds) { _remainingTime = seconds; }
    void SetIsNewLvState(bool isNewLv) { _isNewLv = isNewLv; }
    [[nodiscard]] bool IsNewLv() const { return _isNewLv; }
    void Victory() const;
    void Fail(bool isTimeOut, int remainingModelNumber, int totalModelNumber) const;

private:
    LevelData* _data = nullptr;
    int _remainingTime = 0;
    bool _isNewLv = false;
};

}  // namespace zindora
