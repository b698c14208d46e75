#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/store_rows.h"
#include "data/player/records/gift_data.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/tween/tween.h"
#include "framework/singletons/singleton.h"
#include "game/store/store_types.h"

namespace zindora {
class Label;
}  // namespace zindora

namespace zindora::gifts {

/// Why a gift pack is offered: the home slots fill by kind, the rest are asked for by the screen
/// where the player has just run short of something.
using store::GiftTriggerType;

/// A pack's condition kinds, written "kind,value" in its `popConditions`.
ZINDORA_ENUM(GiftCondition, Level = 1, LoginCountDay = 2, LoginCount = 3, BuyGiftId = 4, NoConsumeTime = 5,
             OfflineTime = 6);

/// Decides which gift packs the player is offered and when: the home screen's offer slots, their
/// one automatic pop-up per home visit, the offers asked for by the screens where the player runs
/// short, and the purchases of packs, stepped ones included. The packs of a kind depend on the
/// player's gift tier; each pack's run is kept in the player's gift records. The lists and the
/// pop-up's arming live as long as the game; each start of the game rebuilds them.
class GiftDataMgr : public Singleton<GiftDataMgr> {
public:
    [[nodiscard]] static GiftDataMgr& ins() { return I(); }

    /// The packs on the home slots, in the order they were restored or placed.
    std::vector<cfbt_Gift> buttonShowGifts;
    /// The slot packs that may still pop up by themselves.
    std::vector<cfbt_Gift> popGifts;
    /// Armed whenever the player comes back home from a level; the automatic pop-up clears it.
    bool isShowPopGift = true;

    /// Rebuilds the slot lists: restores the recorded slots and, on a visit that may still pop up,
    /// fills the free ones by kind.
    void GetTriggerMain();
    /// Pops one slot pack up; at most once per home visit.
    bool TryPopGift();
    /// Offers a pack of the kind now when there is one; otherwise runs `callback` and answers false.
    /// The callback also runs when the offer closes.
    bool TryPopGiftImmediately(GiftTriggerType k_type, Callback<> callback, bool isPause);
    /// Whether a pack of the kind is offered now, with the same bookkeeping as the offer itself.
    void GetGiftCfg(GiftTriggerType type, std::optional<cfbt_Gift>& giftCfg,
                    std::optional<cfbt_Stores>& storeCfg);
    /// A random slot pack, for the victory banner.
    [[nodiscard]] std::optional<cfbt_Gift> GetShowGiftInMainScene() const;
    /// Records the purchase of a pack's item; packs on no slot record nothing.
    void DealBuyGift(const cfbt_Stores& storeCfg);

    [[nodiscard]] static std::optional<cfbt_Stores> GetStoreCfg(const cfbt_Gift& gift);
    [[nodiscard]] static std::optional<cfbt_Stores> GetStoreCfgByIndex(int storeIndex);
    [[nodiscard]] static std::optional<cfbt_Gift> GetGiftCfgById(int id);
    /// The pack's store indexes, in order.
    [[nodiscard]] static std::vector<int> StoreIndexes(const cfbt_Gift& gift);
    /// The packs of a kind for a tier, in offer order.
    [[nodiscard]] static std::vector<cfbt_Gift> GiftsOf(int stalls, GiftTriggerType type);

    /// The struck-out price: the number of a localized price times `sale`, behind its prefix.
    [[nodiscard]] static std::string MoneyStrSale(std::string_view str, float sale);
    /// The pack's weekdays and time windows hold `now`.
    [[nodiscard]] static bool IsValidTime(const cfbt_Gift& cfg, const DateTime& now);
    [[nodiscard]] static bool JudgeConfigCondition(std::string_view conditionStr, bool bIsRecord);
    [[nodiscard]] static bool JudgeButtonGiftData(const cfbt_Gift& cfg,
                                                  const std::optional<gift::GiftData>& data);
    [[nodiscard]] static bool JudgeImmediatelyGiftData(const cfbt_Gift& cfg, const gift::GiftData& data);
    /// Every store row of the pack has its localized price.
    [[nodiscard]] static bool JudgeIAPIsInitSuccessed(const cfbt_Gift& cfg);
    /// Whether a pack with all its items bought is complete.
    [[nodiscard]] static bool IsComplete(const cfbt_Gift& cfg);
    /// Whether the payment service is set up.
    [[nodiscard]] static bool PaymentReady();
    /// Starts the purchase of a pack's store row behind the 30-second waiting layer, reporting the
    /// press and the start; false, the layer closed again, when the payment service refuses.
    static bool Buy(const cfbt_Stores& storeCfg);
    /// The shared countdown of a pack's end: hides the text and runs `action` at once when the end
    /// has passed, else counts down "hh:mm:ss" and runs `action` at zero.
    static Tween CDTimer(Label& timerTxt, const DateTime& time, Callback<> action);
    /// "hh:mm:ss" of whole seconds, the hours counting whole days.
    [[nodiscard]] static std::string CountdownText(int seconds);
    /// Seconds left until `time`, to the nearest whole second (halves to even), never below 0.
    [[nodiscard]] static int SecondsLeft(const DateTime& time, const DateTime& now);

private:
    void RefreshButtonShowGiftCfgs(GiftTriggerType type, int nShowCount, bool bIsNotLoop);
    bool CanAddButtonShowCfg(const cfbt_Gift& cfg, GiftTriggerType type, int index);
    [[nodiscard]] std::optional<cfbt_Gift> GetPopGiftImmediatelyCfg(GiftTriggerType type);
    [[nodiscard]] bool Listed(int id) const;
    [[nodiscard]] static int FreeSlot();
    void Complete(const cfbt_Gift& cfg);
    void CheckUpStallsDirectly(float usd);
    /// Opens the pack's pop-up or dialog; false when it has no record.
    static bool Show(const cfbt_Gift& cfg, Callback<bool> closed);
};

}  // namespace zindora::gifts
