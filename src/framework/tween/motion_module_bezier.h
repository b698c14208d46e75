#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace zindora {

/// Tweens that carry a node along a Bezier curve: reward icons flying to a counter, a piece rising
/// to the tray. The curve's points come from `MBezier`. Each tween is a number from 0 to 1 whose
/// every value puts the node on the curve, so an ease bends the pace and not the path. The local
/// forms move interface nodes by their anchored positions (see `TweenMgr::PanelPosition`).
class MotionModuleBezier {
public:
    static Tween DOLocalBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3);
    static Tween DOLocalBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
    /// The cubic curve for four points, else the quadratic one on the first three.
    static Tween DOLocalBezier(Node& tf, float duration, std::span<const Vec3> points);
    static Tween DOBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3);
    static Tween DOBezier(Node& tf, float duration, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);
    static Tween DOBezier(Node& tf, float duration, std::span<const Vec3> points);
};

}  // namespace zindora
