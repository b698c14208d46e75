/*
 * Holds the event bus's handler lists by name, in one state shared by the whole program, and runs
 * them inside the emit. Subscribe gives each handler a rising serial and appends it, so each list
 * is sorted by serial, and the emit walks depend on that order. Handlers may subscribe,
 * unsubscribe, emit or clear the bus while a walk is under way, so no walk keeps an iterator into
 * a list across a call.
 */
#include "framework/bus/dispatcher_mgr.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace zindora {
namespace {

using HandlerList = std::vector<DispatcherMgr::Handler>;
using HandlerMap = std::map<std::string, HandlerList, std::less<>>;

// One serial counter serves all the lists and is not reset by Clear, so handlers added after a
// scene switch still count as newer than those from before it.
struct Bus {
    HandlerMap gmethods;
    HandlerMap methods;
    HandlerMap methodsOnce;
    std::map<std::string, std::function<std::any(const std::any&)>, std::less<>> methodsback;
    std::uint64_t nextSerial = 1;
};

Bus& State() {
    static Bus bus;
    return bus;
}

/// Newest first over the handlers that were there when the walk began, looking the list up again
/// before each step, since a handler may change it or switch the scene.
void WalkNewestFirst(const HandlerMap& map, std::string_view name, std::span<const std::any> args) {
    const int count = static_cast<int>(args.size());
    // Handlers added during the walk get this serial or a larger one, so they stay out of it.
    auto below = State().nextSerial;
    for (;;) {
        const auto found = map.find(name);
        if (found == map.end()) return;
        const HandlerList& list = found->second;
        // Finds the first handler not below the last one visited, then steps back one. With
        // serials 3, 5, 8 and nextSerial 9 the walk visits 8, 5, 3; if 8 removes 5, the next
        // search below 8 lands on 3.
        auto next = std::lower_bound(list.begin(), list.end(), below,
                                     [](const DispatcherMgr::Handler& handler, std::uint64_t serial) {
                                         return handler.serial < serial;
                                     });
        if (next == list.begin()) return;
        --next;
        // Lowered before the checks below, or a skipped handler would be found again for ever.
        below = next->serial;
        if (next->parameterCount != count || next->isOrphaned()) continue;
        // This copy keeps the function alive if the handler unsubscribes itself or clears the bus
        // while it runs.
        const auto call = next->call;
        (*call)(args);
    }
}

/// The one-shot handlers as they stood when the step began; each leaves its list before it runs.
void RunOnceHandlers(std::string_view name, std::span<const std::any> args) {
    HandlerMap& map = State().methodsOnce;
    const auto found = map.find(name);
    if (found == map.end()) return;
    // A copy, since handlers change the map as they run; one-shots added meanwhile wait for a
    // later emit.
    const HandlerList snapshot = found->second;
    const int count = static_cast<int>(args.size());
    for (auto handler = snapshot.rbegin(); handler != snapshot.rend(); ++handler) {
        // A handler with another parameter count stays subscribed for an emit that fits it.
        if (handler->parameterCount != count) continue;
        const auto list = map.find(name);
        if (list == map.end()) continue;
        const auto serial = handler->serial;
        const auto entry = std::find_if(list->second.begin(), list->second.end(),
                                        [serial](const auto& kept) { return kept.serial == serial; });
        // An earlier handler may have cleared the bus, or a nested emit may have run this one
        // already; its serial is then missing and it is passed over.
        if (entry == list->second.end()) continue;
        // Erasing before the call keeps a nested emit of the same name from running it a second
        // time. An orphaned handler is dropped here without running.
        list->second.erase(entry);
        if (list->second.empty()) map.erase(list);
        if (!handler->isOrphaned()) (*handler->call)(args);
    }
}

// Reaches the global and scene maps alone, so CountOf does not include one-shot handlers.
HandlerMap& MapOf(bool global) {
    return global ? State().gmethods : State().methods;
}

}  // namespace

namespace detail {

void ThrowWrongArgument(const std::type_info& sent, const std::type_info& wanted) {
    throw Error("an event sent {} to a handler that takes {}", TypeName(sent), TypeName(wanted));
}

}  // namespace detail

void DispatcherMgr::Subscribe(Map map, std::string_view name, Handler handler, Duplicates duplicates) {
    // A handler with the default, empty identity is ignored without an error.
    if (handler.identity == CallbackIdentity{}) return;
    Bus& bus = State();
    HandlerMap& handlers = map == Map::Global  ? bus.gmethods
                           : map == Map::Scene ? bus.methods
                                               : bus.methodsOnce;
    auto list = handlers.find(name);
    if (list == handlers.end()) list = handlers.emplace(std::string(name), HandlerList()).first;
    // Refusing needs a match in the list, so a list just created above always goes on to receive
    // its handler.
    if (duplicates == Duplicates::Refuse &&
        std::any_of(list->second.begin(), list->second.end(),
                    [&](const Handler& kept) { return kept.identity == handler.identity; })) {
        return;
    }
    // Taken at the moment of appending, which keeps the list in the ascending order that the
    // walk's binary search needs.
    handler.serial = bus.nextSerial++;
    list->second.push_back(std::move(handler));
}

void DispatcherMgr::Unsubscribe(Map map, std::string_view name, const CallbackIdentity& identity) {
    HandlerMap& handlers = MapOf(map == Map::Global);
    const auto list = handlers.find(name);
    if (list == handlers.end()) return;
    const auto entry = std::find_if(list->second.begin(), list->second.end(),
                                    [&](const Handler& kept) { return kept.identity == identity; });
    if (entry != list->second.end()) list->second.erase(entry);
    if (list->second.empty()) handlers.erase(list);
}

void DispatcherMgr::Off(std::string_view name) {
    if (const auto list = State().methods.find(name); list != State().methods.end())
        State().methods.erase(list);
}

void DispatcherMgr::OffG(std::string_view name) {
    if (const auto list = State().gmethods.find(name); list != State().gmethods.end()) {
        State().gmethods.erase(list);
    }
}

// Each group is looked up only when its turn comes. A scene handler subscribed by a global or
// one-shot handler during this emit therefore still runs in it, and after a Clear by one of them
// the scene's old handlers do not.
void DispatcherMgr::EmitArgs(std::string_view name, std::span<const std::any> args) {
    WalkNewestFirst(State().gmethods, name, args);
    RunOnceHandlers(name, args);
    WalkNewestFirst(State().methods, name, args);
}

void DispatcherMgr::SetReply(std::string_view name, std::function<std::any(const std::any&)> function) {
    State().methodsback.try_emplace(std::string(name), std::move(function));
}

std::any DispatcherMgr::Ask(std::string_view name, const std::any& argument) {
    auto& replies = State().methodsback;
    const auto found = replies.find(name);
    // The empty value makes EmitB return its type's default.
    if (found == replies.end()) return {};
    // Copied, so that the function outlives its map entry if it clears the bus while it runs.
    const auto function = found->second;
    return function(argument);
}

void DispatcherMgr::Clear() {
    State().methods.clear();
    State().methodsOnce.clear();
    State().methodsback.clear();
}

int DispatcherMgr::CountOf(std::string_view name, bool global) {
    const HandlerMap& map = MapOf(global);
    const auto list = map.find(name);
    return list != map.end() ? static_cast<int>(list->second.size()) : 0;
}

}  // namespace zindora
