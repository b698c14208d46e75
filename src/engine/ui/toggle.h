#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component_type.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/toggle_group.h"

namespace zindora {

class ToggleSet;

/// A switch that a tap turns on or off: a settings row, a tab. Its `checkmark` shows while it is on.
/// In a `ToggleSet` at most one is on, and the set decides what a tap does.
class Toggle : public Component, public IPointerClickHandler {
public:
    static void Declare(Declaration<Toggle>& declare);

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// From code or a tap; the set, if any, may refuse or switch others off.
    void SetIsOn(bool isOn);
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void PointerClick(const UiPointer& pointer) override;

    /// The new state, after each change.
    Event<bool> onValueChanged;

protected:
    void Created() override;
    void Destroyed() override;

private:
    friend class ToggleSet;
    /// Applies what the set decided.
    void Apply(bool isOn);

    bool _isOn = false;
    bool _interactable = true;
    Ref<Node> _checkmark;
    Ref<ToggleSet> _set;
};

/// Toggles of which at most one is on: the language rows, the debug commands. Toggles name their
/// set in their `set` field.
class ToggleSet : public Component {
public:
    static void Declare(Declaration<ToggleSet>& declare);

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void Set(Toggle& toggle, bool isOn);
    [[nodiscard]] Toggle* LitToggle() const;

protected:
    void Start() override;

private:
    void ApplyChanges();

    bool _allowAllOff = false;
    ToggleGroup _group;
    std::vector<Ref<Toggle>> _toggles;
    std::vector<ToggleChange> _changes;
};

}  // namespace zindora
