/*
 * Pairs the multipliers with their boundaries once at Start, then loops an arrow across them and
 * reports the cell beneath it on each tween update. SetStop ends the loop, and Current keeps the
 * last multiplier reported.
 */
#include "game/play/left_right_move_ads_ctl.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"

namespace zindora {
namespace {

constexpr float kSweepSeconds = 1.5f;

}  // namespace

ZINDORA_COMPONENT(LeftRightMoveAdsCtl);

void LeftRightMoveAdsCtl::Declare(Declaration<LeftRightMoveAdsCtl>& declare) {
    declare.Field("multiples", &LeftRightMoveAdsCtl::multiples);
    declare.Field("boundaries", &LeftRightMoveAdsCtl::boundaries);
    declare.Field("arrowTra", &LeftRightMoveAdsCtl::arrowTra);
}

void LeftRightMoveAdsCtl::Start() {
    lattices.clear();
    // Entries without a partner in the other list are dropped. Cells must run from left to right,
    // since the first and last set the ends of the sweep.
    const std::size_t count = std::min(multiples.size(), boundaries.size());
    for (std::size_t i = 0; i < count; ++i)
        lattices.push_back({multiples[i], boundaries[i].x, boundaries[i].y});
    if (lattices.empty() || !arrowTra) return;
    Node& arrow = *arrowTra;
    Vec3 place = arrow.LocalPosition();
    place.x = lattices.front().leftBoundary;
    arrow.SetLocalPosition(place);
    // Reports the starting cell at once, so Current is set before the first tween update.
    Moved();
    sequence = Tweens::Get().NewSequence(Id());
    sequence.Append(NodeTweens::MoveAxis(*this, arrow, Axis::X, lattices.back().rightBoundary, kSweepSeconds,
                                         Space::Local)
                        .SetEase(Ease::InOutQuad)
                        .OnUpdate({this, &LeftRightMoveAdsCtl::Moved}));
    sequence.Append(NodeTweens::MoveAxis(*this, arrow, Axis::X, lattices.front().leftBoundary, kSweepSeconds,
                                         Space::Local)
                        .SetEase(Ease::InOutQuad)
                        .OnUpdate({this, &LeftRightMoveAdsCtl::Moved}));
    sequence.SetLoops(kForever);
}

void LeftRightMoveAdsCtl::Moved() {
    if (!arrowTra) return;
    const float x = arrowTra->LocalPosition().x;
    for (const Lattice& cell : lattices) {
        // Both edges count, so on a shared boundary the earlier cell wins; in a gap between cells
        // the last multiplier stays.
        if (x >= cell.leftBoundary && x <= cell.rightBoundary) {
            _current = cell.multiple;
            cback(cell.multiple);
            return;
        }
    }
}

void LeftRightMoveAdsCtl::SetStop() {
    sequence.Kill();
}

void LeftRightMoveAdsCtl::Destroyed() {
    sequence.Kill();
}

}  // namespace zindora
