/*
 * Builds the window, the servers and the game, then runs the frame loop until the player leaves.
 * Each pass hands the waiting window events to the engine, advances the game by the device clock,
 * draws when the window can be seen and sleeps until the next frame is due. The loop ends when the
 * window reports a quit or the engine asks for one, and both ways go through `Game::Quit` before
 * the status 0 is returned.
 */
#include "app/windowed_game.h"

#include <chrono>
#include <thread>

#include "app/game.h"
#include "app/service_host.h"
#include "engine/core/assets.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/window.h"
#include "game/play/play_entry.h"

namespace zindora::app {
namespace {

// Integer division gives 16,666 microseconds, so the loop aims a hair above 60 frames a second.
constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};

/// Hands the window's events to the engine; false once the player has closed the game.
bool PumpEvents(Window& window, Game& game) {
    Engine& engine = game.GetEngine();
    PlatformEvent event;
    while (window.Poll(event)) {
        TouchInput& touches = engine.Touches();
        switch (event.kind) {
            case PlatformEventKind::PointerDown: touches.PointerDown(event.finger, event.position); break;
            case PlatformEventKind::PointerMove:
                touches.PointerMove(event.finger, event.position);
                // The wheel scrolls what lies under the mouse, pressed or not.
                if (event.finger == 0) game.Interface().MouseMoved(event.position);
                break;
            case PlatformEventKind::PointerUp: touches.PointerUp(event.finger, event.position); break;
            case PlatformEventKind::Wheel: touches.Wheel(event.wheel.y); break;
            case PlatformEventKind::TextInput: engine.Typing().Type(event.text); break;
            case PlatformEventKind::EditKey: engine.Typing().Press(event.key); break;
            case PlatformEventKind::Background: engine.Background(); break;
            case PlatformEventKind::Foreground: engine.Foreground(); break;
            case PlatformEventKind::FocusGained: engine.Focus(true); break;
            case PlatformEventKind::FocusLost: engine.Focus(false); break;
            // Returns at once, so events still queued behind the quit are not handed on.
            case PlatformEventKind::Quit: return false;
        }
    }
    return true;
}

/// The skin's picture for the desktop's task bar and title bar.
constexpr std::string_view kWindowIcon = "Skin/icon.png";

}  // namespace

int RunWindowedGame(const Options& options) {
    const Vec2 size = options.size.value_or(Vec2{720, 1280});
    WindowOptions windowOptions;
    windowOptions.canvasWidth = static_cast<int>(size.x);
    windowOptions.canvasHeight = static_cast<int>(size.y);
    Window window(windowOptions);

    // Set up before the game, whose request layers read the server settings, and destroyed after
    // it, since locals go in reverse order.
    ServiceHost services({.dataDir = options.dataDir, .settingsFile = options.settingsFile});
    Game::Setup setup;
    setup.engine.dataDir = options.dataDir;
    setup.engine.assetFolders = BuiltInAssetFolders();
    setup.engine.seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    setup.engine.start = ReadDeviceClock();
    setup.width = window.Letterbox().width;
    setup.height = window.Letterbox().height;
    Game game(setup);
    services.ReportStart();
    if (const auto icon = Assets::Get().Read(kWindowIcon)) window.SetIcon(*icon);

    // A desktop has a keyboard at all times; the focused field decides what typing means.
    window.StartTextInput();
    auto nextFrame = std::chrono::steady_clock::now();
    // Without a level option this starts out true and the loop opens nothing.
    bool levelOpened = !options.level.has_value();
    while (!game.GetEngine().QuitRequested() && PumpEvents(window, game)) {
        game.Frame(ReadDeviceClock());
        // Waits until the first frame has run; the flag then keeps later passes from opening the
        // level again.
        if (!levelOpened) {
            levelOpened = true;
            PlayEntry::PlayLevel(*options.level);
        }
        // A hidden window skips only the drawing; the game's frame above still ran.
        if (!window.IsHidden()) {
            game.Resize(window.Letterbox().width, window.Letterbox().height);
            game.Draw();
            game.GetRenderer().Present(window.DrawableWidth(), window.DrawableHeight(), window.Letterbox());
            window.SwapBuffers();
        }
        nextFrame += kFrameTime;
        const auto now = std::chrono::steady_clock::now();
        // A late frame restarts the schedule: if the next frame was due at 20 ms and it is already
        // 50 ms, it becomes 50 ms. Without this, a long stall would be followed by a burst of
        // frames with no sleep.
        if (nextFrame < now) nextFrame = now;
        std::this_thread::sleep_until(nextFrame);
    }
    game.Quit();
    return 0;
}

}  // namespace zindora::app
