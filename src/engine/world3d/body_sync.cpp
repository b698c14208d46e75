/*
 * Keeps bodies in the order they were added for moving node state to and from physics, plus a
 * slot-indexed table that turns a ray hit back into its body. `Remove` trims just the ordered
 * list, so `Owner` checks each table entry before trusting it.
 */
#include "engine/world3d/body_sync.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world3d/body.h"
#include "engine/world3d/world3d.h"

namespace zindora {

BodySync::BodySync() = default;
BodySync::~BodySync() = default;

void BodySync::Add(Body& body) {
    _bodies.emplace_back(&body);
    // The slot must be known before this call. The table grows to fit: slot 5 with three entries
    // resizes it to six, leaving the gaps null.
    const size_t slot = body.PhysicsId().slot;
    if (_bySlot.size() <= slot) _bySlot.resize(slot + 1);
    _bySlot[slot] = Ref<Body>(&body);
}

void BodySync::Remove(const Body& body) {
    std::erase_if(_bodies, [&](const Ref<Body>& ref) { return ref.Get() == &body || ref.Get() == nullptr; });
}

void BodySync::PushNodes() {
    for (const Ref<Body>& ref : _bodies) {
        if (Body* body = ref.Get()) body->PushNode();
    }
}

void BodySync::PullNodes() {
    for (const Ref<Body>& ref : _bodies) {
        if (Body* body = ref.Get()) body->PullNode();
    }
}

std::optional<BodyHit> BodySync::CastRay(const Ray& ray, float maxDistance, LayerMask layers) const {
    const PhysicsWorld& physics = World3D::Get().Physics();
    std::optional<RayHit> nearest = physics.CastRay(ray, maxDistance, layers);
    if (!nearest) return std::nullopt;
    // A hit without a known owner still counts and comes back with a null `body`, so callers must
    // test it.
    if (Body* body = Owner(*nearest); body == nullptr || !body->GetNode().IsMarkedForDestruction())
        return BodyHit{body, *nearest};
    // Rare: a piece destroyed this frame still lies in the world until the frame's end.
    for (const RayHit& hit : physics.CastRayAll(ray, maxDistance, layers)) {
        Body* body = Owner(hit);
        if (body == nullptr || !body->GetNode().IsMarkedForDestruction()) return BodyHit{body, hit};
    }
    return std::nullopt;
}

Body* BodySync::Owner(const RayHit& hit) const {
    if (hit.body.slot >= _bySlot.size()) return nullptr;
    Body* body = _bySlot[hit.body.slot].Get();
    // Comparing the whole id, not just the slot, rejects an entry left by another body that used
    // this slot.
    return body != nullptr && body->PhysicsId() == hit.body ? body : nullptr;
}

}  // namespace zindora
