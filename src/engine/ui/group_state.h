#pragma once

namespace zindora {

/// What a group-alpha component on a node asks of everything below it: dialogs fade through it,
/// scene switches and opening dialogs take the controls out of play with it.
struct GroupSettings {
    float alpha = 1.0f;
    /// Buttons, toggles, fields and scroll views below react to the player.
    bool interactable = true;
    /// Graphics below stop taps. A group can be see-through to taps and still be fully drawn.
    bool blocksTaps = true;
};

/// The groups of a node and all its ancestors taken together. Alpha multiplies; the two switches are
/// off when any group on the way is off. Alpha has no say in taps: a group faded to 0 still blocks.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTaps = true;

    /// The state of a child that carries `group`, under a parent in this state.
    [[nodiscard]] GroupState Under(const GroupSettings& group) const {
        return {alpha * group.alpha, interactable && group.interactable, blocksTaps && group.blocksTaps};
    }

    /// Whether a graphic that wants taps gets them here.
    [[nodiscard]] bool TakesTaps(bool graphicWantsTaps) const { return graphicWantsTaps && blocksTaps; }
    /// Whether a control that is switched on reacts here.
    [[nodiscard]] bool Reacts(bool controlIsOn) const { return controlIsOn && interactable; }

    bool operator==(const GroupState&) const = default;
};

}  // namespace zindora
