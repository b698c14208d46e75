/*
 * Data only: the class adds no logic.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The returning-player gift.
struct IRecall : AbsDataModel {
    // The time is held as text, so callers have to parse it before comparing.
    Field<std::string> OfflineStartTime{this, "offlineStartTime", {Permanent, Local}};
    Field<int> SatisfiedGear{this, "satisfiedGear", {Permanent, Local}};
};

class Recall : public IRecall {};

}  // namespace zindora::player
