#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

/// The swinging arrow over a row of multipliers: it sweeps from the first cell to the last and
/// back until stopped, and says the multiplier of the cell it is over. The star double of the
/// victory dialog and the question block's reward offer what it points at.
class LeftRightMoveAdsCtl : public Component {
public:
    static void Declare(Declaration<LeftRightMoveAdsCtl>& declare);

    /// One cell of the row, in the arrow's local x.
    struct Lattice {
        int multiple = 2;
        float leftBoundary = 0;
        float rightBoundary = 0;
    };

    std::vector<int> multiples;
    /// Each cell's left and right boundary.
    std::vector<Vec2> boundaries;
    Ref<Node> arrowTra;
    Callback<int> cback;

    void SetStop();
    [[nodiscard]] int Current() const { return _current; }

protected:
    void Start() override;
    void Destroyed() override;

private:
    void Moved();

    std::vector<Lattice> lattices;
    Sequence sequence;
    int _current = 0;
};

}  // namespace zindora
