#pragma once

namespace zindora::competitions {

/// The monthly star ranking, which adds the stars of each win on its active weekdays. It comes with
/// the competitions; until then no week of it runs and it keeps no sum.
class StarRankingActivityMgr {
public:
    [[nodiscard]] static StarRankingActivityMgr& I();

    /// Sets the ranking's star sum (isClear) or adds stars on one of its days.
    void SetStarNum(int stars, bool isClear);
};

}  // namespace zindora::competitions
