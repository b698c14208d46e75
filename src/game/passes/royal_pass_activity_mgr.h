#pragma once

#include "framework/extend/array_extend.h"

namespace zindora::passes {

/// The main battle pass, which scores each first clear while its issue runs and may wait to show
/// its dialog on the home page. It comes with the passes; until then it is never open.
class RoyalPassActivityMgr {
public:
    /// The pass's state flags.
    enum class RoyalPass_ActivityState { ActivityDialog = 4, PaidSuccess = 8, WaitingEnd = 64 };

    [[nodiscard]] static RoyalPassActivityMgr& I();

    /// Adds levels times the unit score to the pass's score while it is open; the points added.
    int SetScore(int levels);
    [[nodiscard]] bool JudgeOpen() const;
    /// Rows of the paid track's purchase reward, whose coins a team mate claims a share of; none while the
    /// pass is closed.
    [[nodiscard]] IntGrid GetPaidReward() const;
    [[nodiscard]] bool JudgeHasState(RoyalPass_ActivityState state) const;
};

}  // namespace zindora::passes
