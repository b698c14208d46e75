/*
 * Builds panel, scale, fade and flight motions from the engine's tweens. Positions go through
 * PanelPosition, SetPanelPosition and MovePanel, which choose anchored or local coordinates by
 * whether the node has a UiRect, so the three have to agree. Most motions write their starting
 * state at once, while the tween is still being built, and return the handle for the caller to
 * chain or kill. Flyers are clones that are destroyed by their own sequence's completion callback.
 * PauseUnder and PlayAgain instead act on tweens that already exist, found by the ids of nodes and
 * components.
 */
#include "framework/tween/tween_mgr.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_bezier.h"

namespace zindora {
namespace {

/// How far above its rest point a dialog's panel starts and leaves to, and how far it overshoots.
constexpr float kDialogRise = 200.0f;
constexpr float kDialogOvershoot = 10.0f;
constexpr float kDialogFadeSeconds = 0.2f;
constexpr float kDialogSettleSeconds = 0.1f;
/// A pop's swell beyond its end scale, and its wobble back.
constexpr float kPopSwell = 0.1f;
constexpr float kPopWobble = 0.05f;
constexpr float kPopHoldSeconds = 0.1f;
constexpr float kPopStepSeconds = 0.1f;
constexpr float kSwellSeconds = 0.05f;
/// A flyer's flight takes up to this much longer than its least.
constexpr float kFlightSpread = 0.5f;
constexpr float kDisperseSeconds = 0.3f;

// Depth stays at 1, so a pop changes only width and height.
Vec3 Flat(float scale) {
    return {scale, scale, 1.0f};
}

/// The panel's group, out of play while it moves.
Group& Blocked(Node& tf) {
    // A panel without a group gets one here. Only the LetIn callback turns interaction on again,
    // so a sequence that starts with this has to end with that.
    Group& group = tf.GetOrAddComponent<Group>();
    group.SetInteractable(false);
    return group;
}

Callback<> LetIn(Group& group) {
    return {&group, [&group] { group.SetInteractable(true); }};
}

Node& TopRoot() {
    // The top root may not be set, and flyers then go under the world's root.
    if (Node* top = SceneMgr::tfTopRoot.Get()) return *top;
    return World::Get().Root();
}

/// A hidden picture to copy flyers from; it goes at the frame's end, after the copies are made.
Node& PictureCell(std::string_view sprite, Vec3 scale) {
    Node& cell = TopRoot().AddChild("FlyerCell");
    cell.AddComponent<UiRect>();
    cell.AddComponent<Image>().SetSprite(sprite);
    cell.GetComponent<Image>()->SetNativeSize();
    cell.SetLocalScale(scale);
    // Hidden so that the template itself never shows. Destroy leaves the node usable until the
    // frame ends, so the returned reference must be cloned within the same call and not kept.
    cell.SetActive(false);
    cell.Destroy();
    return cell;
}

}  // namespace

namespace {

std::uint64_t Key(ObjectId id) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. Slot 1 with
    // generation 2 gives 4294967298, and the same slot with another generation gives another key.
    return (static_cast<std::uint64_t>(id.slot) << 32U) | id.generation;
}

// Walks depth first: the node, its components, then each child's subtree. Component ids are needed
// too, because a tween can be made with a component, as FadeTo does with its group.
void CollectIds(const Node& node, std::unordered_set<std::uint64_t>& ids) {
    ids.insert(Key(node.Id()));
    for (const Component* component : node.GetComponents<Component>()) ids.insert(Key(component->Id()));
    for (int i = 0; i < node.ChildCount(); ++i) CollectIds(node.Child(i), ids);
}

}  // namespace

std::vector<Tween> TweenMgr::PauseUnder(std::initializer_list<const Node*> roots) {
    std::unordered_set<std::uint64_t> ids;
    for (const Node* root : roots) {
        // Null roots are skipped, and roots that overlap do no harm because the set drops repeated
        // ids.
        if (root != nullptr) CollectIds(*root, ids);
    }
    // The predicate refers to the local set, so it is valid only during this call.
    return Tweens::Get().PauseWhere([&ids](ObjectId id) { return ids.contains(Key(id)); });
}

void TweenMgr::PlayAgain(std::vector<Tween>& paused) {
    for (Tween& tween : paused) tween.Play();
    // Emptied so that a second call does not play the same handles again.
    paused.clear();
}

Vec3 TweenMgr::PanelPosition(const Node& tf) {
    // An anchored position has only x and y, so z comes from the local position.
    if (const auto* rect = tf.GetComponent<UiRect>()) return {rect->AnchoredPosition(), tf.LocalPosition().z};
    return tf.LocalPosition();
}

void TweenMgr::SetPanelPosition(Node& tf, Vec3 position) {
    if (auto* rect = tf.GetComponent<UiRect>()) {
        // For an interface node position.z is dropped; any other node takes all three coordinates.
        rect->SetAnchoredPosition({position.x, position.y});
        return;
    }
    tf.SetLocalPosition(position);
}

Tween TweenMgr::MovePanel(Node& tf, Vec3 to, float duration) {
    if (auto* rect = tf.GetComponent<UiRect>())
        return UiTweens::MoveAnchored(tf, *rect, {to.x, to.y}, duration);
    return NodeTweens::Move(tf, tf, to, duration, Space::Local);
}

Sequence TweenMgr::DialogIn(Node& tf, Vec2 origin) {
    Group& group = Blocked(tf);
    const float x = PanelPosition(tf).x;
    // With origin.y at 100 the panel starts at 300, falls to 90 in 0.2 s while it fades in, and
    // settles at 100 in another 0.1 s. The x it stands at is kept, so the motion is purely
    // vertical.
    SetPanelPosition(tf, {x, origin.y + kDialogRise, 0.0f});
    group.SetAlpha(0.0f);
    Sequence in = Tweens::Get().NewSequence(tf.Id());
    in.SetTarget(tf.Id());
    in.Append(UiTweens::Fade(tf, group, 1.0f, kDialogFadeSeconds));
    in.Join(MovePanel(tf, {x, origin.y - kDialogOvershoot, 0.0f}, kDialogFadeSeconds));
    in.Append(MovePanel(tf, {x, origin.y, 0.0f}, kDialogSettleSeconds));
    // Appended last, so taps return only once the panel is at rest.
    in.AppendCallback(LetIn(group));
    return in;
}

Sequence TweenMgr::DialogOut(Node& tf, Vec2 origin) {
    Group& group = Blocked(tf);
    const float x = PanelPosition(tf).x;
    // Rest position and full alpha are set first, so a panel caught halfway through another motion
    // still leaves from the same place.
    SetPanelPosition(tf, {x, origin.y, 0.0f});
    group.SetAlpha(1.0f);
    Sequence out = Tweens::Get().NewSequence(tf.Id());
    out.SetTarget(tf.Id());
    out.Append(MovePanel(tf, {x, origin.y - kDialogOvershoot, 0.0f}, kDialogSettleSeconds));
    out.Append(UiTweens::Fade(tf, group, 0.0f, kDialogFadeSeconds));
    // Joined to the fade, not appended, so both share the last 0.2 s. With origin.y at 100 the
    // panel dips to 90 and then rises to 300.
    out.Join(MovePanel(tf, {x, origin.y + kDialogRise, 0.0f}, kDialogFadeSeconds));
    // The group is interactable again at alpha 0, but the node is still active; hiding it is left
    // to the caller.
    out.AppendCallback(LetIn(group));
    return out;
}

Sequence TweenMgr::ScaleMinToMax(Node& tf, float min, float max, float time) {
    tf.SetLocalScale(Flat(min));
    Sequence pop = Tweens::Get().NewSequence(tf.Id());
    pop.SetTarget(tf.Id());
    // For a max of 1 the scale goes to 1.1 over time, holds for 0.1 s, drops to 0.95 and ends at
    // 1, which makes time + 0.3 s in all.
    pop.Append(NodeTweens::Scale(tf, tf, Flat(max + kPopSwell), time));
    pop.AppendInterval(kPopHoldSeconds);
    pop.Append(NodeTweens::Scale(tf, tf, Flat(max - kPopWobble), kPopStepSeconds));
    pop.Append(NodeTweens::Scale(tf, tf, Flat(max), kPopStepSeconds));
    return pop;
}

Sequence TweenMgr::ScaleMaxToMin(Node& tf, float max, float min, float time) {
    tf.SetLocalScale(Flat(max));
    Sequence pop = Tweens::Get().NewSequence(tf.Id());
    pop.SetTarget(tf.Id());
    // The swell and the hold come before the shrink, so the whole takes time + 0.15 s.
    pop.Append(NodeTweens::Scale(tf, tf, Flat(max + kPopSwell), kSwellSeconds));
    pop.AppendInterval(kPopHoldSeconds);
    pop.Append(NodeTweens::Scale(tf, tf, Flat(min), time));
    return pop;
}

std::vector<BezierInfo> TweenMgr::BezierFlyer(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                              Vec2 offh, Vec2 offv, float fdelay, float interval,
                                              Callback<> callback) {
    std::vector<BezierInfo> flyers;
    RandomStream& chance = Random::Ornament();
    for (int i = 0; i < count; ++i) {
        Node& copy = Clone(cell, TopRoot());
        // Hidden until its turn, or all the waiting copies would lie stacked at p1.
        copy.SetActive(false);
        SetPanelPosition(copy, p1);
        const float flight = chance.Range(fdelay, fdelay + kFlightSpread);
        // A p2.x of 100 with offh {-20, 20} bends the path somewhere between 80 and 120. A zero
        // range leaves that coordinate of p2 as it is.
        const Vec3 bend{p2.x + chance.Range(offh.x, offh.y), p2.y + chance.Range(offv.x, offv.y), 0.0f};
        // The callbacks run after this function has returned, so they hold the copy through a Ref.
        const Ref<Node> flyer(copy);
        Sequence path = Tweens::Get().NewSequence(copy.Id());
        // With an interval of 0.1 the third copy waits 0.2 s. Flight times are random, so copies
        // need not arrive in the order they left.
        path.AppendInterval(static_cast<float>(i) * interval);
        path.AppendCallback({&copy, [flyer] { flyer->SetActive(true); }});
        // Slow to leave and fast to arrive; the wait before it keeps its plain pace.
        path.Append(MotionModuleBezier::DOLocalBezier(copy, flight, p1, bend, p3).SetEase(Ease::InQuad));
        // The copy goes first, so that a counter that listens sees the icon arrive and vanish at once.
        path.OnComplete({&copy, [flyer, callback] {
                             flyer->Destroy();
                             callback();
                         }});
        flyers.push_back({flyer, path});
    }
    return flyers;
}

std::vector<BezierInfo> TweenMgr::BezierFlyerH(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                               Vec2 off, float fdelay, float interval, Callback<> callback) {
    // The empty vertical range keeps the bend at p2.y, so the paths spread only sideways.
    return BezierFlyer(cell, p1, p2, p3, count, off, {}, fdelay, interval, std::move(callback));
}

std::vector<BezierInfo> TweenMgr::BezierFlyerV(const Node& cell, Vec3 p1, Vec3 p2, Vec3 p3, int count,
                                               Vec2 off, float fdelay, float interval, Callback<> callback) {
    return BezierFlyer(cell, p1, p2, p3, count, {}, off, fdelay, interval, std::move(callback));
}

std::vector<BezierInfo> TweenMgr::BezierFlyerH(std::string_view sprite, Vec3 scale, Vec3 p1, Vec3 p2, Vec3 p3,
                                               int count, Vec2 off, float fdelay, float interval,
                                               Callback<> callback) {
    // The template lasts until the frame's end, which is enough because BezierFlyer makes all its
    // clones before it returns.
    return BezierFlyerH(PictureCell(sprite, scale), p1, p2, p3, count, off, fdelay, interval,
                        std::move(callback));
}

std::vector<BezierInfo> TweenMgr::BezierFlyerV(std::string_view sprite, Vec3 scale, Vec3 p1, Vec3 p2, Vec3 p3,
                                               int count, Vec2 off, float fdelay, float interval,
                                               Callback<> callback) {
    return BezierFlyerV(PictureCell(sprite, scale), p1, p2, p3, count, off, fdelay, interval,
                        std::move(callback));
}

Tween TweenMgr::DelayCall(float delay, Callback<> callback) {
    // No owner is given, so the returned handle is the way to cancel the call.
    return Tweens::Get().Delay({}, delay, std::move(callback));
}

Tween TweenMgr::NumberTo(float duration, int start, int end, std::function<void(int)> setter) {
    // The start shows at once; the tween then hands on each later number once.
    auto last = std::make_shared<int>(start);
    // Has to come before setter is moved into the lambda below. When the tween yields 0, 0, 1, 1,
    // 3 from a start of 0, the setter sees 0, 1, 3. An empty setter throws here.
    setter(start);
    return Tweens::Get().FromTo(
        {},
        [setter = std::move(setter), last](int value) {
            if (value == *last) return;
            *last = value;
            setter(value);
        },
        start, end, duration);
}

Tween TweenMgr::NumberTo(float duration, float start, float end, std::function<void(float)> setter) {
    // Unlike the whole-number form, this makes no call of its own for start and does not filter
    // repeated values.
    return Tweens::Get().FromTo(
        {}, [setter = std::move(setter)](float value) { setter(value); }, start, end, duration);
}

Sequence TweenMgr::FadeMove(Node& tf, Vec3 position, bool from, float time, float alphaStart, float alphaEnd,
                            std::optional<Sequence> sequence) {
    Group& group = tf.GetOrAddComponent<Group>();
    // Takes effect now, even when the move is appended to a sequence that reaches it later: a node
    // due to fade in is invisible until then.
    group.SetAlpha(alphaStart);
    // A given sequence is extended and returned, so several moves can be chained on one handle.
    Sequence moves = sequence ? *sequence : Tweens::Get().NewSequence(tf.Id());
    Tween move = MovePanel(tf, position, time);
    if (from) move.From();
    moves.Append(move);
    // Join pairs the fade with the move appended just before, so the order of these two lines
    // matters.
    moves.Join(UiTweens::Fade(tf, group, alphaEnd, time));
    return moves;
}

Sequence TweenMgr::FadeInMoveTo(Node& tf, Vec3 position, float time, bool from,
                                std::optional<Sequence> sequence) {
    return FadeMove(tf, position, from, time, 0.0f, 1.0f, sequence);
}

Sequence TweenMgr::FadeInMoveBy(Node& tf, Vec3 offset, float time, bool from,
                                std::optional<Sequence> sequence) {
    // The offset counts from where the node stands now, not when the sequence gets here. Two
    // chained calls with an offset of 10 from y 0 both aim at 10, not at 10 and 20.
    return FadeMove(tf, PanelPosition(tf) + offset, from, time, 0.0f, 1.0f, sequence);
}

Sequence TweenMgr::FadeOutMoveTo(Node& tf, Vec3 position, float time, bool from,
                                 std::optional<Sequence> sequence) {
    return FadeMove(tf, position, from, time, 1.0f, 0.0f, sequence);
}

Sequence TweenMgr::FadeOutMoveBy(Node& tf, Vec3 offset, float time, bool from,
                                 std::optional<Sequence> sequence) {
    return FadeMove(tf, PanelPosition(tf) + offset, from, time, 1.0f, 0.0f, sequence);
}

Tween TweenMgr::FadeTo(const Component& component, float start, float end, float time) {
    Group& group = component.GetNode().GetOrAddComponent<Group>();
    group.SetAlpha(start);
    // Made with the group, not the node, so the group's id is the one to match.
    return UiTweens::Fade(group, group, end, time);
}

Tween TweenMgr::MoveToOff(Node& tf, Vec3 origin, Vec3 off, float time) {
    SetPanelPosition(tf, origin);
    return MovePanel(tf, origin + off, time);
}

Tween TweenMgr::MoveByOff(Node& tf, Vec3 origin, Vec3 off, float time) {
    SetPanelPosition(tf, origin + off);
    return MovePanel(tf, origin, time);
}

Tween TweenMgr::DOWidth(Node& tf, float start, float end, float time) {
    UiRect& rect = tf.GetOrAddComponent<UiRect>();
    rect.SetWidth(start);
    // The tween drives both axes, so the present height is its target for y: a 200 by 80 rect
    // going from 0 to 300 runs from 0 by 80 to 300 by 80.
    return UiTweens::Size(tf, rect, {end, rect.Size().y}, time);
}

Tween TweenMgr::DOHeight(Node& tf, float start, float end, float time) {
    UiRect& rect = tf.GetOrAddComponent<UiRect>();
    rect.SetHeight(start);
    return UiTweens::Size(tf, rect, {rect.Size().x, end}, time);
}

void TweenMgr::DisperseAndFly(std::string_view sprite, float scale1, float scale2, int count, Vec3 start,
                              Vec3 end, Node* dest, float time) {
    const Node& cell = PictureCell(sprite, Vec3(1.0f));
    Node& under = dest != nullptr ? *dest : TopRoot();
    RandomStream& chance = Random::Ornament();
    for (int i = 0; i < count; ++i) {
        Node& copy = Clone(cell, under);
        copy.SetActive(true);
        // Set after cloning, since start, burst and end are all in the coordinates of the parent.
        SetPanelPosition(copy, start);
        const float turn = chance.Range(0.0f, 2.0f * glm::pi<float>());
        const float reach = chance.Range(scale1, scale2);
        // The turn picks any direction and the reach a distance: a quarter turn with a reach of 50
        // bursts 50 units straight up.
        const Vec3 burst = start + Vec3{std::cos(turn) * reach, std::sin(turn) * reach, 0.0f};
        const Ref<Node> flyer(copy);
        Sequence flight = Tweens::Get().NewSequence(copy.Id());
        flight.Append(MovePanel(copy, burst, kDisperseSeconds).SetEase(Ease::OutQuad));
        // Slows into the burst point, then speeds up towards the end. All copies leave together
        // and are gone after 0.3 s + time.
        flight.Append(MovePanel(copy, end, time).SetEase(Ease::InQuad));
        flight.OnComplete({&copy, [flyer] { flyer->Destroy(); }});
    }
}

}  // namespace zindora
