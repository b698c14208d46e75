#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/text_input_queue.h"
#include "engine/input/touch_input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"

namespace zindora {

/// What an engine is started with. The window and the test tool differ only in these.
struct EngineSetup {
    /// Saved values, logs and downloads. One engine at a time may use it.
    std::filesystem::path dataDir;
    /// Laid over each other, the first that has a file wins.
    std::vector<std::string> assetFolders;
    std::uint64_t seed = 0;
    DeviceTime start;
    /// The test tool measures time-outs on the engine's clock, so that runs repeat.
    HttpTiming httpTiming = HttpTiming::Wall;
    AudioOutput audio = AudioOutput::Speakers;
};

/// Everything the game runs on, and the order of a frame. The host (the game's window or the test
/// tool) makes one, feeds it the device's time and pointer events, calls `Frame` and then draws.
///
/// A frame: the clock moves; this frame's touches and HTTP replies come in; the physics steps that
/// the game time owes run, each after the components' fixed update; then starts, updates, routines,
/// tweens and the late phase; then whatever was destroyed goes and the saved values reach the disk
/// in one commit. Drawing comes after, so nothing destroyed in a frame is drawn in it.
class Engine : public Object, public Current<Engine> {
public:
    /// Throws `Error` with one line a person can act on: the data folder is in use, unwritable...
    explicit Engine(const EngineSetup& setup);
    /// Quits the world, whose destroyed hooks run before the last commit.
    ~Engine() override;

    void Frame(const DeviceTime& now);

    /// The game leaves the screen. The save commits at once, since the game may never return.
    void Background();
    void Foreground();
    void Focus(bool focused);
    /// Ends the world as a quit does, with every hook and the last commit; `Frame` must not follow.
    void Quit();
    /// The player asks to leave from inside the game (the settings' quit). The world cannot end
    /// under the handler that asks, so the host ends its loop after this frame and quits.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    [[nodiscard]] World& Tree() { return _world; }
    [[nodiscard]] PhysicsWorld& Physics() { return _physics; }
    [[nodiscard]] TouchInput& Touches() { return _touches; }
    [[nodiscard]] TextInputQueue& Typing() { return _typing; }
    [[nodiscard]] HttpClient& Http() { return _http; }
    [[nodiscard]] KeyValueStore& SavedValues() { return _store; }
    [[nodiscard]] Clock& Time() { return _clock; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return _dataDir; }

    /// Between the components' `FixedUpdate` and each physics step: bodies take their nodes' poses.
    Event<> beforePhysicsStep;
    /// After this frame's touches, typing and replies have come in, before any component updates:
    /// where the interface hands out taps.
    Event<> inputPhase;

private:
    void RunFixedSteps();
    void StepPhysics();
    void Commit();

    std::filesystem::path _dataDir;
    DataFolderLock _lock;
    Clock _clock;
    Random _random;
    Assets _assets;
    KeyValueStore _store;
    HttpClient _http;
    Audio _audio;
    GlyphAtlas _glyphs;
    TouchInput _touches;
    TextInputQueue _typing;
    Routines _routines;
    Tweens _tweens;
    PhysicsWorld _physics;
    World _world;
    /// Game time that the physics has not stepped through yet.
    double _unsteppedTime = 0.0;
    bool _quit = false;
    bool _quitRequested = false;
};

}  // namespace zindora
