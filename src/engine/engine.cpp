/*
 * Owns the engine's services and runs them in a fixed order each frame, between the hooks of the
 * world. Physics and fixed-step routines follow the game time that has built up, not the number of
 * frames. Saving listens to the world's commit event and is also called directly on going to the
 * background and on quitting.
 */
#include "engine/engine.h"

#include "engine/core/error.h"

namespace zindora {
namespace {

// Returns its argument, so that the initializer list can make the folder just before the lock
// needs it. A folder that exists already is no error.
const std::filesystem::path& MadeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Error("cannot make the data folder {}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace

// Members are built in the order of their declaration, so the folder is locked before the store
// gets its file's path.
Engine::Engine(const EngineSetup& setup)
    : _dataDir(setup.dataDir),
      _lock(MadeFolder(setup.dataDir)),
      _clock(setup.start),
      _random(setup.seed),
      _assets(setup.assetFolders),
      _store(setup.dataDir / "saved.db"),
      _http(setup.httpTiming),
      _audio(setup.audio) {
    _world.commit.Add({this, &Engine::Commit});
    // First among the step's listeners, so that whoever listens later sees the bodies moved.
    _world.afterFixedStep.Add({this, &Engine::StepPhysics});
}

Engine::~Engine() {
    Quit();
}

void Engine::Frame(const DeviceTime& now) {
    _clock.Advance(now);
    _touches.BeginFrame();
    {
        World::HookScope scope(_world);
        _http.Update();
        inputPhase();
    }
    _world.RunStarts();
    RunFixedSteps();
    _world.RunUpdates();
    {
        World::HookScope scope(_world);
        _routines.OnFrame();
        _tweens.Update(_clock.Delta(), _clock.UnscaledDelta());
    }
    _world.RunLatePhase();
    _world.EndFrame();
}

void Engine::RunFixedSteps() {
    _unsteppedTime += _clock.Delta();
    // With two and a half steps owed, two run and the half waits for a later frame.
    while (_unsteppedTime >= Clock::kFixedStep) {
        _unsteppedTime -= Clock::kFixedStep;
        _world.RunFixedUpdates(1);
        World::HookScope scope(_world);
        _routines.OnFixedStep();
    }
}

void Engine::StepPhysics() {
    beforePhysicsStep();
    _physics.Step();
}

void Engine::Background() {
    _world.SendBackground();
    // The hooks come first, so that this commit takes in what they saved.
    Commit();
}

void Engine::Foreground() {
    _world.SendForeground();
}

void Engine::Focus(bool focused) {
    _world.SendFocus(focused);
}

void Engine::Quit() {
    if (_quit) return;
    // Set before the hooks run, so that a second call, from a hook or from the destructor, does
    // nothing.
    _quit = true;
    _world.Quit();
    Commit();
}

void Engine::Commit() {
    Guarded("saving", [&] { _store.Commit(); });
}

}  // namespace zindora
