#pragma once

#include "data/player/records/game_park_tickets.h"

namespace zindora::park {

/// The daily tickets of the mini-games: a new day of the year refills each one to the plays a day
/// allows, a play takes one, and the first play of each shows its guide once. Every change is saved
/// at once.
class GameParkTicketsRules {
public:
    /// The record of `type` refilled when `dayOfYear` is another day than its last refill, and held
    /// within the plays a day allows (that bound is not saved: a lowered allowance shows as the new
    /// maximum while the stored count stays).
    static GameParkTickets Refresh(GameParkType type, int dayOfYear);
    /// Today's day of the year on the device's local calendar.
    [[nodiscard]] static int Today();
    /// Takes one play, when one is left; false otherwise.
    static bool Spend(GameParkType type);
    /// True the first time it is asked for `type`, which it then records.
    static bool TakeFirstPlay(GameParkType type);
};

}  // namespace zindora::park
