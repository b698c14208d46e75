/*
 * Turns the service's JSON about lives into plain records: the lives waiting for the player, and
 * the running request for more. Both readers refuse a value that is no object, then fill a fresh
 * record from its members.
 */
#include "game/teams/life_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace zindora::teams {
namespace {

// Texts, switches and numbers are read as every reply of the service is; the rest here.
using zindora::ReadMember;

const Json* Member(const Json& object, std::string_view key) {
    return FindMemberIgnoringCase(object, key);
}

}  // namespace

EnergysInfo EnergysInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("the waiting lives are an object");
    EnergysInfo info;
    const Json* lives = Member(value, "Lives");
    // A missing or misshapen `Lives` counts as nothing waiting: the empty map goes back and no
    // error is thrown.
    if (lives == nullptr || !lives->is_object()) return info;
    // The member's key becomes the map's key; a key met again would replace its entry, not add a
    // second.
    for (auto it = lives->begin(); it != lives->end(); ++it)
        info.Lives.insert_or_assign(it.key(), EnergyInfo::FromJson(it.value()));
    return info;
}

ApplyEnergyInfo ApplyEnergyInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a request for lives is an object");
    ApplyEnergyInfo info;
    ReadMember(value, "guid", info.guid);
    ReadMember(value, "type", info.type);
    ReadMember(value, "userId", info.userId);
    ReadMember(value, "userName", info.userName);
    ReadMember(value, "lifeReceived", info.lifeReceived);
    ReadMember(value, "lifeMax", info.lifeMax);
    // Entries that are no strings are dropped and the order is kept: ["a", 7, "b"] gives two
    // senders.
    if (const Json* senders = Member(value, "lifeSenders"); senders != nullptr && senders->is_array()) {
        for (const Json& one : *senders)
            if (one.is_string()) info.lifeSenders.push_back(one.get<std::string>());
    }
    ReadMember(value, "created", info.created);
    ReadMember(value, "endTime", info.endTime);
    ReadMember(value, "endTimeSpan", info.endTimeSpan);
    ReadMember(value, "canHelp", info.canHelp);
    return info;
}

}  // namespace zindora::teams
