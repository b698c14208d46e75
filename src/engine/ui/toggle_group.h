#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace zindora {

/// One toggle whose state a group changed, to be told to it.
struct ToggleChange {
    ObjectId toggle;
    bool isOn = false;

    bool operator==(const ToggleChange&) const = default;
};

/// Toggles of which at most one is on: the language rows of the settings, the debug commands. A
/// group that allows all off lets the player switch the lit one off again; one that does not keeps
/// one lit once any was. Toggles are named by their object's id; the group only decides, and each
/// toggle's component applies the changes it is handed and raises its own notification.
class ToggleGroup {
public:
    explicit ToggleGroup(bool allowAllOff = false) : _allowAllOff(allowAllOff) {}

    /// A toggle that joins while on switches the lit one off.
    void Add(ObjectId toggle, bool isOn, std::vector<ToggleChange>& changes);
    void Remove(ObjectId toggle);

    /// The player or the code sets a toggle. `changes` receives every toggle whose state changed,
    /// the others first and the one that was set last; nothing when the request is refused.
    void Set(ObjectId toggle, bool isOn, std::vector<ToggleChange>& changes);

    /// When all off is not allowed and none is on, switches the first one on.
    void EnsureOneOn(std::vector<ToggleChange>& changes);

    [[nodiscard]] bool IsOn(ObjectId toggle) const;
    /// The lit toggle, or an unset id.
    [[nodiscard]] ObjectId LitToggle() const;
    [[nodiscard]] bool AllowsAllOff() const { return _allowAllOff; }
    void SetAllowAllOff(bool allow) { _allowAllOff = allow; }

private:
    struct Member {
        ObjectId toggle;
        bool isOn = false;
    };

    [[nodiscard]] Member* Find(ObjectId toggle);

    bool _allowAllOff;
    std::vector<Member> _members;
};

}  // namespace zindora
