/*
 * Joins the switches on screen to the group that decides between them. A tap or SetIsOn goes to
 * the toggle's set if it has one. The set lets its ToggleGroup collect the outcome in _changes,
 * and ApplyChanges passes it to each affected toggle's Apply, which updates the state and the
 * checkmark and raises the event. A toggle without a set applies the request directly.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/group.h"

namespace zindora {

ZINDORA_COMPONENT(Toggle);
ZINDORA_COMPONENT(ToggleSet);

void Toggle::Declare(Declaration<Toggle>& declare) {
    declare.Field("isOn", &Toggle::_isOn);
    declare.Field("interactable", &Toggle::_interactable);
    declare.Field("checkmark", &Toggle::_checkmark);
    declare.Field("set", &Toggle::_set);
    declare.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Created() {
    // Needed here because Apply returns early when the state is unchanged, as it is for a toggle
    // that joins already lit.
    if (_checkmark) _checkmark->SetActive(_isOn);
    if (_set) _set->Add(*this);
}

void Toggle::Destroyed() {
    if (_set) _set->Remove(*this);
}

void Toggle::SetIsOn(bool isOn) {
    if (_set) {
        _set->Set(*this, isOn);
    } else {
        Apply(isOn);
    }
}

void Toggle::Apply(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    if (_checkmark) _checkmark->SetActive(_isOn);
    onValueChanged(_isOn);
}

void Toggle::PointerClick(const UiPointer& /*pointer*/) {
    if (Reacts(GetNode(), _interactable)) SetIsOn(!_isOn);
}

void ToggleSet::Declare(Declaration<ToggleSet>& declare) {
    declare.Field("allowAllOff", &ToggleSet::_allowAllOff);
}

void ToggleSet::Add(Toggle& toggle) {
    // The group holds its own copy of the flag, refreshed at each joining.
    _group.SetAllowAllOff(_allowAllOff);
    toggle._set = this;
    if (std::ranges::find(_toggles, Ref<Toggle>(toggle)) != _toggles.end()) return;
    _toggles.emplace_back(toggle);
    _group.Add(toggle.Id(), toggle.IsOn(), _changes);
    ApplyChanges();
}

void ToggleSet::Remove(Toggle& toggle) {
    _group.Remove(toggle.Id());
    std::erase(_toggles, Ref<Toggle>(toggle));
}

void ToggleSet::Set(Toggle& toggle, bool isOn) {
    _group.Set(toggle.Id(), isOn, _changes);
    ApplyChanges();
}

void ToggleSet::Start() {
    // The toggle lit here is the earliest to have joined, and it raises its event like any other
    // change.
    _group.EnsureOneOn(_changes);
    ApplyChanges();
}

Toggle* ToggleSet::LitToggle() const {
    const ObjectId lit = _group.LitToggle();
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle.Id() == lit) return toggle.Get();
    }
    return nullptr;
}

void ToggleSet::ApplyChanges() {
    for (const ToggleChange& change : _changes) {
        for (const Ref<Toggle>& toggle : _toggles) {
            if (toggle.Id() == change.toggle && toggle) toggle->Apply(change.isOn);
        }
    }
    _changes.clear();
}

}  // namespace zindora
