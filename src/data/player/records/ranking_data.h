#pragma once

#include <string>

#include "data/design/row.h"
#include "engine/core/enum_names.h"

namespace zindora::ranking {

/// The four boards, in the order of the ranking page; 0 and 2 rank players, 1 and 3 teams.
ZINDORA_ENUM(RankingType, PersonalSum = 0, TeamSum = 1, PersonalMonth = 2, TeamMonth = 3);

/// One row of a ranking board.
struct RankingData {
    ZINDORA_ROW((int, ranking), (std::string, userID), (std::string, name), (int, score), (int, sumScore),
                (RankingType, rankingType), (int, limit), (int, medal), (bool, isOwn),
                (std::string, teamBadge));
};

}  // namespace zindora::ranking

namespace zindora::month_ranking {

/// One row of the monthly star ranking.
struct RankingData {
    ZINDORA_ROW((int, ranking), (std::string, userID), (std::string, name), (int, score), (int, sumScore),
                (ranking::RankingType, rankingType, ranking::RankingType::PersonalMonth), (int, limit),
                (int, medal), (bool, isOwn));
};

}  // namespace zindora::month_ranking
