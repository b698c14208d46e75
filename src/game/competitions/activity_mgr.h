#pragma once

namespace zindora::competitions {

/// The team baking competition, which keeps the player's team and match locally while a season
/// runs. It comes with the competitions; until then it holds no team data to clear.
class ActivityMgr {
public:
    [[nodiscard]] static ActivityMgr& I();

    /// The team cache calls it whenever the player's team is cleared, also when none was known.
    void SignOutTeamClearLocalData();
};

}  // namespace zindora::competitions
