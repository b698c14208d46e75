#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// Whether a change of a field reaches the device's save, and whether clearing the local data keeps it.
ZINDORA_ENUM(DBStoreType, None = 0, Save = 1, Permanent = 2);

/// Whether a change of a field goes up to the data server while the player is logged in, and comes
/// back down from the server's copy.
ZINDORA_ENUM(DBPutType, Local = 0, Remote = 1);

/// The two flags of one saved field.
struct DBValueType {
    DBStoreType kStore = DBStoreType::None;
    DBPutType kPut = DBPutType::Local;

    bool operator==(const DBValueType&) const = default;
};

}  // namespace zindora
