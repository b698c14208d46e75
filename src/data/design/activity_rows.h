#pragma once

#include <string>
#include <vector>

#include "data/design/grids.h"
#include "data/design/row.h"

namespace zindora {

/// A chest of the winning-streak competition.
struct VictoriesActivityReward {
    ZINDORA_ROW((int, id), (int, groupId), (int, condition), (IntGrid, reward));
};

/// The texts and picture of an activity's entrance, as language keys with default texts.
struct cfgActivityEntranceInformation {
    ZINDORA_ROW((int, id), (int, functionType), (std::string, name), (std::string, defaultName),
                (std::string, ordinaryInfo), (std::string, defaultOrdinaryInfo), (std::string, lockInfo),
                (std::string, defaultLockInfo), (std::string, bgName));
};

/// A festival and its theme.
struct cfgFestival {
    ZINDORA_ROW((int, id), (std::string, type), (std::string, startTime), (std::string, endTime),
                (std::string, themeName));
};

/// A text that a festival puts at a place of the game.
struct cfgFestivalPointInformation {
    ZINDORA_ROW((int, id), (std::string, type), (std::string, pointKey), (std::string, information));
};

/// A reward of the monthly star ranking, for ranks up to `ranking`.
struct cfgMonthRankingActivityReward {
    ZINDORA_ROW((int, id), (int, group), (int, ranking), (IntGrid, reward), (std::string, skinName));
};

/// A step of the returning-player gift.
struct cfgRecallReward {
    ZINDORA_ROW((int, id), (int, gear), (int, condition), (IntGrid, reward));
};

/// A step of the spending rewards.
struct cfgRechargeActivityReward {
    ZINDORA_ROW((int, Id), (int, GroupId), (float, Condition), (IntGrid, Reward));
};

/// A reward of the road of rewards.
struct cfgRoadToRichesReward {
    ZINDORA_ROW((IntGrid, reward));
};

/// A grade of the main battle pass.
struct cfgRoyalPassActivityReward {
    ZINDORA_ROW((int, id), (int, grade), (int, type), (int, exp), (int, freeChestIcon), (int, paidChestIcon),
                (IntGrid, freeReward), (IntGrid, paidReward));
};

/// An issue of the short battle pass.
struct cfgShortBattlePass {
    ZINDORA_ROW((int, id), (std::string, Issue), (int, KeepDuration), (int, CoolDownTime), (int, Reward));
};

/// A grade of the short battle pass.
struct cfgShortBattlePassReward {
    ZINDORA_ROW((int, GroupId), (int, id), (int, Grade), (int, Type), (int, Exp), (IntGrid, freeReward),
                (int, FreeBox), (IntGrid, CostReward), (int, CostBox));
};

/// A day of the sign board.
struct cfgSignBoardReward {
    ZINDORA_ROW((int, id), (int, condition), (IntGrid, reward));
};

/// A reward of the weekly star league for a range of ranks.
struct cfgStarRankingActivityReward {
    ZINDORA_ROW((int, grading), (std::vector<int>, condition), (IntGrid, reward));
};

/// A reward of the treasure hunt for a place within the team.
struct cfgTreasureHuntActivityRankingReward {
    ZINDORA_ROW((int, id), (int, groupId), (int, ranking), (std::string, skinName), (IntGrid, reward));
};

/// A chest of the treasure hunt, opened by team points.
struct cfgTreasureHuntActivityReward {
    ZINDORA_ROW((int, id), (int, groupId), (int, condition), (IntGrid, reward));
};

}  // namespace zindora
