#pragma once

namespace zindora::Global {

/// Gold the piggy bank takes from each won level.
inline constexpr int nPigReward = 500;
/// The least the bank must hold before it can be bought.
inline constexpr int nPigMixGoldReward = 3000;
/// The bank is full at this much.
inline constexpr int nPigMaxGoldReward = 6000;

}  // namespace zindora::Global

namespace zindora::pig {

/// The piggy bank's content and its two marks; the content is the player's saved gold of the bank.
class PigBankData {
public:
    [[nodiscard]] static PigBankData& instance();

    int mixGoldReward;
    int maxGoldReward;

    [[nodiscard]] int nowGold() const;
    void nowGold(int value);
    /// Stores `num` within 0 and the ceiling; the content stored.
    int SetPigBankGold(int num);
    [[nodiscard]] bool IsCanBuy() const { return nowGold() >= mixGoldReward; }
    [[nodiscard]] bool IsFull() const { return nowGold() >= maxGoldReward; }
    /// Pays the bank out for a purchase: the gold it holds, the bank emptied and its end-of-level
    /// animation shown again. Whatever screen is open when the result arrives.
    int TakeGold();

private:
    PigBankData();
    int m_nowGold = 0;
};

}  // namespace zindora::pig
