#pragma once

#include "engine/ui/layout_components.h"

namespace zindora {

/// The game's centred grid: a reward dialog's cells, a task's stars, in wrapped rows that are laid
/// out one frame after the items were added. The reward dialog animates its cells only once the
/// layout has run, which `SetCompleteCallBack` tells it.
class GridLayoutCenter : public CenteredGrid {
public:
    static void Declare(Declaration<GridLayoutCenter>& declare) { declare.Inherit<CenteredGrid>(); }

    /// Runs after each layout, unless its owner has gone.
    void SetCompleteCallBack(Callback<> callback) { onLaidOut = std::move(callback); }
};

/// The shown children in one row centred on the node, a frame after `Refresh`: a reward strip, the
/// buttons of a dialog of which some may be hidden.
class MHorizontalLayout : public CenteredRow {
public:
    static void Declare(Declaration<MHorizontalLayout>& declare) { declare.Inherit<CenteredRow>(); }

    /// Runs after each layout.
    void SetRefreshCallBack(Callback<> callback) { onLaidOut = std::move(callback); }
};

}  // namespace zindora
