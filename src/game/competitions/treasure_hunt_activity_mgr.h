#pragma once

#include <string>

namespace zindora::competitions {

/// The team treasure hunt, which counts the pieces of each first clear towards its team's score. It
/// comes with the teams and competitions; until then it is never open.
class TreasureHuntActivityMgr {
public:
    /// The hunt's state flags.
    enum class State { WaitingEnd = 16 };

    [[nodiscard]] static TreasureHuntActivityMgr& I();

    /// Adds pieces times the unit score to the team's score while the hunt is open and joined.
    void SetScore(int pieces);
    [[nodiscard]] bool JudgeOpen() const;
    /// The team cache reports every team it is given; the hunt decides whether its season changes.
    void JoinTeam(const std::string& teamId);
    /// The team cache reports every clearing of the team, also of none.
    void LevelTeam();
    [[nodiscard]] bool JudgeHasState(State state) const;
};

}  // namespace zindora::competitions
