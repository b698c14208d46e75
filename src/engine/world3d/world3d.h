#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/current.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/canvas.h"
#include "engine/world3d/body_sync.h"
#include "engine/world3d/draw_collection.h"
#include "engine/world3d/world_resources.h"

namespace zindora {

class Frame;
class PhysicsWorld;
class World;

/// The 3D half of the scene tree: what its cameras, views and bodies share. The host makes one right
/// after the `Engine`, calls `Engine::Quit` before dropping it, so that the bodies leave the physics
/// world with their nodes, and drops it before the engine. The components reach it through `Get()`:
///
///     World3D world3d(engine.Physics(), engine.Tree(), engine.beforePhysicsStep, canvas);
///
/// It keeps the bodies and their nodes together through the engine's frame: before each physics
/// step (`Engine::beforePhysicsStep`) and once the frame's tweens have run (`World::latePhase`) the
/// nodes that bodies follow hand their poses over; after each step (`World::afterFixedStep`) the
/// moving bodies write theirs back. After `Engine::Frame` the host draws:
///
///     world3d.Collect();
///     frame.Clear();
///     frame.AddUi(background, camera);
///     world3d.AddTo(frame, CameraStage::Board);
///     frame.AddUi(hud, camera);  frame.AddUi(dialogs, camera);
///     world3d.AddTo(frame, CameraStage::OverDialogs);
///     renderer.Draw(frame);
class World3D : public Object, public Current<World3D> {
public:
    World3D(PhysicsWorld& physics, World& tree, Event<>& beforePhysicsStep,
            const Canvas& canvas = Canvas(720, 1280));
    ~World3D() override;

    /// The canvas that cameras fit and that taps are measured on.
    [[nodiscard]] const Canvas& Screen() const { return _canvas; }
    void SetScreen(const Canvas& canvas) { _canvas = canvas; }

    [[nodiscard]] PhysicsWorld& Physics() const { return _physics; }
    [[nodiscard]] WorldResources& Resources() { return _resources; }
    [[nodiscard]] DrawCollection& Draw() { return _draw; }
    [[nodiscard]] const DrawCollection& Draw() const { return _draw; }
    [[nodiscard]] BodySync& Bodies() { return _bodies; }

    /// The body a ray meets first among `layers`: the game's taps use 5120 (board and tray) and
    /// 16384 (a guided piece).
    [[nodiscard]] std::optional<BodyHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) const {
        return _bodies.CastRay(ray, maxDistance, layers);
    }

    void Collect() { _draw.Collect(); }
    void AddTo(Frame& frame, CameraStage stage) const { _draw.AddTo(frame, stage); }

private:
    void PushBodies();
    void PullBodies();

    PhysicsWorld& _physics;
    std::int64_t _pulledStep = 0;
    Canvas _canvas;
    WorldResources _resources;
    DrawCollection _draw;
    BodySync _bodies;
};

}  // namespace zindora
