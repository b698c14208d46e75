/*
 * Data only: the offer's last showing, its type and its purchase counts, changed directly by
 * callers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The ice-breaking prop offer.
struct IPropIceBreakingGift : AbsDataModel {
    Field<std::string> LastShowTime{this, "lastShowTime", {Save, Remote}};
    // Starts at -1, so a count of 0 differs from a fresh model.
    Field<int> AfterShowPassLevelCount{this, "afterShowPassLevelCount", {Save, Remote}, -1};
    // Starts at 1, so a fresh model already names a type.
    Field<int> PaidGiftType{this, "paidGiftType", {Save, Remote}, 1};
    Field<int> PaidGiftBuyCount{this, "paidGiftBuyCount", {Save, Remote}};
    Field<int> CoinGiftBuyCount{this, "coinGiftBuyCount", {Save, Remote}};
};

class PropIceBreakingGift : public IPropIceBreakingGift {};

}  // namespace zindora::player
