/*
 * Keeps a separate running total for each issue; an issue without an entry counts as 0, so its
 * first points become its total.
 */
#include "data/player/modules/royal_pass_activity.h"

namespace zindora::player {

int RoyalPassActivity::SaveScore(const std::string& issue, int points) {
    const int total = Scores.GetOr(issue, 0) + points;
    Scores.Set(issue, total);
    return total;
}

int RoyalPassActivity::GetScore(const std::string& issue) const {
    return Scores.GetOr(issue, 0);
}

}  // namespace zindora::player
