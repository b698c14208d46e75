/*
 * Answers lookups on the player's progress maps and adds to the month sums under the issue named
 * by MonthIssue, which has to be set first.
 */
#include "data/player/modules/user.h"

#include <algorithm>

namespace zindora::player {

int User::GetMonthIssueSumStar(const std::string& issue) const {
    return MonthIssueSumStar_.GetOr(issue, 0);
}

void User::AddMonthIssueSumStar(int stars) {
    const std::string& issue = MonthIssue.Get();
    if (issue.empty()) return;
    MonthIssueSumStar_.Set(issue, MonthIssueSumStar_.GetOr(issue, 0) + stars);
}

int User::GetMonthIssueLevel(const std::string& issue) const {
    return MonthIssueLevel.GetOr(issue, 0);
}

void User::AddMonthIssueLevel(int levels) {
    const std::string& issue = MonthIssue.Get();
    if (issue.empty()) return;
    MonthIssueLevel.Set(issue, MonthIssueLevel.GetOr(issue, 0) + levels);
}

int User::GetGoldReviveNeedGold(std::span<const int> prices) const {
    // Guards the clamp as well: with no prices its upper bound would be -1, below the lower bound
    // of 0, which std::clamp does not allow.
    if (prices.empty()) return 0;
    // With three prices, 1 revive used picks the second, and 5 used still pick the third.
    const int step = std::clamp(UseGoldReviveNumberTimes.Get(), 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(step)];
}

std::optional<LvTime> User::GetLvTimeData(const std::string& key) const {
    const LvTime* found = LvTimeData.Find(key);
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void User::SaveLvTimeData(const std::string& key) {
    if (const LvTime* found = LvTimeData.Find(key)) LvTimeData.Set(key, *found);
}

}  // namespace zindora::player
