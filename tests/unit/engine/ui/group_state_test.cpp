/*
 * Checks how the settings of nested UI groups and masks combine from the root down to a leaf.
 * GroupState and ClipState both work by Under, which returns the state one level deeper, so a
 * chain is resolved by applying it once per level. Alphas multiply, flags once off stay off, and
 * clip rectangles can only shrink.
 */
#include "engine/ui/group_state.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/clip_state.h"

namespace zindora {
namespace {

// Starts from the default state, full alpha with both flags on, so an empty chain returns exactly
// that. The order must be root first, since each result is the parent of the next group.
GroupState Resolve(const std::vector<GroupSettings>& rootToLeaf) {
    GroupState state;
    for (const GroupSettings& group : rootToLeaf) state = state.Under(group);
    return state;
}

TEST(GroupState, CombinesTheChainOfGroups) {
    struct Case {
        const char* what;
        std::vector<GroupSettings> chain;
        GroupState expected;
    };
    const Case cases[] = {
        {"no groups", {}, {1.0f, true, true}},
        {"alphas multiply", {{0.5f}, {0.5f}}, {0.25f, true, true}},
        {"a fading old scene: not interactive, see-through to taps",
         {{0.4f, false, false}, {1.0f}},
         {0.4f, false, false}},
        {"an opening dialog: not interactive but blocking", {{1.0f, false, true}}, {1.0f, false, true}},
        {"faded to nothing still blocks", {{0.0f}}, {0.0f, true, true}},
        {"a group deeper down cannot switch back on",
         {{1.0f, false, true}, {1.0f, true, true}},
         {1.0f, false, true}},
    };
    for (const auto& [what, chain, expected] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Resolve(chain), expected);
    }
    // Alpha has no say in tap handling, so even a group at zero alpha takes the tap here.
    const GroupState faded = Resolve({{0.0f}});
    EXPECT_TRUE(faded.TakesTaps(true));
    EXPECT_FALSE(faded.TakesTaps(false));
    EXPECT_FALSE(Resolve({{1.0f, false, true}}).Reacts(true));
}

TEST(ClipState, IntersectsMasksDownTheChain) {
    const ClipState open;
    EXPECT_TRUE(open.Shows({5000, 5000}));
    EXPECT_FALSE(open.Hides({{0, 0}, {1, 1}}));

    const ClipState panel = open.Under({{-100, -100}, {100, 100}});
    const ClipState list = panel.Under({{0, -300}, {300, 50}});
    ASSERT_TRUE(list.Clips());
    // Across, 0 to 300 cut by -100 to 100 leaves 0 to 100; upwards, -300 to 50 leaves -100 to 50.
    EXPECT_EQ(*list.ClipRect(), (Rect{{0, -100}, {100, 50}}));
    EXPECT_TRUE(list.Shows({50, 0}));
    EXPECT_FALSE(list.Shows({50, 80}));
    EXPECT_TRUE(list.Hides({{-50, -50}, {-10, 10}}));
    EXPECT_FALSE(list.Hides({{-50, -50}, {10, 10}}));
    // Masks that do not meet leave nothing visible.
    EXPECT_TRUE(list.Under({{200, 200}, {300, 300}}).Hides({{-1000, -1000}, {1000, 1000}}));
}

}  // namespace
}  // namespace zindora
