#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/design/store_rows.h"
#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/gift_data.h"
#include "engine/core/date_time.h"

namespace zindora::player {

/// The gift tier and the state of the gift-pack offers.
struct IGiftStalls : AbsDataModel {
    Field<int> Stalls{this, "stalls", {Save, Local}};
    Field<DateTime> RefreshTime{this, "refreshTime", {Save, Local}};
    Field<int> BuyCount{this, "buyCount", {Save, Local}};
    MapField<std::string, int> ShowGiftButtonData{this, "showGiftButtonData", {Save, Local}};
    MapField<std::string, int> ShowGiftButtonTypeData{this, "showGiftButtonTypeData", {Save, Local}};
    ListField<int> RecordStoreIndexData{this, "recordStoreIndexData", {Save, Remote}};
    MapField<std::string, gift::GiftData> RecordGiftData{this, "recordGiftData", {Save, Local}};
    MapField<std::string, int> GiftTypeIndexData{this, "giftTypeIndexData", {Save, Local}};
    MapField<std::string, int> GiftUnlockData{this, "giftUnlockData", {Save, Local}};
    MapField<std::string, std::string> GiftBuyData{this, "giftBuyData", {Save, Local}};
    Field<int> OfflineDays{this, "offlineDays", {Permanent, Local}};
    Field<DateTime> LastLoseFocusTime{this, "lastLoseFocusTime", {Permanent, Local}};
};

/// The gift tier, which rises with purchases and falls back with time, and the state of each offer.
class GiftStalls : public IGiftStalls {
public:
    GiftStalls();
    void InitData() override;

    /// The tier, after the timed step down; an unset tier becomes the default first.
    [[nodiscard]] int GetStalls();
    /// Sets the tier within the bounds; a new tier starts again with no purchases.
    void SetStalls(int value);
    void CheckDownStalls();
    void SetRefreshTime();
    void AddBuyCount();
    /// Steps up when the tier's purchases are reached; true when it did, or would above the top.
    bool CheckUpStalls();

    [[nodiscard]] int GetShowGiftButtonDataByIndex(int slot) const;
    void SetShowGiftButtonDataByIndex(int slot, int id);
    [[nodiscard]] int GetShowButtonTypeDataByIndex(int slot) const;
    void SetShowGiftButtonTypeDataByIndex(int slot, int type);
    void AddRecordStoreIndex(int storeIndex);
    [[nodiscard]] bool IsRecordStoreIndex(int storeIndex) const;
    void RemoveStoreIndex(int storeIndex);

    [[nodiscard]] std::optional<gift::GiftData> GetGiftDataById(int id) const;
    void SetGiftDataById(int id, const gift::GiftData& data);
    gift::GiftData AddGiftData(const cfbt_Gift& cfg);
    /// The stored state, set up again when a looping offer is due.
    std::optional<gift::GiftData> FindAndRefresh(const cfbt_Gift& cfg, bool force);
    void SetGiftDataBuy(const cfbt_Gift& cfg);
    void SetGiftDataPop(const cfbt_Gift& cfg);
    [[nodiscard]] int GetGiftTypeIndexData(int type) const;
    [[nodiscard]] int GetGiftUnlockData(int id) const;
    /// The store indexes of a pack's items bought so far, in the order bought; none when none is.
    [[nodiscard]] std::vector<int> GetGiftBuyData(int id) const;
    void AddGiftBuyData(int id, int storeIndex);
    void RemoveGiftBuyData(int id);
    /// Raises the days away to the longest absence less one, then marks today.
    void CheckOfflineTime();
};

}  // namespace zindora::player
