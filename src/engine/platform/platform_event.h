#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/input/text_input_queue.h"

namespace zindora {

enum class PlatformEventKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    TextInput,
    /// An editing key for the field that has the keyboard: `key` says which.
    EditKey,
    /// The game leaves the screen: minimised, or about to close. A level's record is saved now.
    Background,
    Foreground,
    FocusGained,
    FocusLost,
    Quit,
};

/// What the window saw, in the engine's terms: pointers in interface units on the canvas, never
/// window pixels.
struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::Quit;
    /// The mouse is finger 0; touches count from 1 while they last.
    int finger = 0;
    /// Interface units from the canvas's middle, y up. A pointer may lie outside the canvas, over
    /// the letterbox.
    Vec2 position{};
    /// Wheel steps; y is positive away from the player.
    Vec2 wheel{};
    /// UTF-8 typed text.
    std::string text;
    EditKey key = EditKey::None;
};

}  // namespace zindora
