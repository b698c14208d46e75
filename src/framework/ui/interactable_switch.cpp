/*
 * Passes one on/off value to many receivers, subscribed once at creation: a switch to the
 * reactions under its node, a group to the state events of its buttons. Reactions added later are
 * not picked up by themselves.
 */
#include "framework/ui/interactable_switch.h"

#include "engine/scene/node.h"
#include "framework/ui/interactable_set.h"
#include "framework/ui/m_button.h"

namespace zindora {

ZINDORA_COMPONENT(InteractableSwitch);
ZINDORA_COMPONENT(InteractableSetState);

void InteractableSwitch::Created() {
    for (InteractableSetBase* reaction : GetNode().GetComponentsInChildren<InteractableSetBase>()) {
        eventInteractable.Add({reaction, &InteractableSetBase::Interactable});
    }
}

void InteractableSetState::Declare(Declaration<InteractableSetState>& declare) {
    declare.Field("btns", &InteractableSetState::btns);
}

void InteractableSetState::Created() {
    for (const Ref<MButton>& button : btns) {
        if (MButton* each = button.Get())
            each->eventInteractableState.Add({this, &InteractableSetState::State});
    }
}

// SetInteractable does not raise `eventInteractableState`; the property setter here would call
// State again without end.
void InteractableSetState::State(bool on) {
    for (const Ref<MButton>& button : btns) {
        if (MButton* each = button.Get()) each->SetInteractable(on);
    }
}

}  // namespace zindora
