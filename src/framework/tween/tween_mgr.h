#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace zindora {

class Component;

/// One icon on its way to a counter: the copy that flies and its sequence. Killing the sequence
/// and destroying the copy cancels the flight.
struct BezierInfo {
    Ref<Node> Target;
    ::zindora::Sequence Sequence;
};

/// The game's own motions on top of the engine's tweens: a dialog's panel dropping in and leaving,
/// pops by scale, reward icons flying along curves to a counter, delayed calls and counting
/// numbers. Every motion runs on scaled game time and ends with the node it moves.
///
/// Positions of interface nodes are their anchored positions (`UiRect`), of other nodes their local
/// positions, so a panel moves the same way whatever its anchors.
class TweenMgr {
public:
    /// Drops the panel in from 200 units above its rest point `origin`, 10 units past it and back,
    /// fading it in, in 0.3 s; its taps come back at the end.
    static Sequence DialogIn(Node& tf, Vec2 origin);
    /// Dips the panel 10 units, then sends it 200 units above `origin` while it fades, in 0.3 s.
    static Sequence DialogOut(Node& tf, Vec2 origin);
    /// From `min` past `max` by 0.1, then settling at `max` 0.2 s after `time`.
    static Sequence ScaleMinToMax(Node& tf, float min, float max, float time);
    /// A swell of 0.1 above `max`, then down to `min` over `time`.
    static Sequence ScaleMaxToMin(Node& tf, float max, float min, float time);

    /// `count` copies of `cell` under the top root, one every `interval` seconds, each flying from
    /// `p1` to `p3` around `p2` scattered by `offh` (x) and `offv` (y), in `fdelay` to `fdelay` +
    /// 0.5 s. `callback` runs once per copy, when it arrives and has gone.
    static std::vector<BezierInfo> BezierFlyer(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                               Vec2 offh, Vec2 offv, float fdelay, float interval,
                                               Callback<> callback);
    static std::vector<BezierInfo> BezierFlyerH(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                                Vec2 off, float fdelay, float interval, Callback<> callback);
    static std::vector<BezierInfo> BezierFlyerV(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                                Vec2 off, float fdelay, float interval, Callback<> callback);
    /// The same with a picture of `sprite` at `scale` as the copy.
    static std::vector<BezierInfo> BezierFlyerH(std::string_view sprite, Vec3 scale, Vec3 p1, Vec3 p2,
                                                Vec3 p3, int count, Vec2 off, float fdelay, float interval,
                                                Callback<> callback);
    static std::vector<BezierInfo> BezierFlyerV(std::string_view sprite, Vec3 scale, Vec3 p1, Vec3 p2,
                                                Vec3 p3, int count, Vec2 off, float fdelay, float interval,
                                                Callback<> callback);

    /// Runs `callback` after `delay` seconds of game time; kill the tween to cancel.
    static Tween DelayCall(float delay, Callback<> callback);
    /// Each whole number from `start` to `end` once, in `duration` seconds.
    static Tween NumberTo(float duration, int start, int end, std::function<void(int)> setter);
    /// Every value on the way.
    static Tween NumberTo(float duration, float start, float end, std::function<void(float)> setter);
    /// Stops without completing; nothing for a handle that names no running tween.
    static void OwnKill(Tween tween) { tween.Kill(); }
    /// Pauses every tween that a node under one of `roots` (the roots included), or one of their
    /// components, owns or targets, and returns them for `PlayAgain`: a mini-game's quit box stops
    /// its scene and leaves the rest of the game, and whatever else paused, as it was.
    [[nodiscard]] static std::vector<Tween> PauseUnder(std::initializer_list<const Node*> roots);
    /// Plays the tweens that `PauseUnder` paused and that still run, and forgets them.
    static void PlayAgain(std::vector<Tween>& paused);

    /// Moves the node while its group fades in or out; `from` plays the move from `position` to
    /// where the node stands. Appended to `sequence` when one is given.
    static Sequence FadeMove(Node& tf, Vec3 position, bool from, float time, float alphaStart, float alphaEnd,
                             std::optional<Sequence> sequence = std::nullopt);
    static Sequence FadeInMoveTo(Node& tf, Vec3 position, float time, bool from = false,
                                 std::optional<Sequence> sequence = std::nullopt);
    static Sequence FadeInMoveBy(Node& tf, Vec3 offset, float time, bool from = false,
                                 std::optional<Sequence> sequence = std::nullopt);
    static Sequence FadeOutMoveTo(Node& tf, Vec3 position, float time, bool from = false,
                                  std::optional<Sequence> sequence = std::nullopt);
    static Sequence FadeOutMoveBy(Node& tf, Vec3 offset, float time, bool from = false,
                                  std::optional<Sequence> sequence = std::nullopt);
    /// The group of the component's node from `start` to `end`.
    static Tween FadeTo(const Component& component, float start, float end, float time);
    /// Placed at `origin`, then moved to `origin + off`.
    static Tween MoveToOff(Node& tf, Vec3 origin, Vec3 off, float time);
    /// Placed at `origin + off`, then moved back to `origin`.
    static Tween MoveByOff(Node& tf, Vec3 origin, Vec3 off, float time);
    static Tween DOWidth(Node& tf, float start, float end, float time);
    static Tween DOHeight(Node& tf, float start, float end, float time);
    /// `count` pictures burst around `start` to between `scale1` and `scale2` units away, then fly
    /// to `end` (under `dest`, the top root when null) and go.
    static void DisperseAndFly(std::string_view sprite, float scale1, float scale2, int count, Vec3 start,
                               Vec3 end, Node* dest, float time);
    [[nodiscard]] static Vec3 SetVec3(float x, float y, float z) { return {x, y, z}; }

    /// Where a motion of this node starts from: the anchored position of an interface node (with
    /// its z), the local position of any other.
    [[nodiscard]] static Vec3 PanelPosition(const Node& tf);
    static void SetPanelPosition(Node& tf, Vec3 position);
    /// A tween of that position.
    static Tween MovePanel(Node& tf, Vec3 to, float duration);
};

}  // namespace zindora
