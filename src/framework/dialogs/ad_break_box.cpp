/*
 * Runs two timers from the same moment: one starts the advert, the other closes the box through
 * the base's Close_.
 */
#include "framework/dialogs/ad_break_box.h"

#include "framework/timing/time_manager.h"

namespace zindora {

ZINDORA_COMPONENT(AdBreakBox);

void AdBreakBox::Show(Callback<> action) {
    // Read at each Show; without a source it is zero, so a 3 s break starts the advert at 3 s and
    // closes the box at 5.5 s.
    const float seconds = _breakTime ? _breakTime() : 0.0f;
    _timeLeft1 =
        nuvok::TimeManager::SetupInvoke(seconds, Unowned([action = std::move(action)] { action(); }));
    _timeLeft2 = nuvok::TimeManager::SetupInvoke(seconds + kLinger, {this, [this] { Close_(); }});
}

void AdBreakBox::Destroyed() {
    DialogBase::Destroyed();
    // A box destroyed before its break has run out takes the pending advert start with it.
    nuvok::TimeManager::CancelInvoke(_timeLeft1);
    nuvok::TimeManager::CancelInvoke(_timeLeft2);
}

}  // namespace zindora
