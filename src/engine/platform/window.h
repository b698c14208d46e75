#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/device_facts.h"
#include "engine/platform/platform_event.h"
#include "engine/render/canvas.h"

namespace zindora {

struct WindowOptions {
    /// The canvas's shape, fixed for the run; its size is what screenshots have.
    int canvasWidth = 720;
    int canvasHeight = 1280;
    const char* title = "Zindora 3D";
};

/// The game's portrait window with its OpenGL ES 3.0 context. It opens as large as the screen
/// allows with the canvas's shape; when the player resizes it, the canvas keeps its shape, drawn
/// sharp at the new size and letterboxed. SDL's events come out as engine events.
class Window {
public:
    /// Throws `NoDisplay` when there is no screen to open on, `Error` for anything else.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The next event, or false once none is waiting. Closing the window yields `Background`
    /// before `Quit`, and so does minimising before it hides.
    bool Poll(PlatformEvent& event);

    [[nodiscard]] const Canvas& CanvasShape() const { return _canvas; }
    /// Where the canvas is drawn in the drawable, in drawable pixels.
    [[nodiscard]] PixelRect Letterbox() const;
    [[nodiscard]] int DrawableWidth() const;
    [[nodiscard]] int DrawableHeight() const;
    /// True while minimised: the caller draws nothing then.
    [[nodiscard]] bool IsHidden() const;

    void SwapBuffers();
    /// The icon the desktop shows for the window, from a picture file's bytes (PNG). A picture that
    /// cannot be read leaves the desktop's own icon, after a warning: the game runs without one.
    void SetIcon(std::string_view pictureBytes);
    /// Typing shows the system's text input; tapping elsewhere ends it.
    void StartTextInput();
    void StopTextInput();

    [[nodiscard]] DeviceFacts Device() const;

private:
    struct Handles;

    void Translate(const void* sdlEvent);
    void TranslateWindowEvent(std::uint8_t event);
    void TranslateMouse(const void* sdlEvent);
    void TranslateTouch(const void* sdlEvent);
    void EnterForeground();
    void Push(PlatformEventKind kind, int finger = 0, Vec2 position = {});
    void EnterBackground();
    [[nodiscard]] Vec2 WindowPointToUi(float x, float y) const;
    [[nodiscard]] int FingerFor(std::int64_t touch, bool starting);

    std::unique_ptr<Handles> _handles;
    Canvas _canvas;
    std::vector<PlatformEvent> _pending;
    size_t _nextPending = 0;
    bool _inBackground = false;
    bool _mouseDown = false;
    /// SDL's finger ids by our finger number, 0 for a free slot; slot 0 stands for the mouse.
    std::array<std::int64_t, 11> _touches{};
};

}  // namespace zindora
