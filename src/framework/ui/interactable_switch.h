#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component_type.h"

namespace zindora {

class MButton;

/// Drives the on/off reactions of its node and its shown children without a button: a panel that
/// greys out as a whole.
class InteractableSwitch : public Component {
public:
    static void Declare(Declaration<InteractableSwitch>& /*declare*/) {}

    void Switch(bool on) { eventInteractable(on); }

    Event<bool> eventInteractable;

protected:
    void Created() override;
};

/// Buttons that switch together: setting the state of one through its property sets all of them,
/// without telling the group again, so the group settles in one pass.
class InteractableSetState : public Component {
public:
    static void Declare(Declaration<InteractableSetState>& declare);

    void State(bool on);

    std::vector<Ref<MButton>> btns;

protected:
    void Created() override;
};

}  // namespace zindora
