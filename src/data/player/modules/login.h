/*
 * Data only: the class adds no logic, and callers set the counters and flags themselves.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The login prompt's counters.
struct ILogin : AbsDataModel {
    Field<bool> IsNotRemindAgainLogin{this, "isNotRemindAgainLogin", {Permanent, Local}};
    Field<std::string> LastRefreshTime{this, "lastRefreshTime", {Permanent, Local}};
    Field<int> ShowNumber{this, "showNumber", {Permanent, Local}};
    // Carries None where the other three fields carry Permanent.
    Field<bool> IsCostInGameScene{this, "isCostInGameScene", {None, Local}};
};

class Login : public ILogin {};

}  // namespace zindora::player
