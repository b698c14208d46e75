/*
 * Data only: two integer lists, with no logic added by the class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// Task lists that nothing uses.
struct IHouse3DTask : AbsDataModel {
    // Starts with the single entry 1, while the completed list starts empty.
    ListField<int> CurHouse3DTaskIDs{this, "curHouse3DTaskIDs", {Save, Remote}, {1}};
    ListField<int> CompleteTaskIDs{this, "completeTaskIDs", {Save, Remote}};
};

class House3DTask : public IHouse3DTask {};

}  // namespace zindora::player
