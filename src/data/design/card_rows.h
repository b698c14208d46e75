#pragma once

#include <string>

#include "data/design/grids.h"
#include "data/design/row.h"

namespace zindora {

/// A card box of the album's store: what it costs and which cards it deals.
struct CardSystemCardBox {
    ZINDORA_ROW((int, id), (std::string, name), (std::string, describe), (int, quailty), (bool, free),
                (int, free_time), (int, gold_cost), (int, key_cost), (int, card_count),
                (TextList, fixed_get_card), (TextList, random_quality), (TextList, quality_pool));
};

/// Which card boxes a group of players is dealt at a level.
struct CardSystemCardBoxGroups {
    ZINDORA_ROW((int, id), (int, groupType), (int, level), (std::string, cardBoxGroup));
};

/// One card of the album.
struct CardSystemCards {
    ZINDORA_ROW((int, id), (int, group), (int, quality), (std::string, show_time), (int, level),
                (std::string, name), (std::string, icon), (int, background));
};

/// A page of the album and the reward for completing it.
struct CardSystemGroup {
    ZINDORA_ROW((int, id), (std::string, icon), (IntGrid, reward), (int, level), (std::string, name));
};

}  // namespace zindora
