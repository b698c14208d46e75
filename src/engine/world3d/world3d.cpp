#include "engine/world3d/world3d.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace zindora {

World3D::World3D(PhysicsWorld& physics, World& tree, Event<>& beforePhysicsStep, const Canvas& canvas)
    : _physics(physics), _canvas(canvas) {
    beforePhysicsStep.Add({this, &World3D::PushBodies});
    tree.afterFixedStep.Add({this, &World3D::PullBodies});
    tree.latePhase.Add({this, &World3D::PushBodies});
}

World3D::~World3D() = default;

void World3D::PushBodies() {
    _bodies.PushNodes();
}

void World3D::PullBodies() {
    // The tree raises its fixed-step event after the components' fixed update as well; only a step
    // that has run has poses to give.
    if (_physics.StepCount() == _pulledStep) return;
    _pulledStep = _physics.StepCount();
    _bodies.PullNodes();
}

}  // namespace zindora
