/*
 * Opens the SDL window with its GL context and turns SDL's events into engine events, handed out
 * one at a time. Poll asks SDL for more only when the pending list is used up; Translate and its
 * helpers append to that list through Push. Mouse and touch positions share one conversion, from
 * window points through drawable and canvas pixels to interface units. The background flag, the
 * mouse button and the touch slots carry over from one event to the next.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/no_display.h"

namespace zindora {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {

/// Leaves room for the title bar and the task bar.
constexpr float kScreenShare = 0.9f;

// SDL reads these while it makes the window and the context, so they are set after the video
// subsystem starts and before SDL_CreateWindow.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own multisampled picture; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

/// The window's size in points: the canvas's shape as large as the usable screen allows.
std::pair<int, int> FittedSize(const Canvas& canvas) {
    SDL_Rect usable{0, 0, canvas.PixelWidth(), canvas.PixelHeight()};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {canvas.PixelWidth(), canvas.PixelHeight()};
    // The tighter axis decides. A 720 x 1280 canvas on a usable area of 1920 x 1055 gives
    // min(2.667, 0.824) * 0.9 = 0.742, so the window is 534 x 949 points.
    const float fit = std::min(static_cast<float>(usable.w) / static_cast<float>(canvas.PixelWidth()),
                               static_cast<float>(usable.h) / static_cast<float>(canvas.PixelHeight())) *
                      kScreenShare;
    return {std::max(1, static_cast<int>(static_cast<float>(canvas.PixelWidth()) * fit)),
            std::max(1, static_cast<int>(static_cast<float>(canvas.PixelHeight()) * fit))};
}

// For a key not listed the result is None and Translate pushes nothing; typed characters arrive as
// SDL_TEXTINPUT instead.
EditKey EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        default: return EditKey::None;
    }
}

constexpr const char* kNoScreen = "no display: set DISPLAY or WAYLAND_DISPLAY to the screen to play on";

}  // namespace

// The destructor does not run when the constructor throws, so each failure after SDL_InitSubSystem
// undoes the earlier steps by hand.
Window::Window(const WindowOptions& options)
    : _handles(std::make_unique<Handles>()), _canvas(options.canvasWidth, options.canvasHeight) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // These two hints stop SDL from copying touches into mouse events and the reverse, which would
    // turn one press into two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With no screen SDL falls back to drivers that draw nowhere; a game nobody can see is no game.
    const bool chosenDriver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // A driver named in SDL_VIDEODRIVER skips this test and the one after the start, so a
    // deliberate choice of "offscreen" is respected.
    if (!chosenDriver && SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        throw NoDisplay(kNoScreen);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw NoDisplay("no display: {}", SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The variables may be set while no screen answers, so the driver SDL settled on is tested
    // too.
    if (!chosenDriver && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay(kNoScreen);
    }
    SetContextAttributes();
    const auto [width, height] = FittedSize(_canvas);
    _handles->window =
        SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_handles->window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay("no display: the window cannot open: {}", SDL_GetError());
    }
    _handles->context = SDL_GL_CreateContext(_handles->window);
    if (_handles->context == nullptr) {
        // Copied before the clean-up, whose SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(_handles->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay("no display: no OpenGL ES 3.0 context: {}", why);
    }
    SDL_GL_SetSwapInterval(1);
    // On a desktop SDL may start with text input switched on; ending it here keeps typed text out
    // until StartTextInput.
    SDL_StopTextInput();
    _pending.reserve(16);
}

Window::~Window() {
    // The reverse of the order of making: the context goes while its window still stands.
    SDL_GL_DeleteContext(_handles->context);
    SDL_DestroyWindow(_handles->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// One SDL event may yield no engine event, one, or two, as SDL_QUIT does with Background and Quit.
// The loop therefore runs until something is pending or SDL has nothing left.
bool Window::Poll(PlatformEvent& event) {
    while (_nextPending == _pending.size()) {
        _pending.clear();
        _nextPending = 0;
        SDL_Event sdl;
        if (SDL_PollEvent(&sdl) == 0) return false;
        Translate(&sdl);
    }
    // The moved-from entry stays in the list, behind the index, until the next clear.
    event = std::move(_pending[_nextPending++]);
    return true;
}

// Wheel, text and key keep their defaults here; Translate fills them through _pending.back()
// straight after the push.
void Window::Push(PlatformEventKind kind, int finger, Vec2 position) {
    PlatformEvent& event = _pending.emplace_back();
    event.kind = kind;
    event.finger = finger;
    event.position = position;
}

// Leaving can be reported more than once, for example as a close event and then SDL_QUIT. The flag
// lets only the first report push Background.
void Window::EnterBackground() {
    if (_inBackground) return;
    _inBackground = true;
    Push(PlatformEventKind::Background);
}

// The SHOWN event of a newly opened window pushes nothing, because no Background came before it.
void Window::EnterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    Push(PlatformEventKind::Foreground);
}

void Window::Translate(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_QUIT:
            EnterBackground();
            Push(PlatformEventKind::Quit);
            break;
        case SDL_APP_WILLENTERBACKGROUND: EnterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: EnterForeground(); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: TranslateMouse(sdlEvent); break;
        case SDL_MOUSEWHEEL: {
            // With "natural" scrolling SDL reports the steps with opposite signs; the factor turns
            // them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Push(PlatformEventKind::Wheel);
            _pending.back().wheel = Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateTouch(sdlEvent); break;
        case SDL_TEXTINPUT:
            Push(PlatformEventKind::TextInput);
            _pending.back().text = e.text.text;
            break;
        case SDL_KEYDOWN:
            if (const EditKey key = EditKeyOf(e.key.keysym.sym); key != EditKey::None) {
                Push(PlatformEventKind::EditKey);
                _pending.back().key = key;
            }
            break;
        default: break;
    }
}

void Window::TranslateWindowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_CLOSE: EnterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: EnterForeground(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Push(PlatformEventKind::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Push(PlatformEventKind::FocusLost); break;
        // A resize needs no event: the letterbox and the scale are worked out from the current
        // size on each call.
        default: break;
    }
}

void Window::TranslateMouse(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Touches arrive on their own; SDL's copies of them as mouse events are dropped.
    if (e.type == SDL_MOUSEMOTION) {
        // A mouse that moves with no button held is ignored, since a finger cannot hover either.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
        Push(PlatformEventKind::PointerMove, 0,
             WindowPointToUi(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
    Push(_mouseDown ? PlatformEventKind::PointerDown : PlatformEventKind::PointerUp, 0,
         WindowPointToUi(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
}

void Window::TranslateTouch(const void* sdlEvent) {
    const SDL_TouchFingerEvent& touch = static_cast<const SDL_Event*>(sdlEvent)->tfinger;
    const int finger = FingerFor(touch.fingerId, touch.type == SDL_FINGERDOWN);
    // 0 means no slot: a move or release of a touch that never got one, or an eleventh touch while
    // ten are down.
    if (finger == 0) return;
    int width = 0;
    int height = 0;
    // SDL gives touch positions as fractions of the window: 0.25 across a window 400 points wide
    // is x = 100.
    SDL_GetWindowSize(_handles->window, &width, &height);
    const Vec2 at =
        WindowPointToUi(touch.x * static_cast<float>(width), touch.y * static_cast<float>(height));
    const PlatformEventKind kind = touch.type == SDL_FINGERDOWN ? PlatformEventKind::PointerDown
                                   : touch.type == SDL_FINGERUP ? PlatformEventKind::PointerUp
                                                                : PlatformEventKind::PointerMove;
    Push(kind, finger, at);
    // Freed only after the push, so the release carries the same number as the press.
    if (kind == PlatformEventKind::PointerUp) _touches[static_cast<size_t>(finger)] = 0;
}

// A known touch keeps its slot; only a starting one may take the lowest free slot. With fingers 1
// and 2 down, lifting 1 leaves the other as 2, and the next touch becomes 1.
int Window::FingerFor(std::int64_t touch, bool starting) {
    // SDL's ids may be 0, so ours store the id plus one.
    const std::int64_t key = touch + 1;
    for (size_t slot = 1; slot < _touches.size(); ++slot) {
        if (_touches[slot] == key) return static_cast<int>(slot);
    }
    if (!starting) return 0;
    for (size_t slot = 1; slot < _touches.size(); ++slot) {
        if (_touches[slot] == 0) {
            _touches[slot] = key;
            return static_cast<int>(slot);
        }
    }
    return 0;
}

// Points and drawable pixels differ on a dense screen. With a window of 360 x 640 points and both
// drawable and canvas at 720 x 1280, the scale is 2: point (90, 160) becomes pixel (180, 320),
// then unit (-180, 320).
Vec2 Window::WindowPointToUi(float x, float y) const {
    int points = 0;
    int pointsHeight = 0;
    SDL_GetWindowSize(_handles->window, &points, &pointsHeight);
    const float scale = points > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(points) : 1.0f;
    const Vec2 pixel = _canvas.DrawableToPixel(Vec2(x, y) * scale, Letterbox());
    return _canvas.PixelToUi(pixel);
}

PixelRect Window::Letterbox() const {
    return _canvas.Letterbox(DrawableWidth(), DrawableHeight());
}

int Window::DrawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_handles->window, &width, nullptr);
    // Never 0, so a caller may divide by it.
    return std::max(width, 1);
}

int Window::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_handles->window, nullptr, &height);
    return std::max(height, 1);
}

bool Window::IsHidden() const {
    // The flag also covers a window asked to close, which SDL's own flags do not show as hidden.
    return _inBackground ||
           (SDL_GetWindowFlags(_handles->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_handles->window);
}
void Window::SetIcon(std::string_view pictureBytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(pictureBytes.data(), static_cast<int>(pictureBytes.size()));
    // The 1 has SDL_image close the stream, on failure too.
    SDL_Surface* icon = IMG_Load_RW(stream, 1);
    if (icon == nullptr) {
        Log::Warning("the window's icon cannot be read: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(_handles->window, icon);
    // SDL_SetWindowIcon keeps a copy of its own, so the surface can go at once.
    SDL_FreeSurface(icon);
}

void Window::StartTextInput() {
    SDL_StartTextInput();
}
void Window::StopTextInput() {
    SDL_StopTextInput();
}

DeviceFacts Window::Device() const {
    DeviceFacts facts;
    const Vec2 half = _canvas.UiSize() * 0.5f;
    // A desktop window has no notch: the whole canvas is safe.
    facts.safeArea = Rect{-half, half};
    int points = 0;
    SDL_GetWindowSize(_handles->window, &points, nullptr);
    facts.pixelScale = points > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(points) : 1.0f;
    // The list is ordered by preference and only its first entry is used; without one, the
    // language keeps its default. It is a single allocation, so one SDL_free releases it all.
    if (SDL_Locale* locales = SDL_GetPreferredLocales(); locales != nullptr) {
        if (locales[0].language != nullptr) {
            facts.language =
                LanguageName(locales[0].language, locales[0].country != nullptr ? locales[0].country : "");
        }
        SDL_free(locales);
    }
    return facts;
}

}  // namespace zindora
