#pragma once

#include "framework/extend/array_extend.h"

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
    /// Rows of the short pass's purchase reward, whose coins a team mate claims a share of; none while the
    /// pass is closed.
    [[nodiscard]] IntGrid GetCostReward() const;
    [[nodiscard]] bool JudgeHasState(State state) const;
};

}  // namespace zindora::passes
