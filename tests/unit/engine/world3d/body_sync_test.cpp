/*
 * Checks that physics bodies and their scene nodes agree on place, scale, parent, activity and
 * lifetime, in both directions. The fixture lays a static floor; each test puts pieces above it,
 * runs frames with Advance and then asks Tapped for the name of the body under an interface point.
 * Where a piece has moved away, its old place may be tapped too and must answer Floor, so a
 * collider left behind shows up as the wrong name.
 */
#include <memory>
#include <string>
#include <vector>

#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

class BodySyncTest : public World3DTest {
protected:
    BodySyncTest() {
        // Made outside the tree, so that its fields are set before the body is.
        auto floor = std::make_unique<Node>("Floor");
        // A box one unit high centred at -0.5 has its top at height 0, so a ball of radius 0.5
        // rests with its centre at 0.5. It reaches 6 units each way, which puts floor under every
        // tap in these tests.
        floor->SetLocalPosition({0.0f, -0.5f, 0.0f});
        floor->SetLocalScale({12.0f, 1.0f, 12.0f});
        Body& body = floor->AddComponent<Body>();
        body.collider = ColliderShape::Box;
        body.isStatic = true;
        scene->AddChild(std::move(floor));
    }

    // The vector `to` is a destination in local space, not an offset. The lambdas hold the node by
    // reference, so it has to outlive the tween.
    void MoveBy(Node& node, Vec3 to, float seconds) {
        Tweens::Get().To(
            node.Id(), [&node] { return node.LocalPosition(); },
            [&node](Vec3 at) { node.SetLocalPosition(at); }, to, seconds);
    }
};

// A piece held under a finger or flying to the tray is frozen or kinematic and tweened; a tap must
// find it where it is drawn, though the last physics step ran before the tweens.
TEST_F(BodySyncTest, FollowersAreWhereTheirTweenedNodesAreBeforeTheNextStep) {
    struct Case {
        const char* name;
        bool kinematic;
        Freeze frozen;
    };
    const Case cases[] = {{"Kinematic", true, Freeze::None}, {"Frozen", false, Freeze::All}};
    float x = -4.0f;
    for (const Case& c : cases) {
        Node& piece = Piece(c.name, {x, 0.5f, 0.0f});
        piece.GetComponent<Body>()->SetKinematic(c.kinematic);
        piece.GetComponent<Body>()->SetFrozen(c.frozen);
        MoveBy(piece, {x, 0.5f, 4.0f}, 0.1f);
        x += 3.0f;
    }
    // As long as the tween itself, so the pieces already stand at z 4 when they are tapped.
    Advance(0.1);
    x = -4.0f;
    for (const Case& c : cases) {
        EXPECT_EQ(Tapped(Canvas::WorldToUi({x, 0, 4.0f})), c.name);
        EXPECT_EQ(Tapped(Canvas::WorldToUi({x, 0, 0.0f})), "Floor");
        x += 3.0f;
    }
}

// The flight into the tray re-parents a frozen piece and shrinks it; its collider goes along.
TEST_F(BodySyncTest, AFrozenBodyFollowsItsNodeWhenReparentedOrScaled) {
    Node& tray = scene->AddChild("Tray");
    tray.SetLocalPosition({2.0f, 0.0f, -4.0f});
    Node& piece = Piece("Piece", {-2.0f, 0.5f, 3.0f});
    piece.GetComponent<Body>()->SetFrozen(Freeze::All);
    Advance();
    // LocalPose keeps the local numbers rather than the place in the world; the next line then
    // sets them so that the piece lands at (2, 0.5, -4), over the tray.
    piece.SetParent(tray, Keep::LocalPose);
    piece.SetLocalPosition({0.0f, 0.5f, 0.0f});
    Advance();
    EXPECT_EQ(Tapped(Canvas::WorldToUi({2.0f, 0, -4.0f})), "Piece");
    EXPECT_EQ(Tapped(Canvas::WorldToUi({-2.0f, 0, 3.0f})), "Floor");
    // A point 0.9 from the centre misses a ball of radius 0.5. Once the tray is doubled the radius
    // is 1.0 and the same point hits, so a parent's scale has to reach the collider too.
    EXPECT_EQ(Tapped(Canvas::WorldToUi({2.9f, 0, -4.0f})), "Floor");
    tray.SetLocalScale(Vec3(2.0f));
    Advance();
    EXPECT_EQ(Tapped(Canvas::WorldToUi({2.9f, 0, -4.0f})), "Piece");
}

TEST_F(BodySyncTest, MovingBodiesCarryTheirNodesAndRestOnTheFloor) {
    Node& board = scene->AddChild("Board");
    board.SetLocalPosition({1.0f, 0.0f, 0.0f});
    Node& ball = board.AddChild("Ball");
    ball.SetLocalPosition({0.0f, 3.0f, 0.0f});
    ball.AddComponent<MeshView>().SetMesh("Test/ball");
    ball.AddComponent<Body>();
    for (int frame = 0; frame < 120; ++frame) Advance();
    // The ball falls from 3 and rests with its centre at 0.5. World x stays 1 while local x stays
    // 0, so the pose written back from physics must have the board's offset taken out.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball.Position().x, 1.0f, 0.01f);
    EXPECT_NEAR(ball.LocalPosition().x, 0.0f, 0.01f);
    EXPECT_EQ(Tapped(Canvas::WorldToUi({1.0f, 0, 0})), "Ball");
}

TEST_F(BodySyncTest, GameCodeThatMovesOrScalesAMovingBodyIsHeard) {
    Node& ball = Piece("Ball", {0.0f, 0.5f, 0.0f});
    for (int frame = 0; frame < 30; ++frame) Advance();
    // Put back inside the board, as the out-of-bounds check does, and grown.
    ball.SetPosition({3.0f, 0.5f, 3.0f});
    ball.SetLocalScale(Vec3(2.0f));
    Advance();
    EXPECT_NEAR(ball.Position().x, 3.0f, 0.05f);
    // The tap lies 0.8 from the new centre, outside the old radius of 0.5 and inside the doubled
    // one of 1.0, so it hits only if both the move and the scale arrived.
    EXPECT_EQ(Tapped(Canvas::WorldToUi({3.8f, 0, 3.0f})), "Ball");
}

TEST_F(BodySyncTest, AnInactiveNodeSwitchesItsBodyOff) {
    Node& ball = Piece("Ball", {0.0f, 0.5f, 0.0f});
    Node& top = Piece("Top", {0.0f, 1.6f, 0.0f});
    Advance();
    ball.SetActive(false);
    EXPECT_EQ(Tapped({0, 0}), "Top");
    for (int frame = 0; frame < 60; ++frame) Advance();
    // On the floor the centre is at 0.5; had the hidden ball still been solid, Top would have
    // stopped near 1.5.
    EXPECT_LT(top.Position().y, 0.7f) << "fell through where the hidden ball was";
    // Moved while switched off: the body has to come back at the node's new place, not where it
    // was left.
    ball.SetPosition({4.0f, 0.5f, 0.0f});
    ball.SetActive(true);
    Advance();
    EXPECT_EQ(Tapped(Canvas::WorldToUi({4.0f, 0, 0})), "Ball");
}

/// Destroys a node from inside its update, as a fuse does, and looks at once.
class Remover : public Component {
public:
    static void Declare(Declaration<Remover>&) {}
    Node* target = nullptr;
    bool now = false;
    // Starts as a name no node here has, so an update that never ran can't be mistaken for a ray
    // that met nothing, which gives an empty string.
    std::string seenAfter = "unset";

protected:
    void Update() override {
        if (target == nullptr) return;
        if (now) {
            target->DestroyNow();
        } else {
            target->Destroy();
        }
        // Cleared so that the destruction happens once and no pointer to a destroyed node is kept.
        // The ray then goes straight down the world's vertical axis, where the doomed node stands.
        target = nullptr;
        const auto hit =
            World3D::Get().CastRay({{0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 100.0f, kAllLayers);
        seenAfter = hit && hit->body != nullptr ? hit->body->GetNode().Name() : "";
    }
};
ZINDORA_COMPONENT(Remover);

TEST_F(BodySyncTest, ANodeDestroyedInTheMiddleOfAFrameTakesItsBodyWithIt) {
    for (const bool now : {false, true}) {
        Node& doomed = Piece("Doomed", {0.0f, 2.0f, 0.0f});
        Node& piece = doomed.AddChild("Child");
        piece.SetLocalPosition({3.0f, 0.0f, 0.0f});
        piece.AddComponent<MeshView>().SetMesh("Test/ball");
        piece.AddComponent<Body>();
        Advance();
        const int before = engine.Physics().BodyCount();
        auto& remover = scene->AddChild("Remover").AddComponent<Remover>();
        remover.target = &doomed;
        remover.now = now;
        Advance();
        EXPECT_EQ(remover.seenAfter, "Floor") << (now ? "at once" : "at the frame's end");
        // Two fewer: the doomed ball and its child three units away. The physics world and the
        // scene's own bodies are counted apart, so neither may keep an entry the other has
        // dropped.
        EXPECT_EQ(engine.Physics().BodyCount(), before - 2);
        EXPECT_EQ(world3d.Bodies().Count(), before - 2);
        EXPECT_EQ(Tapped({0, 0}), "Floor");
        remover.GetNode().Destroy();
        Advance();
    }
}

TEST_F(BodySyncTest, ABodyDestroyedInsideATweenCallbackGoesAtTheFrameEnd) {
    Node& piece = Piece("Piece", {0.0f, 0.5f, 0.0f});
    piece.GetComponent<Body>()->SetFrozen(Freeze::All);
    Tweens::Get()
        .To(
            piece.Id(), [&piece] { return piece.LocalPosition(); },
            [&piece](Vec3 at) { piece.SetLocalPosition(at); }, Vec3{1.0f, 0.5f, 0.0f}, 0.05f)
        .OnComplete({&piece, &Node::Destroy});
    for (int frame = 0; frame < 6; ++frame) Advance();
    // The tween has ended and destroyed the node, so `piece` no longer refers to anything. The
    // checks go through the scene and the body count instead, where the floor is the one left.
    EXPECT_EQ(scene->FindChild("Piece"), nullptr);
    EXPECT_EQ(world3d.Bodies().Count(), 1);
    EXPECT_EQ(Tapped(Canvas::WorldToUi({1.0f, 0, 0})), "Floor");
}

}  // namespace
}  // namespace zindora::testing
