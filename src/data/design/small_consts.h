#pragma once

#include "data/design/row.h"

namespace zindora {

/// Festival theming: 1 = on.
class cf_festival_const {
public:
    static constexpr const char* kPath = "Json/cf_festival_const";
    static void Init();

    ZINDORA_CONSTANTS((int, isOpen));
};

/// The ice-breaking prop offer.
class cf_propIceBreakingGift_const {
public:
    static constexpr const char* kPath = "Json/cf_propIceBreakingGift_const";
    static void Init();

    ZINDORA_CONSTANTS((int, PropIceBreakingGiftIsOpen), (int, PropIceBreakingGiftUnlockLevel),
                      (int, PropIceBreakingGiftCoinLimit), (int, PropIceBreakingGiftTimeCD),
                      (int, PropIceBreakingGiftLevelCD));
};

/// The special elements and the question block.
class cfgSpecialBlockReward_const {
public:
    static constexpr const char* kPath = "Json/cfgSpecialBlockReward_const";
    static void Init();

    ZINDORA_CONSTANTS((int, AssimilationBlockUnlockLevel), (bool, AssimilationBlockSwitch),
                      (int, AvailableDailyLimit), (int, CreateCD), (int, CollectTimes),
                      (int, LevelCreateLimit), (int, CoexistingLimit), (int, FixedRewardStage),
                      (int, AssimilationBlockId));
};

/// The user level rewards: 1 = on, and the score a won level adds.
class cfgUserLevel_const {
public:
    static constexpr const char* kPath = "Json/cfgUserLevel_const";
    static void Init();

    ZINDORA_CONSTANTS((int, FunctionStage), (int, HighScore), (int, LevelUpCD),
                      (int, UserInterstitialUnlockLevel));
};

}  // namespace zindora
