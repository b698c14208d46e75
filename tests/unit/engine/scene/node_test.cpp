/*
 * Checks the scene tree through its public calls: lookup by name and path, sibling order, active
 * state, poses, re-parenting, scene changes and component queries. The tests build a small tree
 * under the root of a fresh World, change it and read it back, so no state passes from one test to
 * the next. Where removal waits for the end of a frame, the test calls EndFrame itself before it
 * looks at the result. Small helpers turn vectors, rotations, child lists and query results into
 * values that are easy to compare.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/scene/world.h"

namespace zindora {
namespace {

using ::testing::ElementsAre;

// Absolute, not relative: poses pass through float rotation and scaling, so exact equality would
// fail on rounding.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A quaternion and its negation describe the same rotation, so the dot product of two equal unit
// turns may be 1 or -1. Taking its absolute value accepts both.
void ExpectSameTurn(Quat actual, Quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(node.ChildCount()));
    for (int index = 0; index < node.ChildCount(); ++index) names.push_back(node.Child(index).Name());
    return names;
}

TEST(SceneNode, FindsByNameAndPath) {
    World world;
    Node& dialog = world.Root().AddChild("Dialog");
    Node& label = dialog.AddChild("Panel").AddChild("Buy").AddChild("Label");

    EXPECT_EQ(dialog.Find("Panel/Buy/Label"), &label);
    // An empty path names the node the search starts from.
    EXPECT_EQ(dialog.Find(""), &dialog);
    EXPECT_EQ(dialog.Find("Panel/Sell"), nullptr);
    // FindChild looks at direct children, and Buy is a grandchild.
    EXPECT_EQ(dialog.FindChild("Buy"), nullptr);
    // The path leaves out the world's root.
    EXPECT_EQ(label.Path(), "Dialog/Panel/Buy/Label");
    EXPECT_EQ(world.Find("Label"), &label);
    // A search by bare name from the world skips whatever lies under an inactive node, though
    // Label itself was not switched off.
    dialog.SetActive(false);
    EXPECT_EQ(world.Find("Label"), nullptr);
}

TEST(SceneNode, OrdersSiblingsForDrawing) {
    World world;
    Node& parent = world.Root().AddChild("P");
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);

    parent.Child(3).SetAsFirstSibling();
    EXPECT_THAT(ChildNames(parent), ElementsAre("d", "a", "b", "c"));
    // The index counts after the node has been taken out: d leaves a, b, c and goes in at 2,
    // giving a, b, d, c.
    parent.Child(0).SetSiblingIndex(2);
    EXPECT_THAT(ChildNames(parent), ElementsAre("a", "b", "d", "c"));
    parent.Child(0).SetAsLastSibling();
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "d", "c", "a"));
    // An index past the end is clamped, so d becomes the last child.
    parent.Child(1).SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "c", "a", "d"));
    EXPECT_EQ(parent.FindChild("a")->SiblingIndex(), 2);
}

TEST(SceneNode, IsActiveInTreeOnlyWhenEverythingAboveIs) {
    World world;
    Node& parent = world.Root().AddChild("P");
    Node& child = parent.AddChild("C");
    // Belongs to no world, so it cannot be active in a tree.
    const Node outside("Outside");

    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInTree());
    // Switching the parent off leaves the child's own flag alone, which is why the child comes
    // back when the parent does.
    EXPECT_TRUE(child.IsActiveSelf());
    parent.SetActive(true);
    EXPECT_TRUE(child.IsActiveInTree());
    EXPECT_FALSE(outside.IsActiveInTree());
}

TEST(SceneNode, RefusesBadLayersAndLoops) {
    World world;
    Node& parent = world.Root().AddChild("P");
    Node& child = parent.AddChild("C");

    // Layers run from 0 to 31, so 32 is the first bad one.
    EXPECT_THROW(child.SetLayer(32), Error);
    // Either call would make a node its own ancestor and cut the branch off from the root.
    EXPECT_THROW(parent.SetParent(child), Error);
    EXPECT_THROW(parent.SetParent(parent), Error);
    EXPECT_THROW(world.Root().Destroy(), Error);
}

TEST(SceneNode, DerivesTheWorldPoseAndFollowsItsParent) {
    World world;
    Node& parent = world.Root().AddChild("P");
    parent.SetLocalPose({1, 2, 3}, RotationFromAngles({0, 90, 0}), Vec3(2.0f));
    Node& child = parent.AddChild("C");
    child.SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about y to (0, 0, -2), then
    // moved by (1, 2, 3) to (1, 2, 1).
    ExpectNear(child.Position(), {1, 2, 1});
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 0, -2});
    ExpectNear(child.LossyScale(), Vec3(2.0f));
    // Takes a world position, which has to be converted to the parent's space. Reading it back
    // runs the conversion the other way.
    child.SetPosition({4, 4, 4});
    ExpectNear(child.Position(), {4, 4, 4});
    child.SetRotation(kNoRotation);
    ExpectSameTurn(child.Rotation(), kNoRotation);
}

TEST(SceneNode, KeepsTheWorldPoseOrTheLocalPoseWhenReParented) {
    World world;
    Node& from = world.Root().AddChild("From");
    from.SetLocalPose({1, 2, 3}, RotationFromAngles({0, 90, 0}), Vec3(2.0f));
    Node& to = world.Root().AddChild("To");
    // Both parents scale uniformly, so the turned child is not sheared and its world scale can be
    // kept exactly: (2, 4, 6) under From becomes a local scale of (4, 8, 12) under To.
    to.SetLocalPose({-5, 0, 0}, RotationFromAngles({30, 0, 45}), Vec3(0.5f));

    Node& kept = from.AddChild("Kept");
    kept.SetLocalPose({1, 0, 0}, RotationFromAngles({0, 0, 10}), {1, 2, 3});
    // Copied before the move, since the getters answer for the current parent.
    const Vec3 position = kept.Position();
    const Quat rotation = kept.Rotation();
    const Vec3 scale = kept.LossyScale();
    kept.SetParent(to, Keep::WorldPose);
    EXPECT_EQ(kept.Parent(), &to);
    ExpectNear(kept.Position(), position);
    ExpectSameTurn(kept.Rotation(), rotation);
    ExpectNear(kept.LossyScale(), scale);

    Node& local = from.AddChild("Local");
    local.SetLocalPosition({1, 0, 0});
    local.SetParent(to, Keep::LocalPose);
    ExpectNear(local.LocalPosition(), {1, 0, 0});
    EXPECT_THAT(ChildNames(to), ElementsAre("Kept", "Local"));
}

TEST(SceneNode, KeepsNodesAcrossScenes) {
    World world;
    Node& keeper = world.Root().AddChild("Keeper");
    keeper.SetLocalPosition({3, 0, 0});
    world.Root().AddChild("Screen");

    world.KeepAcrossScenes(keeper);
    world.UnloadScene();
    world.EndFrame();
    EXPECT_EQ(world.Root().ChildCount(), 0);
    // Comparing addresses shows that the node itself moved to the persistent root, not a copy of
    // it.
    EXPECT_EQ(world.PersistentRoot().FindChild("Keeper"), &keeper);
    ExpectNear(keeper.Position(), {3, 0, 0});
}

/// What the game asks of an object whatever its class: a tap target, a score.
class IScore {
public:
    virtual ~IScore() = default;
    [[nodiscard]] virtual int Score() const = 0;
};

class Coin : public Component, public IScore {
public:
    [[nodiscard]] int Score() const override { return 1; }
};
// Scores differently from Coin, so a query for Coin shows by its result which object it found.
class GoldCoin : public Coin {
public:
    [[nodiscard]] int Score() const override { return 5; }
};
class Gem : public Component, public IScore {
public:
    [[nodiscard]] int Score() const override { return 10; }
};

std::vector<int> Scores(const std::vector<IScore*>& found) {
    std::vector<int> scores;
    scores.reserve(found.size());
    for (const IScore* score : found) scores.push_back(score->Score());
    return scores;
}

TEST(SceneNode, QueriesComponentsThroughBaseClassesAndInterfaces) {
    World world;
    Node& board = world.Root().AddChild("Board");
    board.AddComponent<Coin>();
    Node& hidden = board.AddChild("Hidden");
    hidden.AddComponent<Gem>();
    hidden.SetActive(false);
    Node& row = board.AddChild("Row");
    row.AddComponent<GoldCoin>();
    Node& leaf = row.AddChild("Leaf");

    // Leaf has no coin of its own, so the search climbs and stops at Row's 5 before it reaches
    // Board's 1.
    EXPECT_EQ(leaf.GetComponentInParent<Coin>()->Score(), 5);
    EXPECT_EQ(row.GetComponent<Coin>()->Score(), 5);
    EXPECT_EQ(row.GetComponent<Gem>(), nullptr);
    EXPECT_THAT(Scores(board.GetComponentsInChildren<IScore>()), ElementsAre(1, 5));
    // Results come depth first in sibling order, starting with the node itself: Board 1, Hidden
    // 10, Row 5.
    EXPECT_THAT(Scores(board.GetComponentsInChildren<IScore>(Inactive::Include)), ElementsAre(1, 10, 5));
    // Even the node the search starts from is passed over while it is inactive.
    EXPECT_EQ(hidden.GetComponentInChildren<Gem>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Gem>(Inactive::Include)->Score(), 10);
    // Hidden is a sibling of Row, not an ancestor of Leaf, so including inactive nodes changes
    // nothing.
    EXPECT_EQ(leaf.GetComponentInParent<Gem>(Inactive::Include), nullptr);
    EXPECT_THAT(Scores(leaf.GetComponentsInParent<IScore>()), ElementsAre(5, 1));
    // A derived component satisfies the request, so no plain Coin is added beside the GoldCoin.
    EXPECT_EQ(&row.GetOrAddComponent<Coin>(), row.GetComponent<GoldCoin>());
    // Comes last because it really adds a Gem to Leaf, which would put a 10 into the parent query
    // above.
    EXPECT_EQ(leaf.GetOrAddComponent<Gem>().Score(), 10);
}

TEST(SceneNode, RemovesAComponentAtTheFrameEnd) {
    World world;
    Node& node = world.Root().AddChild("N");
    Coin& coin = node.AddComponent<Coin>();
    node.AddComponent<Gem>();
    // Destroy only marks the component, so the count stays 2 until EndFrame. The reference is not
    // used after that.
    coin.Destroy();

    EXPECT_EQ(node.ComponentCount(), 2);
    world.EndFrame();
    EXPECT_EQ(node.ComponentCount(), 1);
    EXPECT_EQ(node.GetComponent<Coin>(), nullptr);
    // DestroyNow takes effect at once, with no EndFrame.
    node.GetComponent<Gem>()->DestroyNow();
    EXPECT_EQ(node.ComponentCount(), 0);
}

}  // namespace
}  // namespace zindora
