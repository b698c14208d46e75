/*
 * Looks tickets up by the enum's name, so renaming an enum value loses sight of its stored entry.
 */
#include "data/player/modules/other.h"

namespace zindora::player {

park::GameParkTickets Other::GetParkTickets(park::GameParkType kind) const {
    return ParkTickets.GetOr(EnumName(kind), park::GameParkTickets{});
}

}  // namespace zindora::player
