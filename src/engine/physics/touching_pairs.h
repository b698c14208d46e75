#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCallback.h>

class btCollisionObject;

namespace zindora {

/// Which bodies of a world overlap which, kept in step with Bullet's own pairs as it adds and drops
/// them, so that a body that moves wakes its neighbours without a look at every pair of the pile.
/// Bodies are known by the slot their collision object carries as its user index.
class TouchingPairs final : public btOverlappingPairCallback {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* one, btBroadphaseProxy* other) override;
    void* removeOverlappingPair(btBroadphaseProxy* one, btBroadphaseProxy* other,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

    /// Wakes whatever overlaps the body in `slot`.
    void WakeNeighbours(int slot) const;

private:
    void Link(btBroadphaseProxy* from, btBroadphaseProxy* to);
    void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to);

    /// By slot: the collision objects that overlap its body.
    std::vector<std::vector<btCollisionObject*>> _touching;
};

}  // namespace zindora
