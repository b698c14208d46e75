/*
 * Data only: two lists that start empty, one of integers and one of text, with no logic added by
 * the class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// Lists that nothing uses.
struct ISynthetic : AbsDataModel {
    ListField<int> UnLock{this, "unLock", {Save, Remote}};
    ListField<std::string> UnLine{this, "unLine", {Save, Remote}};
};

class Synthetic : public ISynthetic {};

}  // namespace zindora::player
