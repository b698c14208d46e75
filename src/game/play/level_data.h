#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/design/level_rows.h"
#include "engine/core/enum_names.h"
#include "game/play/level_difficulty.h"

namespace zindora {

/// Where a level comes from: the main progression or the team baking competition.
ZINDORA_ENUM(LevelType, Ordinary = 0, BakingTovlar = 1);
/// The pace of an ordinary level: a rapid level gets a shorter clock and keeps all of its kinds.
ZINDORA_ENUM(OrdinaryLevelType, None = 0, Normal = 1, Rapidly = 2);

/// The model of the level about to be played: which kinds take part (one entry per triple of
/// pieces), its clock, its split into waves and the unlocked kinds held in reserve. The element
/// creation, the clock, the record and the dialogs around the level all read it, so it is built
/// once before the play scene opens and stays until the next level is chosen.
class LevelData {
public:
    LevelData();
    virtual ~LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    /// Refills the level from the saved record instead of building it.
    virtual void RestoreRecords() = 0;
    /// Builds the level `lv` from its hand-made row, or by the generator when there is none.
    virtual void Init(int lv, const cfgLevelFixed* config) = 0;

    int Lv = 0;
    int Time = 0;
    LevelType Type = LevelType::Ordinary;
    OrdinaryLevelType OrdLevelType = OrdinaryLevelType::None;
    std::vector<int> Models;
    /// Empty, or the number of `Models` entries of the first wave.
    std::vector<int> Wave;
    std::vector<cfgModel> ModelConfigs;
    std::vector<int> RemainingModels;
    LevelDifficulty Difficulty;

    // The helpers that fill the lists; the generator uses them too.

    /// Appends each id that is unlocked by this level; an id may stand more than once.
    void AddUnlockedModels(std::vector<int>& models, const std::vector<int>& ids) const;
    void AddModelsByConfig(std::vector<int>& models, const std::vector<int>& ids) const {
        AddUnlockedModels(models, ids);
    }
    [[nodiscard]] static const cfgSynthetic* GetModelGroupConfig(int groupId);
    /// The group's kinds that this level may use.
    [[nodiscard]] std::vector<int> GetModelsByModelGroupConfig(int groupId) const;
    /// Moves up to `number` candidates not yet in `models` into it, drawn at random; how many were
    /// still missing.
    static int AddFixedNumberModels(std::vector<int>& models, int number, std::vector<int>* candidates);
    std::vector<int> AddFixedNumberModelsByModelGroupConfig(std::vector<int>& models, int groupId,
                                                            int number) const;
    /// Draws the kinds of each (group, count) row; returns the candidates left over, row by row.
    std::vector<int> AddModelsByModelGroupConfig(std::vector<int>& models, const IntGrid& grid) const;
    /// Appends the ids that are ordinary kinds.
    static void AddModelsEliminateSpecialModels(std::vector<int>& models, const std::vector<int>& ids);
    /// Cuts the list from its end, or repeats it from its start, to `proportion` of its length.
    static void RemoveModelsByProportion(std::vector<int>& models, float proportion);
    /// Removes up to |number| random ordinary entries past `keepNumber`, never below ten in all.
    static void RemoveFixedNumberModels(std::vector<int>& models, int number, int keepNumber);
    /// Doubles up to `number` ordinary kinds drawn from the list; (still missing, added).
    static std::pair<int, int> AddRepeatModels(std::vector<int>& models, int number);
    static void AddModelConfigs(std::vector<cfgModel>& configs, const std::vector<int>& models);
};

/// A level of the main progression, hand-made or generated, scaled by the difficulty band.
class OrdinaryLevel final : public LevelData {
public:
    void RestoreRecords() override;
    void Init(int lv, const cfgLevelFixed* config) override;
};

/// A level of the baking competition: its own rows, never a wave.
class BakingTovlarLevel final : public LevelData {
public:
    void RestoreRecords() override {}
    void Init(int lv, const cfgLevelFixed* config) override;
};

/// The level clock's length: the row's seconds, or seconds per piece from the difficulty band.
class LevelTimeControl {
public:
    static void AddTime(const cfgLevelFixed* config, LevelData& data, const cfgLevelDifficulty& row);
};

/// How many of a level's kinds drop in its first wave.
class WaveControl {
public:
    static void WaveDivision(LevelData& data, bool isHas);
};

/// Builds the level to be played next and keeps it while it is played.
class LevelMgr {
public:
    /// The play-time stopwatch of the level, started when it is built and ended when it is won.
    static constexpr const char* kLevelStopwatch = "Level";

    static inline std::unique_ptr<LevelData> Data;

    /// `lv` -1 means the player's highest level; an ordinary level is then number `lv` + 1.
    static void SetLevelData(LevelType levelType, int groupId, int lv);
    /// Whether the player's next new level is rapid and whether it comes in waves.
    static void GetLevelStatus(bool& isRapidly, bool& isRegenerate);
    /// Kind id to the level whose win unlocks it.
    static const std::map<int, int>& AllUnlockModelsAndLevels();

private:
    static inline std::map<int, int> _allUnlockModelsAndLevels;
    static inline bool _unlockMapBuilt = false;
};

}  // namespace zindora
