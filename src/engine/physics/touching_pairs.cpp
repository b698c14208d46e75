/*
 * Answers Bullet's pair callbacks by keeping, for each slot, a list of the objects that overlap
 * it. A pair is entered under both slots when it is added and taken from both when it goes, so the
 * lists mirror each other and waking a body's neighbours reads a single list. The lists do not own
 * the objects.
 */
#include "engine/physics/touching_pairs.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace zindora {
namespace {

btCollisionObject* ObjectOf(btBroadphaseProxy* proxy) {
    return static_cast<btCollisionObject*>(proxy->m_clientObject);
}

size_t SlotOf(btBroadphaseProxy* proxy) {
    return static_cast<size_t>(ObjectOf(proxy)->getUserIndex());
}

}  // namespace

btBroadphasePair* TouchingPairs::addOverlappingPair(btBroadphaseProxy* one, btBroadphaseProxy* other) {
    Link(one, other);
    Link(other, one);
    // Bullet keeps the pair itself; this only follows it.
    return nullptr;
}

void* TouchingPairs::removeOverlappingPair(btBroadphaseProxy* one, btBroadphaseProxy* other,
                                           btDispatcher* /*dispatcher*/) {
    Unlink(one, other);
    Unlink(other, one);
    return nullptr;
}

void TouchingPairs::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                          btDispatcher* /*dispatcher*/) {
    const size_t slot = SlotOf(proxy);
    if (slot >= _touching.size()) return;
    btCollisionObject* self = ObjectOf(proxy);
    for (btCollisionObject* other : _touching[slot]) {
        // No range check is needed: the pair was linked both ways, so the other's list exists.
        auto& theirs = _touching[static_cast<size_t>(other->getUserIndex())];
        if (const auto found = std::ranges::find(theirs, self); found != theirs.end()) {
            *found = theirs.back();
            theirs.pop_back();
        }
    }
    _touching[slot].clear();
}

void TouchingPairs::WakeNeighbours(int slot) const {
    if (static_cast<size_t>(slot) >= _touching.size()) return;
    // Without force, activate leaves static and kinematic bodies as they are.
    for (btCollisionObject* other : _touching[static_cast<size_t>(slot)]) other->activate();
}

void TouchingPairs::Link(btBroadphaseProxy* from, btBroadphaseProxy* to) {
    const size_t slot = SlotOf(from);
    // Slot 5 with three lists grows the table to six.
    if (slot >= _touching.size()) _touching.resize(slot + 1);
    _touching[slot].push_back(ObjectOf(to));
}

void TouchingPairs::Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to) {
    const size_t slot = SlotOf(from);
    if (slot >= _touching.size()) return;
    auto& list = _touching[slot];
    // Order does not matter, so the last entry fills the gap: taking A from A, B, C leaves C, B.
    if (const auto found = std::ranges::find(list, ObjectOf(to)); found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
}

}  // namespace zindora
