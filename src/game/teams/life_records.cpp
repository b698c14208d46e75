#include "game/teams/life_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace zindora::teams {
namespace {

// The service's member names are matched in either case, as its replies are read everywhere.
const Json* Member(const Json& object, std::string_view key) {
    return FindMemberIgnoringCase(object, key);
}

void Take(const Json& object, std::string_view key, std::string& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_string())
        out = found->get<std::string>();
}

void Take(const Json& object, std::string_view key, bool& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_boolean())
        out = found->get<bool>();
}

template <class Number>
void Take(const Json& object, std::string_view key, Number& out) {
    if (const Json* found = Member(object, key); found != nullptr && found->is_number_integer())
        out = found->get<Number>();
}

}  // namespace

EnergysInfo EnergysInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("the waiting lives are an object");
    EnergysInfo info;
    const Json* lives = Member(value, "Lives");
    if (lives == nullptr || !lives->is_object()) return info;
    for (auto it = lives->begin(); it != lives->end(); ++it)
        info.Lives.insert_or_assign(it.key(), EnergyInfo::FromJson(it.value()));
    return info;
}

ApplyEnergyInfo ApplyEnergyInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a request for lives is an object");
    ApplyEnergyInfo info;
    Take(value, "guid", info.guid);
    Take(value, "type", info.type);
    Take(value, "userId", info.userId);
    Take(value, "userName", info.userName);
    Take(value, "lifeReceived", info.lifeReceived);
    Take(value, "lifeMax", info.lifeMax);
    if (const Json* senders = Member(value, "lifeSenders"); senders != nullptr && senders->is_array()) {
        for (const Json& one : *senders)
            if (one.is_string()) info.lifeSenders.push_back(one.get<std::string>());
    }
    Take(value, "created", info.created);
    Take(value, "endTime", info.endTime);
    Take(value, "endTimeSpan", info.endTimeSpan);
    Take(value, "canHelp", info.canHelp);
    return info;
}

}  // namespace zindora::teams
