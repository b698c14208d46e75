#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/date_time.h"
#include "game/store/store_types.h"

namespace zindora {
struct cfbt_Stores;
}  // namespace zindora

namespace zindora::store {

/// The double-reward promotion of the store: for a period set in the constants, coin and prop packs
/// bought from a labelled store offer grant their goods multiplied, a limited number of times per
/// row. It runs by the server's clock only, never before the first time sync. A promotion is known
/// by its start text; a new one clears the per-row counts and lets its banner pop up again.
class StoreMultipleCtrl {
public:
    /// Where the purchase in progress started; in memory only.
    BuyPlace buyPlace = BuyPlace::BuyProp;

    [[nodiscard]] bool ActivityIsOpen() const;
    /// The row takes part and has doubled buys left in the running promotion.
    [[nodiscard]] bool HasBuyCount(const cfbt_Stores& cfg) const;
    /// Store coin packs, and prop packs that are not non-consumable.
    [[nodiscard]] static bool IsCanMultiple(const cfbt_Stores& cfg);
    [[nodiscard]] bool IsInStore() const { return buyPlace == BuyPlace::Store; }
    /// The start part of the period; empty when the period is not two parts.
    [[nodiscard]] static std::string GetStartTime();
    /// After each time sync: a running promotion with a new start clears the old one's counts.
    void JudgeIsNewActivity();
    void ResetData();
    void DealBuyCount(int id);

    /// The period's start and end, or nothing for a text that is not two valid date-times of six
    /// whole numbers each ("2024,5,1,0,0,0|2024,5,8,0,0,0"). The end is excluded.
    [[nodiscard]] static std::optional<std::pair<DateTime, DateTime>> ParsePeriod(std::string_view text);
};

}  // namespace zindora::store
