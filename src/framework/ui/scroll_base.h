#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// The base of the game's long lists (the badge picker of teams): a refresh asked for while the
/// screen is still being built waits until the list has started, and a second ask before it has
/// run replaces the first.
class ScrollBase : public Component {
public:
    static void Declare(Declaration<ScrollBase>& /*declare*/) {}

    /// Resets the list once it has started.
    void ExecuteRefresh();
    [[nodiscard]] bool IsInit() const { return _isInit; }

protected:
    /// The list's full reset, from its data.
    virtual void Reset() = 0;

    void Created() override { _isInit = false; }
    void Start() override { _isInit = true; }

private:
    Routine IERefresh();

    bool _isInit = false;
    RoutineHandle _refresh;
};

}  // namespace zindora
