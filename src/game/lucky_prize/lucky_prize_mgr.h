#pragma once

#include <vector>

namespace zindora::lucky_prize {

/// The collect-three bonus game's day: its ladder of prizes starts again from the first step a day
/// after the visit that last reset it, and each board's two kinds of block are drawn once and kept
/// until the ladder moves on.
class LuckyPrizeMgr {
public:
    static LuckyPrizeMgr& I();

    /// Blocks on a board, and the kinds a block can be (1 to `kKinds` - 1).
    static constexpr int kBlocks = 9;
    static constexpr int kKinds = 30;

    /// Starts the ladder again when its reset is due (empty or unreadable counts as due), and sets
    /// the next reset a day from now. The board's kinds stay.
    void CheckRefreshReward();
    /// Whole seconds until the reset, rounded up so that a countdown reaching 0 finds it due.
    [[nodiscard]] int GetRefreshTime() const;
    /// The current board's kinds by block index: the saved ones, or a new draw of one kind three
    /// times and another six times, shuffled and saved.
    [[nodiscard]] std::vector<int> InitKinds();
};

}  // namespace zindora::lucky_prize
