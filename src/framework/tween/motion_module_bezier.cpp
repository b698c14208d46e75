/*
 * Moves a node along a Bezier curve by tweening a plain number from 0 to 1 and placing the node at
 * the curve's point for each value. The public overloads settle the number of points and the
 * coordinates, and all end in one helper.
 */
#include "framework/tween/motion_module_bezier.h"

#include <array>
#include <cstddef>

#include "engine/core/error.h"
#include "engine/tween/tweens.h"
#include "framework/extend/m_bezier.h"
#include "framework/tween/tween_mgr.h"

namespace zindora {
namespace {

constexpr std::size_t kCubicPoints = 4;
constexpr std::size_t kQuadraticPoints = 3;

enum class Where { Local, World };

// The array has four places for both kinds of curve; for a quadratic one the last is filler and is
// not read.
Tween Along(Node& tf, float duration, std::array<Vec3, kCubicPoints> points, bool cubic, Where where) {
    // The setter keeps this handle and not the reference, since the tween may still step after the
    // node is gone; it then does nothing.
    const Ref<Node> node(tf);
    auto put = [node, points, cubic, where](float t) {
        Node* alive = node.Get();
        if (alive == nullptr) return;
        const Vec3 at = cubic ? MBezier::GetPoint(t, points[0], points[1], points[2], points[3])
                              : MBezier::GetPoint(t, points[0], points[1], points[2]);
        // A world path stays put when the parent moves, while a local one moves along with it.
        if (where == Where::World) {
            alive->SetPosition(at);
        } else {
            TweenMgr::SetPanelPosition(*alive, at);
        }
    };
    Tween tween = Tweens::Get().FromTo(tf.Id(), put, 0.0f, 1.0f, duration);
    tween.SetTarget(tf.Id());
    return tween;
}

Tween AlongPoints(Node& tf, float duration, std::span<const Vec3> points, Where where) {
    // Checked before any indexing, so the first three points exist below; `points[3]` is read only
    // when there are exactly four.
    if (points.size() < kQuadraticPoints)
        throw Error("a Bezier path needs 3 or 4 points, not {}", points.size());
    const bool cubic = points.size() == kCubicPoints;
    return Along(tf, duration, {points[0], points[1], points[2], cubic ? points[3] : points[2]}, cubic,
                 where);
}

}  // namespace

Tween MotionModuleBezier::DOLocalBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3) {
    // `false` matters as much as the repeated point: a cubic curve with its end doubled would take
    // another path.
    return Along(tf, duration, {p1, p2, p3, p3}, false, Where::Local);
}

Tween MotionModuleBezier::DOLocalBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    return Along(tf, duration, {p1, p2, p3, p4}, true, Where::Local);
}

Tween MotionModuleBezier::DOLocalBezier(Node& tf, float duration, std::span<const Vec3> points) {
    return AlongPoints(tf, duration, points, Where::Local);
}

Tween MotionModuleBezier::DOBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Along(tf, duration, {p1, p2, p3, p3}, false, Where::World);
}

// The curve starts at `p1` and ends at `p4`; the two between pull it towards them without, in
// general, lying on it.
Tween MotionModuleBezier::DOBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    return Along(tf, duration, {p1, p2, p3, p4}, true, Where::World);
}

Tween MotionModuleBezier::DOBezier(Node& tf, float duration, std::span<const Vec3> points) {
    return AlongPoints(tf, duration, points, Where::World);
}

}  // namespace zindora
