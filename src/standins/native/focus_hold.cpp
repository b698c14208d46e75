/*
 * Stops the game's clock and takes its focus while at least one holder is counted, then restores
 * both.
 */
#include "standins/native/focus_hold.h"

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace zindora::standins {
namespace {

struct HoldState {
    int holders = 0;
    float scale = 1.0f;
};

HoldState& State() {
    static HoldState state;
    return state;
}

}  // namespace

void FocusHold::Take() {
    if (!Engine::Exists()) return;
    HoldState& state = State();
    // Only the first holder saves the scale; a second would save the 0 set below, and time would
    // stay stopped after the last release.
    if (state.holders++ > 0) return;
    Clock& clock = Engine::Get().Time();
    state.scale = clock.Scale();
    clock.SetScale(0.0f);
    Engine::Get().Focus(false);
}

void FocusHold::Release() {
    if (!Engine::Exists()) return;
    HoldState& state = State();
    // A release without a holder changes nothing, and the count never falls below zero.
    if (state.holders == 0 || --state.holders > 0) return;
    Engine::Get().Time().SetScale(state.scale);
    Engine::Get().Focus(true);
}

void FocusHold::Reset() {
    State() = HoldState{};
}

}  // namespace zindora::standins
