#pragma once

#include <string>
#include <vector>

#include "data/design/grids.h"
#include "data/design/row.h"
#include "engine/core/math.h"

namespace zindora {

/// A level of the baking competition.
struct cfgBakingTovlarLevel {
    ZINDORA_ROW((int, Id), (IntGrid, RandomModels), (std::vector<int>, Models), (int, Time));
};

/// The level chest: the level at which it opens and its rewards.
struct cfgLevelChest {
    ZINDORA_ROW((int, id), (int, lvId), (std::string, rewards));
};

/// A band of the dynamic difficulty, chosen by the player's points.
struct cfgLevelDifficulty {
    ZINDORA_ROW((int, Id), (std::vector<int>, PointsRange), (float, NormalTimeK), (float, RapidlyTimeK),
                (float, FixedLevelModelTypeProportion), (int, RandomLevelGroupId));
};

/// A level laid out by hand.
struct cfgLevelFixed {
    ZINDORA_ROW((bool, IsRapidlyLevel), (bool, IsWaveDivision), (IntGrid, RandomModels),
                (std::vector<int>, Models), (std::vector<int>, SpecialModels), (int, Time));
};

/// A rule of the random level builder.
struct cfgLevelRandom {
    ZINDORA_ROW((int, Id), (int, GroupId), (int, Type), (std::vector<int>, GroupIds),
                (int, RandomGroupNumber), (int, Min), (int, Max));
};

/// The models that a level unlocks.
struct cfgLevelUnlock {
    ZINDORA_ROW((int, id), (std::vector<int>, unlockIds));
};

/// The star chest: stars needed and its rewards.
struct cfgModelChest {
    ZINDORA_ROW((int, id), (int, completedNum), (std::string, rewards));
};

/// A reward of the question block.
struct cfgSpecialBlockReward {
    ZINDORA_ROW((int, Id), (std::string, Rewards));
};

/// The values of a special element's effect.
struct cfgSpecialModelFuntion {
    ZINDORA_ROW((std::vector<int>, FuntionValueOne), (IntGrid, FuntionValueTwo));
};

/// A kind of element and the models that show it.
struct cfgSynthetic {
    ZINDORA_ROW((int, type), (std::vector<int>, table), (std::string, name));
};

/// What the unlock showcase presents at a level.
struct cfgUnlockNewItem {
    ZINDORA_ROW((int, level), (int, unlockid), (std::string, unlockIcon), (std::string, desc));
};

/// One element model of the play scene: its template and how the progress and unlock views pose it.
struct cfgModel {
    static constexpr const char* kFolder = "Sketch/";

    ZINDORA_ROW((int, id), (int, type), (std::string, template_), (float, pointScale, 0.8f),
                (Vec3, pointPos, -2.55f, 3.0f, -4.5f), (Vec3, pointAngle, 0.0f, 0.0f, 0.0f),
                (float, unlockScale, 1.0f), (Vec3, unlockAngle, 0.0f, 0.0f, 0.0f));

    /// The model's resource path.
    [[nodiscard]] std::string sFile() const { return kFolder + template_; }
};

// Rows declared for tables that no build loads.

struct cfgChest {
    ZINDORA_ROW((int, id), (int, completedNum), (std::string, rewards));
};

struct cfgHouse3D {
    ZINDORA_ROW((int, id), (std::vector<int>, modelIDs), (int, starCount), (std::string, desc),
                (std::vector<int>, unlockTask));
};

struct cfgLevel {
    ZINDORA_ROW((int, id), (std::string, task), (std::string, models), (int, time), (int, minNum));
};

struct cfgLevelModelRepeat {
    ZINDORA_ROW((int, Id), (int, ModelNumber), (int, ModelRepeatNumber));
};

struct cfgLevelRepeatGroup {
    ZINDORA_ROW((int, id), (int, num), (int, repeatGroup));
};

struct cfgLevelTimeK {
    ZINDORA_ROW((float, K));
};

}  // namespace zindora
