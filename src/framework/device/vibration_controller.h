#pragma once

#include <functional>

#include "engine/platform/device_services.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Short haptic taps on game events, when the player has vibration on: medium when three pieces
/// fuse, heavy when a level is lost, light when the switch is turned on in the settings.
class VibrationController : public Component {
public:
    /// The saved field of the player's user table that holds the switch.
    static constexpr std::string_view kSavedKey = "User.bVibrate";

    /// The first one created, while it lives.
    [[nodiscard]] static VibrationController* I() { return instance.Get(); }
    /// Where the taps go; the app hands in the device's haptics.
    static void SetHaptics(std::function<void(ImpactStrength)> haptics);

    [[nodiscard]] bool IsShockdOn() const { return _on; }
    /// Does not save: the settings screen saves the user table's field when it closes.
    void SetShockOn(bool on) { _on = on; }

    void Impact() { Tap(ImpactStrength::Medium); }
    void ImpactL() { Tap(ImpactStrength::Light); }
    void ImpactM() { Tap(ImpactStrength::Medium); }
    void ImpactH() { Tap(ImpactStrength::Heavy); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Tap(ImpactStrength strength) const;

    static inline Ref<VibrationController> instance;
    bool _on = true;
};

}  // namespace zindora
