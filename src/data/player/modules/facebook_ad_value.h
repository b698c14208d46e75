#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The ad and purchase value waiting to be reported.
struct IFacebookAdValue : AbsDataModel {
    ListField<std::string> CacheValue{this, "cacheValue", {Save, Remote}};
    Field<float> AdCurrentValue{this, "adCurrentValue", {Save, Remote}};
    Field<float> AdAndPuechaseCurrentValue{this, "adAndPuechaseCurrentValue", {Save, Remote}};
};

class FacebookAdValue : public IFacebookAdValue {};

}  // namespace zindora::player
