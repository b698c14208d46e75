#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace zindora::app {

/// The game without its window: the engine, the renderer and what is on screen. The game's window
/// and the test tool each own one and differ only in where time, taps and the picture come from
/// and go to. Needs a current OpenGL ES context for its whole life.
class Game {
public:
    struct Setup {
        EngineSetup engine;
        /// The canvas in pixels; its shape is fixed for the run.
        int width = 720;
        int height = 1280;
    };

    explicit Game(const Setup& setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame of the game, without drawing.
    void Frame(const DeviceTime& now) { _engine.Frame(now); }
    /// Draws what is on screen into the renderer's picture.
    void Draw();
    /// The window grew or shrank: the picture keeps the canvas's shape and draws sharp at its size.
    void Resize(int width, int height);

    [[nodiscard]] Engine& GetEngine() { return _engine; }
    [[nodiscard]] Renderer& GetRenderer() { return _renderer; }
    [[nodiscard]] const Canvas& GetCanvas() const { return _canvas; }

private:
    Engine _engine;
    Canvas _canvas;
    Renderer _renderer;
    zindora::Frame _frame;
};

/// The asset folders of this build: what the asset builder made, then the sources.
[[nodiscard]] std::vector<std::string> BuiltInAssetFolders();

}  // namespace zindora::app
