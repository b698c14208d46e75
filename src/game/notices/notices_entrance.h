#pragma once

#include "engine/core/callback.h"

namespace zindora::notices {

/// The login notice's turn in the home screen's pop-ups: it opens the notice when one is waiting
/// unshown, and the turn ends when the player closes it.
class NoticesEntrance {
public:
    /// True when the notice dialog opened; `turnEnded` runs when it closes. False, and nothing runs,
    /// when there is nothing to show.
    static bool Eject(Callback<> turnEnded = nullptr);
    static void Init() {}
};

}  // namespace zindora::notices
