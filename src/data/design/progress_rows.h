#pragma once

#include <string>

#include "data/design/row.h"

namespace zindora {

/// A mail that the game itself sends, with its time window and rewards.
struct cfgMail {
    ZINDORA_ROW((int, id), (std::string, sender), (std::string, title), (std::string, defaultTitle),
                (std::string, time), (std::string, content), (std::string, defaultContent),
                (std::string, rewards));
};

/// A step of the user level: the score it needs and its rewards.
struct cfgUserLevel {
    ZINDORA_ROW((int, UserLevelId), (std::string, Rewards), (int, NeedScore));
};

/// A badge a team can wear.
struct cfg_TeamBadge {
    ZINDORA_ROW((int, id), (std::string, iconName));
};

/// An achievement with its levels' thresholds and rewards per store.
struct cfg_achive {
    ZINDORA_ROW((int, id), (int, Type), (std::string, Icon), (std::string, TitleLangId),
                (std::string, DescLangId), (std::string, Values), (std::string, RewardTypesAndroid),
                (std::string, RewardAndroid), (std::string, RewardTypesIOS), (std::string, RewardIOS));
};

/// An achievement title, picked by the achievement score.
struct cfg_achiveScore {
    ZINDORA_ROW((int, id), (int, Count), (std::string, DescLangId), (std::string, LvLangId),
                (std::string, Icon));
};

/// A medal and what earns it.
struct cfg_medal {
    ZINDORA_ROW((int, ID), (int, Type), (int, Lv), (int, Count), (std::string, Icon), (std::string, Desc),
                (std::string, IconTemplate));
};

}  // namespace zindora
