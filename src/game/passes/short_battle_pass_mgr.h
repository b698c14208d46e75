#pragma once

namespace zindora::passes {

/// The short battle pass, which scores each first clear until it ends. It comes with the passes;
/// until then it never starts.
class ShortBattlePassMgr {
public:
    /// The pass's state flags that the play scene asks for.
    enum class State { CostSuccess = 4, WaitingReceiveReward = 32 };

    [[nodiscard]] static ShortBattlePassMgr& I();

    /// Adds levels times the unit score to the pass's score and grade unless it has ended.
    void SetScore(int levels);
    [[nodiscard]] bool JudgeOpen() const;
    [[nodiscard]] bool JudgeHasState(State state) const;
};

}  // namespace zindora::passes
