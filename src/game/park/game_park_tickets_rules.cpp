/*
 * Keeps a ticket record per mini-game in the player's data. The methods work on a local copy, so a
 * change lasts only once Save has written it. Spend goes through Refresh first, so that a play on
 * a new day comes out of the refilled count.
 */
#include "game/park/game_park_tickets_rules.h"

#include <algorithm>
#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/other.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace zindora::park {
namespace {

void Save(GameParkType type, const GameParkTickets& tickets) {
    DB::Other->ParkTickets.Set(std::string(EnumName(type)), tickets);
}

}  // namespace

GameParkTickets GameParkTicketsRules::Refresh(GameParkType type, int dayOfYear) {
    GameParkTickets tickets = DB::Other->GetParkTickets(type);
    // Any other day refills, not just a higher one, so day 1 after day 365 counts as new.
    if (tickets.day != dayOfYear) {
        tickets.day = dayOfYear;
        tickets.playCount = cf_const::parkPlayDayCount;
        Save(type, tickets);
    }
    // With 5 stored and an allowance of 3 this returns 3, and Spend then saves 2. The inner max
    // keeps the upper bound from falling below 0, as std::clamp requires.
    tickets.playCount = std::clamp(tickets.playCount, 0, std::max(cf_const::parkPlayDayCount, 0));
    return tickets;
}

int GameParkTicketsRules::Today() {
    return DateTime::Now().DayOfYear();
}

bool GameParkTicketsRules::Spend(GameParkType type) {
    GameParkTickets tickets = Refresh(type, Today());
    if (tickets.playCount <= 0) return false;
    --tickets.playCount;
    Save(type, tickets);
    return true;
}

bool GameParkTicketsRules::TakeFirstPlay(GameParkType type) {
    GameParkTickets tickets = DB::Other->GetParkTickets(type);
    if (!tickets.playFirst) return false;
    tickets.playFirst = false;
    Save(type, tickets);
    return true;
}

}  // namespace zindora::park
