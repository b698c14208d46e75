#pragma once

#include "engine/tween/tween.h"
#include "game/play/game_status.h"

namespace zindora {

/// The pauses held on a running bar or clock of the play scene. Dialogs, freezes and interstitials
/// each add a pause and take it back; besides those, a game status other than Playing holds one
/// pause of its own, however many such statuses come in a row, and the next Playing lets it go. The
/// tween handed in runs only while no pause is held.
class PauseCount {
public:
    /// Lets every pause go; with `waitForPlaying` the status's pause is held until the first Playing.
    void Reset(bool waitForPlaying, Tween& tween);
    void Pause(Tween& tween);
    /// Takes one pause back, never below none.
    void Play(Tween& tween);
    /// None changes nothing.
    void StatusChanged(GameStatus status, Tween& tween);
    /// Pauses a tween that starts while a pause is held.
    void Apply(Tween& tween) const;

    [[nodiscard]] bool IsPaused() const { return _number > 0; }

private:
    int _number = 0;
    bool _statusHeld = false;
};

}  // namespace zindora
