/*
 * Data only: the promotion's last time, a pushed flag and purchase counts, with no logic added.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The store's multi-buy promotion.
struct IStoreMultipleActivity : AbsDataModel {
    Field<std::string> LastActivityTime{this, "lastActivityTime", {Save, Remote}};
    // Counts are kept per integer key, and nothing here clears them when another promotion begins.
    MapField<int, int> StoreItemBuyCount{this, "storeItemBuyCount", {Save, Remote}};
    Field<bool> IsActivityPushed{this, "isActivityPushed", {Save, Remote}};
};

class StoreMultipleActivity : public IStoreMultipleActivity {};

}  // namespace zindora::player
