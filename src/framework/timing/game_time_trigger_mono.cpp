/*
 * Counts play time per named stopwatch by adding up spans: each one holds a total and the moment
 * up to which that total is counted. A pause or a loss of focus adds the span so far through
 * `StopAll`, and the return moves only the moment through `GoOnAll`, so what lies between is left
 * out. The map is shared by the whole class, while the number behind empty keys belongs to the
 * component.
 */
#include "framework/timing/game_time_trigger_mono.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/timing/linear_trigger.h"

namespace zindora {
namespace {

constexpr std::string_view kGamePause = "GamePause";

}  // namespace

void TimeTriggerOne::Init() {
    bEnd = false;
    nTime = 0;
    dateTime = DateTime::Now();
}

// The fraction of a second is dropped at each call, since `dateTime` moves to `now` in full: one
// span of 11.8 s adds 11, the same time in two spans of 5.9 s adds 5 + 5 = 10.
void TimeTriggerOne::Update(const DateTime& now) {
    if (bEnd) return;
    nTime += static_cast<std::int32_t>(std::trunc((now - dateTime).TotalSeconds()));
    dateTime = now;
}

GameTimeTriggerMono& GameTimeTriggerMono::I() {
    if (GameTimeTriggerMono* made = _instance.Get()) return *made;
    Node& node = World::Get().PersistentRoot().AddChild("TimeTriggerMono");
    GameTimeTriggerMono& made = node.AddComponent<GameTimeTriggerMono>();
    _instance = &made;
    return made;
}

void GameTimeTriggerMono::Created() {
    DispatcherMgr::OnG(kGamePause, this, &GameTimeTriggerMono::OnSetGamePause);
    World::Get().KeepAcrossScenes(GetNode());
}

void GameTimeTriggerMono::Destroyed() {
    DispatcherMgr::OffG(kGamePause, this, &GameTimeTriggerMono::OnSetGamePause);
    // Cleared only by the registered component, so that another one going away does not drop the
    // live instance.
    if (_instance.Get() == this) _instance = nullptr;
}

std::string GameTimeTriggerMono::KeyOf(std::string_view key) const {
    // Reads the last number without advancing it: after two keyless `Create` calls an empty key
    // means "2".
    return key.empty() ? std::to_string(_sign) : std::string(key);
}

TimeTriggerOne& GameTimeTriggerMono::Create(std::string_view key) {
    const std::string name = key.empty() ? std::to_string(++_sign) : std::string(key);
    // A key already there keeps its map element and is restarted; the returned reference holds
    // until the key is cleared, as a map does not move its elements.
    TimeTriggerOne& stopwatch = _stream[name];
    stopwatch.key = name;
    stopwatch.Init();
    return stopwatch;
}

std::int32_t GameTimeTriggerMono::GetTime(std::string_view key) const {
    const auto found = _stream.find(KeyOf(key));
    return found != _stream.end() ? found->second.nTime : 0;
}

std::int32_t GameTimeTriggerMono::EndTime(std::string_view key) {
    const auto found = _stream.find(KeyOf(key));
    if (found == _stream.end()) return 0;
    // The last span has to be added before `bEnd` is set, because `Update` does nothing
    // afterwards. Ending twice returns the same total.
    found->second.Update(DateTime::Now());
    found->second.bEnd = true;
    return found->second.nTime;
}

void GameTimeTriggerMono::Clear(std::string_view key) {
    if (const auto found = _stream.find(KeyOf(key)); found != _stream.end()) _stream.erase(found);
}

void GameTimeTriggerMono::Clear(const LinearTriggerOne& one) {
    Clear(one.key);
}

void GameTimeTriggerMono::OnSetGamePause(bool bPause, std::string /*param*/) {
    if (bPause) {
        StopAll();
    } else {
        GoOnAll();
    }
}

void GameTimeTriggerMono::FocusChanged(bool focused) {
    if (focused) {
        GoOnAll();
    } else {
        StopAll();
    }
}

void GameTimeTriggerMono::StopAll() {
    const DateTime now = DateTime::Now();
    for (auto& [key, stopwatch] : _stream) stopwatch.Update(now);
}

void GameTimeTriggerMono::GoOnAll() {
    const DateTime now = DateTime::Now();
    // Totals stay as they are: a stopwatch stopped at 12 s and resumed 30 s later goes on from 12.
    for (auto& [key, stopwatch] : _stream) stopwatch.dateTime = now;
}

}  // namespace zindora
