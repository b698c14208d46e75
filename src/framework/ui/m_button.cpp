/*
 * Turns pointer events into the button's own events behind two tests: `Reacts` on the node, and
 * `m_interactable`. A click tries ClickSelf first and falls to UnClickSelf when that refuses; both
 * announce before running their listeners. Changes of state from code go through SetInteractable,
 * which feeds the reactions subscribed in Created.
 */
#include "framework/ui/m_button.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/ui/interactable_set.h"

namespace zindora {

ZINDORA_COMPONENT(MButton);

void MButton::Declare(Declaration<MButton>& declare) {
    declare.Field("m_interactable", &MButton::m_interactable);
    declare.Field("m_penetrate", &MButton::m_penetrate);
    declare.Field("m_touchAni", &MButton::m_touchAni);
    declare.Field("m_TADelay", &MButton::m_TADelay);
    declare.Field("m_TAScale", &MButton::m_TAScale);
    declare.Field("bPlaySound", &MButton::bPlaySound);
    declare.Field("sSoundName", &MButton::sSoundName);
    declare.Field("nTag", &MButton::nTag);
    declare.Field("sMsg", &MButton::sMsg);
    declare.Field("onClick", &MButton::onClick);
    declare.Field("onDown", &MButton::onDown);
    declare.Field("onUp", &MButton::onUp);
    declare.Field("onUnClick", &MButton::onUnClick);
}

void MButton::Created() {
    m_graphic = GetComponent<UiGraphic>();
    if (m_penetrate) FindPenetrated();
    RegisterReactions();
}

void MButton::Start() {
    // Not the property setter, so a button that starts off does not switch off the rest of its
    // group.
    if (!m_interactable) SetInteractable(false);
}

void MButton::Destroyed() {
    colorTw.Kill();
    scaleDownTw.Kill();
    scaleUpTw.Kill();
}

void MButton::FindPenetrated() {
    // Starts at the parent, so the button never finds itself, and runs once: a later move in the
    // tree does not renew it.
    for (Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (auto* handler = dynamic_cast<IPointerDownHandler*>(&component)) {
                anotherPointDownOwner = &component;
                anotherPointDown = handler;
                return;
            }
        }
    }
}

void MButton::RegisterReactions() {
    // Reactions under children hidden now never follow the button: a screen shows what it needs first.
    for (InteractableSetBase* reaction : GetNode().GetComponentsInChildren<InteractableSetBase>()) {
        eventInteractable.Add({reaction, &InteractableSetBase::Interactable});
    }
}

void MButton::SetInteractableProperty(bool value) {
    SetInteractable(value);
    // InteractableSetState answers by setting every button of the group, this one included, so its
    // reactions run again with the same value.
    eventInteractableState(value);
}

void MButton::SetInteractable(bool value) {
    m_interactable = value;
    eventInteractable(value);
}

void MButton::Announce() {
    DispatcherMgr::Emit(kTouchEvent, this);
    if (!bPlaySound) return;
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound(sSoundName);
}

bool MButton::ClickSelf() {
    if (!m_interactable) return false;
    Announce();
    onClick(*this);
    return true;
}

void MButton::UnClickSelf() {
    if (m_interactable) return;
    Announce();
    onUnClick(*this);
}

void MButton::SetGraphicColor(const Color& color, float delay) {
    UiGraphic* graphic = m_graphic.Get();
    if (graphic == nullptr) return;
    // A running tween would go on writing over the new colour, so it ends even when the change is
    // immediate.
    colorTw.Kill();
    if (delay <= 0.0f) {
        graphic->SetColor(color);
        return;
    }
    colorTw = UiTweens::Colour(*this, *graphic, color, delay);
    colorTw.SetId("MButton_Color");
}

void MButton::Swell(float change, std::string_view id, Tween& handle) {
    // Relative, so that a release during the growth still brings the button back to its first size.
    handle = NodeTweens::ScaleBy(*this, GetNode(), Vec3(change), m_TADelay);
    handle.SetId(id);
}

void MButton::PointerDown(const UiPointer& pointer) {
    if (!Reacts(GetNode())) return;
    if (m_touchAni) {
        Swell(m_TAScale, "MButton_Down_Scale", scaleDownTw);
        _swollen = true;
    }
    if (m_interactable) onDown(*this);
    // The press is passed on even while the button is off; releases and clicks are not.
    if (anotherPointDown != nullptr && anotherPointDownOwner) anotherPointDown->PointerDown(pointer);
}

void MButton::PointerUp(const UiPointer& /*pointer*/) {
    // Stands outside the `Reacts` test, so a button that stopped reacting during the press still
    // shrinks: 0.1 added by the press, 0.1 taken away here.
    if (_swollen) {
        Swell(-m_TAScale, "MButton_Up_Scale", scaleUpTw);
        _swollen = false;
    }
    if (m_interactable && Reacts(GetNode())) onUp(*this);
}

void MButton::PointerClick(const UiPointer& /*pointer*/) {
    if (!Reacts(GetNode())) return;
    // ClickSelf returns true even if a listener switched the button off during `onClick`, so one
    // tap never runs both paths.
    if (!ClickSelf()) UnClickSelf();
}

}  // namespace zindora
