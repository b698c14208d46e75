#pragma once

#include <optional>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"
#include "game/store/store_types.h"

namespace zindora::ice_breaking {

/// What an ice-breaking offer sells: coins for props, or a store bundle.
enum class IceBreakingGiftType { Coin = 0, Paid = 1 };

/// One offer as its dialog shows it: the kind, the design row and, for a bundle, its store row.
struct IceBreakingGiftInfo {
    IceBreakingGiftType GiftType = IceBreakingGiftType::Coin;
    cfgPropIceBreakingGift IceBreakingGiftConfig;
    std::optional<cfbt_Stores> StoreConfig;
};

/// The ice-breaking prop offer: as a level starts, a small bundle of the props the player is short
/// of, for coins when he has enough of them, else from the store. Offers are rationed by a time and
/// a level cooldown, of which either running out lets the next one come. The paid offers climb a
/// ladder of types: once a type has been bought its number of times, its upgrade type follows.
/// What was shown and bought is kept in the player's `PropIceBreakingGift` table.
class PropIceBreakingGiftManager : public Object, public Singleton<PropIceBreakingGiftManager> {
public:
    static constexpr const char* kPlace = "PropIceBreakingGift";

    /// Counts the store's bundle purchases for the rest of the run, whatever screen is open.
    void Listen();
    /// Shows the offer that fits now, whose closing later runs `closeCallback`, or runs it at once.
    void TryPopGift(Callback<> closeCallback);
    /// One more level cleared for the first time.
    void AddPassLevelCount(int value);
    /// The paid view of the row with that id, without any check or bookkeeping.
    void PopGiftDialog(int propIceBreakId);
    void CoinGiftBuySuccess();
    void PaidGiftBuySuccess(store::GiftType type);

    /// The offer that fits the player's coins and props now; none when the ladder gives no row,
    /// comes back to a type it has passed, or every row is ruled out.
    [[nodiscard]] std::optional<IceBreakingGiftInfo> ChooseGift() const;
    /// Whether the time or the level cooldown has run out; never when both are switched off.
    [[nodiscard]] static bool CooldownOver();
    /// The rows of `type`, or of the type its ladder climbs to once `count` purchases have used it
    /// up; empty at the ladder's end or when a type comes round again.
    [[nodiscard]] static std::vector<cfgPropIceBreakingGift> GetConfigs(int type, int count);
    /// The store row of a bundle; none for `BundleId` -1 or an index the store does not hold.
    [[nodiscard]] static std::optional<cfbt_Stores> StoreRow(const cfgPropIceBreakingGift& row);
};

}  // namespace zindora::ice_breaking
