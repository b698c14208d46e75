/*
 * Flies one reward icon at a time along a curve to its prop's button, then sets the shown count
 * and runs the caller's continuation. A request arrives as the "GetRewardByUserLevel" event at
 * `Fly`, which launches it or queues it; `Launch` animates, `Land` settles it and `Next` takes the
 * following one. `_flying` and `_current` describe the flight in progress, and the single icon
 * node is reused for each.
 */
#include "game/user_level/prop_fly_item.h"

#include <utility>

#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/tween/motion_module_bezier.h"
#include "game/rewards/reward_item.h"

namespace zindora::user_level {
namespace {

constexpr float kFlightScale = 0.5f;

// The index into both `_transforms` and `_bezierPositions`, so the two lists must keep this order.
// Any prop not named here shares slot 4.
std::size_t TargetOf(PropID kind) {
    switch (kind) {
        case PropID::Hint: return 0;
        case PropID::Back: return 1;
        case PropID::Freeze: return 2;
        case PropID::Refresh: return 3;
        default: return 4;
    }
}

}  // namespace

ZINDORA_COMPONENT(PropFlyItem);

void PropFlyItem::Declare(Declaration<PropFlyItem>& declare) {
    declare.Field("_rewardItem", &PropFlyItem::_rewardItem);
    declare.Field("_transforms", &PropFlyItem::_transforms);
    declare.Field("_bezierPositions", &PropFlyItem::_bezierPositions);
}

void PropFlyItem::Created() {
    if (_rewardItem) _rewardItem->GetNode().SetActive(false);
    DispatcherMgr::On("GetRewardByUserLevel", this, &PropFlyItem::Fly);
}

void PropFlyItem::Destroyed() {
    DispatcherMgr::Off("GetRewardByUserLevel", this, &PropFlyItem::Fly);
    // Stops the animation first, so that `Land` does not run later for a flight whose continuation
    // is called here.
    _sequence.Kill();
    // The play scene goes; whoever still waits is told, and skipped if it went with it.
    if (_flying) _current.callback.Take()();
    while (!_queue.empty()) {
        Callback<> callback = _queue.front().callback.Take();
        _queue.pop_front();
        callback();
    }
}

void PropFlyItem::Fly(int id, int amount, Callback<> callback) {
    Flight flight{id, amount, std::move(callback)};
    if (_flying) {
        _queue.push_back(std::move(flight));
        return;
    }
    Launch(std::move(flight));
}

void PropFlyItem::Launch(Flight flight) {
    _flying = true;
    // Stored before the icon is checked, because `Land` reads `_current` even when there is
    // nothing to animate.
    _current = std::move(flight);
    if (!_rewardItem) {
        Land();
        return;
    }
    Node& item = _rewardItem->GetNode();
    _rewardItem->SetInfo(_current.id, _current.amount, false);
    item.SetActive(true);
    item.SetLocalScale(Vec3(1));
    const std::size_t slot = TargetOf(static_cast<PropID>(_current.id));
    const Node* target = slot < _transforms.size() ? _transforms[slot].Get() : nullptr;
    const Node* control = slot < _bezierPositions.size() ? _bezierPositions[slot].Get() : nullptr;
    const Vec3 from = GetNode().Position();
    const Vec3 to = target != nullptr ? target->Position() : from;
    // Without a control node the midpoint serves, which makes the curve a straight line. If the
    // target is missing as well, all three points coincide and the icon only shrinks in place.
    const Vec3 via = control != nullptr ? control->Position() : (from + to) * 0.5f;
    item.SetPosition(from);
    _sequence = Tweens::Get().NewSequence(Id());
    _sequence.Append(MotionModuleBezier::DOBezier(item, kFlightSeconds, from, via, to))
        .Join(NodeTweens::Scale(*this, item, kFlightScale, kFlightSeconds))
        .OnComplete({this, &PropFlyItem::Land});
}

void PropFlyItem::Land() {
    if (_rewardItem) {
        Node& item = _rewardItem->GetNode();
        item.SetLocalScale(Vec3(1));
        item.SetActive(false);
    }
    // Moved out before the continuation runs, so `_current` is already free for the next flight.
    Flight landed = std::move(_current);
    _current = {};
    _flying = false;
    // The counter counts up from what it showed before the grant.
    const auto kind = static_cast<PropID>(landed.id);
    // The bag already holds the grant at this point. If it counts 5 after a reward of 2,
    // `ModifyShow` gets 5 - 2 = 3.
    const int count = DB::Bag->GetProp(kind);
    DB::Bag->ModifyShow(kind, count - landed.amount);
    // A flight that the continuation asks for waits in the queue behind the ones already there.
    _flying = true;
    landed.callback.Take()();
    _flying = false;
    Next();
}

void PropFlyItem::Next() {
    if (_flying || _queue.empty()) return;
    Flight next = std::move(_queue.front());
    _queue.pop_front();
    Launch(std::move(next));
}

}  // namespace zindora::user_level
