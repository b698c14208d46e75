#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"

namespace zindora {

class Body;

/// What a ray through the world met: the body's component (and so its node) and where.
struct BodyHit {
    Body* body = nullptr;
    RayHit hit;
};

/// The bodies of the scene in the order they were made, which is the order they are synchronised
/// in, so that the same scene steps the same way on every run. It answers rays with components.
class BodySync {
public:
    BodySync();
    ~BodySync();
    BodySync(const BodySync&) = delete;
    BodySync& operator=(const BodySync&) = delete;

    void Add(Body& body);
    void Remove(const Body& body);
    [[nodiscard]] int Count() const { return static_cast<int>(_bodies.size()); }

    /// Before each step and after the frame's tweens.
    void PushNodes();
    /// After each step.
    void PullNodes();

    /// The nearest body of `layers` within `maxDistance`, passing over those destroyed this frame.
    [[nodiscard]] std::optional<BodyHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) const;

private:
    [[nodiscard]] Body* Owner(const RayHit& hit) const;

    std::vector<Ref<Body>> _bodies;
    /// By the body's slot in the physics world, for rays.
    std::vector<Ref<Body>> _bySlot;
};

}  // namespace zindora
