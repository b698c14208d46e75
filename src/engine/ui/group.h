#pragma once

#include "engine/scene/component_type.h"
#include "engine/ui/group_state.h"

namespace zindora {

/// Group alpha on a node: what a dialog fades through, and how a closing dialog or a switching scene
/// takes its controls out of play (`interactable`) and lets taps through to what lies beneath
/// (`blocksTaps`). A group that ignores its parents starts afresh, as a tutorial's hand does over a
/// dimmed screen.
class Group : public Component {
public:
    static void Declare(Declaration<Group>& declare);

    [[nodiscard]] GroupSettings Settings() const { return {_alpha, _interactable, _blocksTaps}; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool BlocksTaps() const { return _blocksTaps; }
    void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }
    [[nodiscard]] bool IgnoresParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// The state below this group, under a parent in `above`.
    [[nodiscard]] GroupState Under(const GroupState& above) const {
        return (_ignoreParentGroups ? GroupState{} : above).Under(Settings());
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksTaps = true;
    bool _ignoreParentGroups = false;
};

/// The groups of the node and of every node above it, taken together.
[[nodiscard]] GroupState GroupStateOf(const Node& node);

/// Whether a control on this node reacts to the player: switched on, and no group above says no.
[[nodiscard]] bool Reacts(const Node& node, bool controlIsOn = true);

}  // namespace zindora
