#pragma once

#include <vector>

namespace zindora {

/// The win-streak booster: a gear that climbs one step with each first clear and drops to zero on a
/// restart, a loss or leaving a level. The gear picks how many triples the magic wand takes off the
/// board at the start of the next level. The gear table is design data, "gear,triples" rows joined
/// by "|".
class BoosterMgr {
public:
    struct Gear {
        int gear = 0;
        int triples = 0;
    };

    [[nodiscard]] static BoosterMgr& I();

    /// From the level before `boosterUnlockLv` on.
    [[nodiscard]] bool JudgeUnlock() const;
    /// `isDirect` sets the gear to `va` (0 to rows - 1); otherwise `va` is added while it stays
    /// within the table.
    void SetGear(int va, bool isDirect);
    /// The wand's triples for the current gear; 0 when no row has it.
    [[nodiscard]] int GetValue() const;
    void GetProgress(int& cur, int& max) const;

    /// The gear table as the constants give it, or the built-in one when it does not read.
    [[nodiscard]] static std::vector<Gear> Rows();
};

}  // namespace zindora
