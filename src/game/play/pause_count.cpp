/*
 * Counts the reasons to hold a tween and lets it run only when none is left; the game status
 * contributes at most one of them.
 */
#include "game/play/pause_count.h"

#include <algorithm>

namespace zindora {

void PauseCount::Reset(bool waitForPlaying, Tween& tween) {
    _number = waitForPlaying ? 1 : 0;
    _statusHeld = waitForPlaying;
    Apply(tween);
}

void PauseCount::Pause(Tween& tween) {
    ++_number;
    Apply(tween);
}

void PauseCount::Play(Tween& tween) {
    // Stops at zero, so a surplus Play cannot cancel a later Pause.
    _number = std::max(0, _number - 1);
    Apply(tween);
}

void PauseCount::StatusChanged(GameStatus status, Tween& tween) {
    if (status == GameStatus::None) return;
    const bool hold = status != GameStatus::Playing;
    // After Reset(true) and one Pause the count is 2; Playing lowers it to 1, and only the
    // matching Play starts the tween.
    if (hold == _statusHeld) return;
    _statusHeld = hold;
    if (hold) {
        Pause(tween);
    } else {
        Play(tween);
    }
}

void PauseCount::Apply(Tween& tween) const {
    if (IsPaused()) {
        tween.Pause();
    } else {
        tween.Play();
    }
}

}  // namespace zindora
