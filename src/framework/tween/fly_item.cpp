/*
 * Flies one icon along a cubic Bezier curve, either in a panel's local positions or in world
 * positions with a shrink. Each flight marks the item busy, shows it, stops the earlier move and
 * starts a new one, whose completion leads to `Arrive`.
 */
#include "framework/tween/fly_item.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "framework/tween/motion_module_bezier.h"
#include "framework/tween/tween_mgr.h"

namespace zindora {
namespace {

constexpr float kFlightSeconds = 0.6f;
/// How far a flat flight dips before it rises.
constexpr float kDip = 100.0f;
/// How much nearer the eye a flight in the world passes, and the scale it shrinks to.
constexpr float kLift = 1.0f;
constexpr float kArrivalScale = 0.4f;

}  // namespace

ZINDORA_COMPONENT(FlyItem);

void FlyItem::Declare(Declaration<FlyItem>& declare) {
    declare.Field("endScale", &FlyItem::endScale);
}

void FlyItem::Fly2D(Node& parent, Vec3 start, Vec2 end, Callback<> callback) {
    isFree = false;
    Node& self = GetNode();
    Hide_(false);
    self.SetParent(parent, Keep::LocalPose);
    // Set after the parent, since `start` is local to it.
    TweenMgr::SetPanelPosition(self, start);
    self.SetAsLastSibling();
    // Replacing the handle alone would leave the old tween moving the same node.
    _moveTw.Kill();
    // From (0, 0) to (200, 300) the two middle points are (0, -100) and (100, -100): straight down
    // first, then across and up.
    _moveTw = MotionModuleBezier::DOLocalBezier(self, kFlightSeconds, start, {start.x, start.y - kDip, 0.0f},
                                                {(start.x + end.x) / 2, start.y - kDip, 0.0f},
                                                {end.x, end.y, 0.0f});
    _moveTw.OnComplete({this, [this, callback = std::move(callback)] { Arrive(callback); }});
}

void FlyItem::Fly(Node& parent, Vec3 start, Vec3 end, Callback<> callback) {
    isFree = false;
    Node& self = GetNode();
    self.SetPosition(start);
    self.SetParent(parent, Keep::LocalPose);
    Hide_(false);
    _moveTw.Kill();
    _scaleTw.Kill();
    // From (0, 0, 0) to (4, 2, 0) the middle points are (0, 0, -1) and (4, 0, -1).
    _moveTw = MotionModuleBezier::DOBezier(self, kFlightSeconds, start, {start.x, start.y, start.z - kLift},
                                           {end.x, start.y, start.z - kLift}, end);
    // Lasts as long as the move, so the final scale is reached on arrival.
    _scaleTw = NodeTweens::Scale(*this, self, kArrivalScale, kFlightSeconds);
    _moveTw.OnComplete({this, [this, callback = std::move(callback)] { Arrive(callback); }});
}

void FlyItem::Arrive(const Callback<>& callback) {
    // The item is freed and hidden before the callback, which may start it on a new flight at
    // once; hiding afterwards would hide that flight.
    isFree = true;
    Hide_(true);
    callback();
}

void FlyItem::Hide_(bool hidden) {
    GetNode().SetActive(!hidden);
}

void FlyItem::Destroyed() {
    _moveTw.Kill();
    _scaleTw.Kill();
}

}  // namespace zindora
