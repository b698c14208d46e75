/*
 * Answers whether the store's reward promotion is running and which rows still qualify, and keeps
 * the per-row purchase counts in the player's saved data. Nothing about the period is cached: each
 * query parses the constant's text again and compares it with the synced server clock. HasBuyCount
 * reads the counts that DealBuyCount raises, and JudgeIsNewActivity clears them when the saved
 * start text differs from the current one, so it has to run before the counts are read for a new
 * period.
 */
#include "game/store/store_multiple_ctrl.h"

#include <charconv>
#include <vector>

#include "data/design/cf_const.h"
#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "engine/core/strings.h"
#include "services/clock/server_date_time_mgr.h"

namespace zindora::store {
namespace {

/// Six whole numbers joined by ","; numbers past the sixth are ignored.
std::optional<DateTime> ParseMoment(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() < 6) return std::nullopt;
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        const std::string_view part = Trim(parts[static_cast<std::size_t>(i)]);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        // from_chars skips no spaces, hence the trim, and stops at the first odd character, so the
        // end check is what refuses "5x".
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    }
    if (!DateTime::IsValid(values[0], values[1], values[2])) return std::nullopt;
    if (values[3] < 0 || values[3] > 23 || values[4] < 0 || values[4] > 59 || values[5] < 0 || values[5] > 59)
        return std::nullopt;
    return DateTime(values[0], values[1], values[2], values[3], values[4], values[5]);
}

}  // namespace

std::optional<std::pair<DateTime, DateTime>> StoreMultipleCtrl::ParsePeriod(std::string_view text) {
    const auto parts = Split(text, '|');
    if (parts.size() != 2) return std::nullopt;
    const auto start = ParseMoment(parts[0]);
    const auto end = ParseMoment(parts[1]);
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

bool StoreMultipleCtrl::ActivityIsOpen() const {
    if (!cf_const::storeMultipleSwitch) return false;
    if (!ServerDateTimeMgr::Exists() || !ServerDateTimeMgr::I().IsServerTimeSynced) return false;
    const auto period = ParsePeriod(cf_const::storeMultiplePeriod);
    if (!period) return false;
    const DateTime now = ServerDateTimeMgr::I().NetTime();
    // A period whose end is not after its start is therefore open at no moment.
    return period->first <= now && now < period->second;
}

bool StoreMultipleCtrl::IsCanMultiple(const cfbt_Stores& cfg) {
    const auto kind = static_cast<BuySpotType>(cfg.sType);
    return kind == BuySpotType::Stores || (kind == BuySpotType::BuyProp && cfg.productType != 1);
}

bool StoreMultipleCtrl::HasBuyCount(const cfbt_Stores& cfg) const {
    if (!ActivityIsOpen() || !IsCanMultiple(cfg)) return false;
    const auto& counts = DB::StoreMultipleActivity->StoreItemBuyCount.Get();
    const auto found = counts.find(cfg.index);
    // A row without an entry passes; with a limit of 3, a stored 2 passes and a stored 3 does not.
    return found == counts.end() || found->second < cf_const::storeMultipleBuyTimes;
}

std::string StoreMultipleCtrl::GetStartTime() {
    const auto parts = Split(cf_const::storeMultiplePeriod, '|');
    return parts.size() == 2 ? std::string(parts[0]) : std::string();
}

void StoreMultipleCtrl::JudgeIsNewActivity() {
    if (!ActivityIsOpen()) return;
    const std::string start = GetStartTime();
    // The raw text is compared, so even an added space in the start makes a new promotion.
    if (DB::StoreMultipleActivity->LastActivityTime.Get() == start) return;
    ResetData();
    DB::StoreMultipleActivity->LastActivityTime = start;
}

void StoreMultipleCtrl::ResetData() {
    // The emptied counts are saved at once: a restart must not bring the old promotion's back.
    DB::StoreMultipleActivity->StoreItemBuyCount = MapField<int, int>::Map{};
    DB::StoreMultipleActivity->IsActivityPushed = false;
}

// Neither the period nor the limit is checked here, so the caller decides whether a purchase
// counts.
void StoreMultipleCtrl::DealBuyCount(int id) {
    const auto& counts = DB::StoreMultipleActivity->StoreItemBuyCount.Get();
    const auto found = counts.find(id);
    const int count = found == counts.end() ? 1 : found->second + 1;
    DB::StoreMultipleActivity->StoreItemBuyCount.Set(id, count);
}

}  // namespace zindora::store
