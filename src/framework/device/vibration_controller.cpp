/*
 * Plays haptic taps through a process-wide hook, gated by a saved on/off switch. The Impact
 * methods in the header all go through Tap, which needs both the switch on and the hook filled;
 * otherwise the tap is dropped, not kept for later.
 */
#include "framework/device/vibration_controller.h"

#include "engine/core/hook.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"

namespace zindora {
namespace {

Hook<void(ImpactStrength)>& Haptics() {
    static Hook<void(ImpactStrength)> haptics{"VibrationController::haptics", HookFill::Optional,
                                              "a phone's vibration motor, which the desktop lacks"};
    return haptics;
}

}  // namespace

ZINDORA_COMPONENT(VibrationController);

void VibrationController::SetHaptics(std::function<void(ImpactStrength)> haptics) {
    Haptics() = std::move(haptics);
}

void VibrationController::Created() {
    // A later component leaves the first in place and its node is not kept across scenes, but it
    // still reads the switch into its own _on.
    if (!instance) {
        instance = this;
        World::Get().KeepAcrossScenes(GetNode());
    }
    // Flags are saved as 1 and 0; a first start has none and vibrates.
    _on = KeyValueStore::Get().GetInt(kSavedKey).value_or(1) != 0;
}

void VibrationController::Destroyed() {
    // Only the registered component clears the reference, so a duplicate going away leaves I()
    // working.
    if (instance == this) instance = nullptr;
}

void VibrationController::Tap(ImpactStrength strength) const {
    if (_on && Haptics()) Haptics()(strength);
}

}  // namespace zindora
