/*
 * Decides which member of a group is on and reports the outcome as a list of changes, touching no
 * toggle itself. Lighting runs through Set, which first clears the lit member, so at most one is
 * on. Changes are appended and the list is not cleared here, so emptying it is up to the caller.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

namespace zindora {

void ToggleGroup::Add(ObjectId toggle, bool isOn, std::vector<ToggleChange>& changes) {
    if (Find(toggle) != nullptr) return;
    // Joins as off so that Set sees a change and clears the lit member; stored as on, it would
    // make Set return at once.
    _members.push_back({toggle, false});
    if (isOn) Set(toggle, true, changes);
}

void ToggleGroup::Remove(ObjectId toggle) {
    std::erase_if(_members, [&](const Member& member) { return member.toggle == toggle; });
}

void ToggleGroup::Set(ObjectId toggle, bool isOn, std::vector<ToggleChange>& changes) {
    Member* const member = Find(toggle);
    if (member == nullptr || member->isOn == isOn) return;
    // The lit toggle of a group that must keep one lit stays on when tapped again.
    if (!isOn && !_allowAllOff) return;
    // With A lit, setting B on appends A off, then B on.
    if (isOn) {
        for (Member& other : _members) {
            if (other.isOn) {
                other.isOn = false;
                changes.push_back({other.toggle, false});
            }
        }
    }
    member->isOn = isOn;
    changes.push_back({toggle, isOn});
}

void ToggleGroup::EnsureOneOn(std::vector<ToggleChange>& changes) {
    if (_allowAllOff || _members.empty() || LitToggle().IsSet()) return;
    Set(_members.front().toggle, true, changes);
}

bool ToggleGroup::IsOn(ObjectId toggle) const {
    return std::any_of(_members.begin(), _members.end(),
                       [&](const Member& member) { return member.toggle == toggle && member.isOn; });
}

ObjectId ToggleGroup::LitToggle() const {
    const auto lit =
        std::find_if(_members.begin(), _members.end(), [](const Member& member) { return member.isOn; });
    return lit == _members.end() ? ObjectId{} : lit->toggle;
}

// The pointer holds only until _members next grows or shrinks.
ToggleGroup::Member* ToggleGroup::Find(ObjectId toggle) {
    const auto found = std::find_if(_members.begin(), _members.end(),
                                    [&](const Member& member) { return member.toggle == toggle; });
    return found == _members.end() ? nullptr : &*found;
}

}  // namespace zindora
