/*
 * Plays node tweens on the nodes of a small world and checks where moves, scales, turns and shakes
 * leave them, and what ends them. NodeTweens is given an owner and a node but no tween system; the
 * fixture's Tweens plays what it makes once Step updates it.
 */
#include "engine/tween/node_tweens.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace zindora {
namespace {

/// A piece under a board that stands off the world's origin, and the tweens on made-up frames.
class NodeTweensTest : public testing::Test {
protected:
    // With the board at x 10, a mix-up of local and world space shows in the numbers.
    NodeTweensTest() { board.SetLocalPosition({10, 0, 0}); }

    void Step(float seconds = 0.25f, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) tweens.Update(seconds, seconds);
    }

    Random random{7};
    Tweens tweens;
    World world;
    Object owner;
    Node& board = world.Root().AddChild("Board");
    Node& piece = board.AddChild("Piece");
};

TEST_F(NodeTweensTest, MoveScaleAndTurnInTheirSpace) {
    NodeTweens::Move(owner, piece, {12, 0, 4}, 1.0f).SetEase(Ease::Linear);
    NodeTweens::Scale(owner, piece, 3.0f, 1.0f).SetEase(Ease::Linear);
    NodeTweens::Rotate(owner, piece, {0, 0, 90}, 1.0f).SetEase(Ease::Linear);
    Step(0.25f, 2);
    // The world target {12, 0, 4} is {2, 0, 4} under the board, and half of that way is {1, 0, 2}.
    EXPECT_EQ(piece.LocalPosition(), Vec3(1, 0, 2));
    EXPECT_EQ(piece.LocalScale(), Vec3(2));
    EXPECT_NEAR(AnglesOf(piece.LocalRotation()).z, 45.0f, 1e-3);
    Step(0.25f, 2);
    EXPECT_EQ(piece.Position(), Vec3(12, 0, 4));

    // From local {2, 0, 4}, the axis move takes z alone to 0 while the two relative moves add 1
    // each to x. All three share one position, so none may write back the parts it doesn't drive.
    NodeTweens::MoveAxis(owner, piece, Axis::Z, 0.0f, 1.0f, Space::Local).SetEase(Ease::Linear);
    NodeTweens::MoveBy(owner, piece, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    NodeTweens::MoveBy(owner, piece, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    NodeTweens::ScaleBy(owner, piece, Vec3(-1), 1.0f);
    Step(0.5f, 2);
    EXPECT_EQ(piece.LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(piece.LocalScale(), Vec3(2));
}

TEST_F(NodeTweensTest, ShakesComeBackWhereTheyStarted) {
    piece.SetLocalPosition({1, 2, 3});
    const ShakeSettings settings{.strength = Vec3(0.5f), .vibrato = 20};
    NodeTweens::ShakePosition(owner, piece, 0.5f, settings);
    NodeTweens::ShakeScale(owner, piece, 0.5f, settings);
    NodeTweens::ShakeRotation(owner, piece, 0.5f, {.strength = Vec3(10)});
    Step(0.125f);
    EXPECT_NE(piece.LocalPosition(), Vec3(1, 2, 3));
    // These three frames bring the shakes to their full 0.5 s, where no offset may be left.
    Step(0.125f, 3);
    EXPECT_NEAR(glm::length(piece.LocalPosition() - Vec3(1, 2, 3)), 0.0f, 1e-5);
    EXPECT_NEAR(glm::length(piece.LocalScale() - Vec3(1)), 0.0f, 1e-5);
    EXPECT_NEAR(glm::length(Vec3(AnglesOf(piece.LocalRotation()))), 0.0f, 1e-2);
}

TEST_F(NodeTweensTest, KillingTheNodesTweensStopsEveryOneOfThem) {
    Node& other = board.AddChild("Other");
    const Tween move = NodeTweens::Move(owner, piece, {20, 0, 0}, 1.0f);
    const Tween turn = NodeTweens::Rotate(owner, piece, {0, 90, 0}, 1.0f);
    const Tween kept = NodeTweens::Move(owner, other, {20, 0, 0}, 1.0f);
    Step();
    // All three tweens have the same owner, so the node's id is what tells the piece's two from
    // the other node's.
    tweens.Kill(piece.Id());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(turn.IsActive());
    EXPECT_TRUE(kept.IsActive());

    // A node that goes before its tween's owner leaves the tween nothing to do.
    NodeTweens::Scale(owner, other, 2.0f, 1.0f);
    other.DestroyNow();
    Step(0.25f, 4);
    EXPECT_FALSE(kept.IsActive());
}

}  // namespace
}  // namespace zindora
