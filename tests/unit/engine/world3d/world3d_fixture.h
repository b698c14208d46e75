#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/primitives.h"
#include "engine/world3d/body.h"
#include "engine/world3d/mesh_view.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "unit/scratch_folder.h"

namespace zindora::testing {

/// An engine on a made-up clock with the 3D half on a 720 x 1280 canvas, a camera high over the
/// origin, and two models: a ball of radius 0.5 and a unit box. Uploads only count.
class World3DTest : public ::testing::Test {
protected:
    World3DTest()
        : engine(Setup(_folder)), world3d(engine.Physics(), engine.Tree(), engine.beforePhysicsStep) {
        world3d.Resources().Attach([this](const MeshData&) { return ++uploads; },
                                   [this](std::string_view) { return ++uploads; });
        world3d.Resources().AddMesh("Test/ball", primitives::Ellipsoid(Vec3(0.5f), {}, 12, 8));
        world3d.Resources().AddMesh("Test/box", primitives::RoundedBox(Vec3(1.0f), 0.05f, {}));
        scene = &engine.Tree().Root().AddChild("Scene");
        Node& eye = scene->AddChild("MainCamera");
        eye.SetLocalPosition({0.0f, 20.0f, 0.0f});
        camera = &eye.AddComponent<WorldCamera>();
    }
    ~World3DTest() override { engine.Quit(); }

    static EngineSetup Setup(const std::filesystem::path& folder) {
        EngineSetup setup;
        setup.dataDir = folder / "data";
        setup.assetFolders = {(folder / "assets").string()};
        setup.audio = AudioOutput::Silent;
        setup.seed = 7;
        return setup;
    }

    /// One frame of `seconds` on the engine's clock.
    void Advance(double seconds = 1.0 / 60.0) {
        _now += seconds;
        DeviceTime time;
        time.uptime = _now;
        engine.Frame(time);
    }

    /// A piece on the given layer with a model and a body of that model's hull.
    Node& Piece(const std::string& name, Vec3 at, int layer = 0, const std::string& model = "Test/ball") {
        Node& node = scene->AddChild(name);
        node.SetLayer(layer);
        node.SetLocalPosition(at);
        node.AddComponent<MeshView>().SetMesh(model);
        node.AddComponent<Body>();
        return node;
    }

    /// The name of the node whose body a tap at this interface point finds, or "" for none.
    std::string Tapped(Vec2 ui, LayerMask mask = kAllLayers) const {
        const auto hit = world3d.CastRay(camera->UiRay(ui), 100.0f, mask);
        return hit && hit->body != nullptr ? hit->body->GetNode().Name() : "";
    }

    test::ScratchFolder _scratch{"world3d"};
    const std::filesystem::path& _folder = _scratch.Path();
    Engine engine;
    World3D world3d;
    Node* scene = nullptr;
    WorldCamera* camera = nullptr;
    MeshId uploads = 0;

private:
    double _now = 0.0;
};

}  // namespace zindora::testing
