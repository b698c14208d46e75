#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"
#include "engine/world3d/world3d.h"

namespace zindora::app {

/// The game without its window: the engine, the renderer, the interface and the 3D half, and what
/// is on screen. The game's window and the test tool each own one and differ only in where time,
/// taps and the picture come from and go to. Needs a current OpenGL ES context for its whole life.
class Game : public Object {
public:
    struct Setup {
        EngineSetup engine;
        /// The canvas in pixels; its shape is fixed for the run.
        int width = 720;
        int height = 1280;
        /// The scene template the game opens with: the start-up scene, which opens the rest.
        std::string firstScene = "_SceneTemplates/Startup";
    };

    explicit Game(const Setup& setup);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame of the game, without drawing.
    void Frame(const DeviceTime& now) { _engine.Frame(now); }
    /// Gathers what is on screen into the frame's lists, back to front: a scene's background, the 3D
    /// half, then the rest of the interface, and 3D that stands over the dialogs. Makes no GL call.
    const zindora::Frame& Collect();
    /// Draws what `Collect` gathers into the renderer's picture.
    void Draw();
    /// The window grew or shrank: the picture keeps the canvas's shape and draws sharp at its size.
    void Resize(int width, int height);
    /// Ends the game with every hook and the last save, before anything it owns goes.
    void Quit();

    [[nodiscard]] Engine& GetEngine() { return _engine; }
    [[nodiscard]] Renderer& GetRenderer() { return _renderer; }
    [[nodiscard]] UiSystem& Interface() { return _ui; }
    [[nodiscard]] const Canvas& GetCanvas() const { return _canvas; }

private:
    void HandleInput();
    void LayOut();

    Engine _engine;
    Canvas _canvas;
    Renderer _renderer;
    RendererTextures _textures;
    UiSystem _ui;
    World3D _world3d;
    zindora::Frame _frame;
};

/// The asset folders of this build: what the asset builder made, then the sources.
[[nodiscard]] std::vector<std::string> BuiltInAssetFolders();

}  // namespace zindora::app
