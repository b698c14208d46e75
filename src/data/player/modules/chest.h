#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The star chest of the home screen and the level chest.
struct IChest : AbsDataModel {
    Field<int> Id{this, "id", {Save, Remote}};
    Field<int> Num{this, "num", {Save, Remote}};
    Field<bool> IsReceived{this, "isReceived", {Save, Remote}};
    Field<bool> IsCompleted{this, "isCompleted", {Save, Remote}};
    Field<int> IdLv{this, "idLv", {Save, Remote}, 1};
};

/// The star chest: stars fill it up to its row's count.
class Chest : public IChest {
public:
    /// Adds won stars, up to what the chest's row needs; `direct` sets the count.
    void AddStar(int stars, bool direct);
};

}  // namespace zindora::player
