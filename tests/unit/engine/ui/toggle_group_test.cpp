/*
 * Checks the bookkeeping that keeps at most one toggle of a group lit. The group works on ids and
 * appends what it switched to the caller's list, which the tests clear between steps.
 */
#include "engine/ui/toggle_group.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

constexpr ObjectId kEnglish{1, 1};
constexpr ObjectId kFrench{2, 1};
constexpr ObjectId kGerman{3, 1};

TEST(ToggleGroup, KeepsAtMostOneOn) {
    ToggleGroup group;
    std::vector<ToggleChange> changes;
    group.Add(kEnglish, false, changes);
    group.Add(kFrench, true, changes);
    group.Add(kGerman, true, changes);
    // Lighting German puts French out first, so the "off" entry comes before the "on" entry.
    // English joined unlit and is not reported.
    EXPECT_EQ(changes, (std::vector<ToggleChange>{{kFrench, true}, {kFrench, false}, {kGerman, true}}));
    EXPECT_EQ(group.LitToggle(), kGerman);

    changes.clear();
    group.Set(kEnglish, true, changes);
    EXPECT_EQ(changes, (std::vector<ToggleChange>{{kGerman, false}, {kEnglish, true}}));

    // Tapping the lit one again, or setting what already is, changes nothing.
    changes.clear();
    group.Set(kEnglish, false, changes);
    group.Set(kEnglish, true, changes);
    group.Set(kFrench, false, changes);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(group.IsOn(kEnglish));

    group.Remove(kEnglish);
    EXPECT_FALSE(group.LitToggle().IsSet());
    // Removing the lit toggle lights no other by itself; this call does, picking the earliest one
    // left.
    group.EnsureOneOn(changes);
    EXPECT_EQ(changes, (std::vector<ToggleChange>{{kFrench, true}}));
}

TEST(ToggleGroup, MayAllowAllOff) {
    ToggleGroup group(true);
    std::vector<ToggleChange> changes;
    group.Add(kEnglish, true, changes);
    group.Add(kFrench, false, changes);
    changes.clear();
    group.Set(kEnglish, false, changes);
    EXPECT_EQ(changes, (std::vector<ToggleChange>{{kEnglish, false}}));
    // With all off allowed, this call has nothing to put right.
    group.EnsureOneOn(changes);
    EXPECT_FALSE(group.LitToggle().IsSet());
}

}  // namespace
}  // namespace zindora
