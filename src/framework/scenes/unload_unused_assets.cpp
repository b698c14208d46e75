/*
 * Answers the unload event by releasing unused templates and then calling the game's own release
 * hook. An immediate request does this on the spot; any other books UnloadNow for the engine's
 * next physics step, with `_pending` true while that booking stands.
 */
#include "framework/scenes/unload_unused_assets.h"

#include "engine/engine.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "framework/bus/dispatcher_mgr.h"

namespace zindora {
namespace {

// Has to match the text SceneMgr emits, or scene switches go unheard.
constexpr std::string_view kUnloadEvent = "Unload_Unused_Assets";

}  // namespace

ZINDORA_COMPONENT(UnloadUnusedAssets);

void UnloadUnusedAssets::Declare(Declaration<UnloadUnusedAssets>& declare) {
    declare.Handler("Unload", &UnloadUnusedAssets::Unload);
}

void UnloadUnusedAssets::Created() {
    DispatcherMgr::OnG(kUnloadEvent, this, &UnloadUnusedAssets::Unload);
}

void UnloadUnusedAssets::Destroyed() {
    DispatcherMgr::OffG(kUnloadEvent, this, &UnloadUnusedAssets::Unload);
    // A booking left behind would call into a destroyed component.
    if (_pending && Engine::Exists())
        Engine::Get().beforePhysicsStep.Remove({this, &UnloadUnusedAssets::UnloadNow});
}

void UnloadUnusedAssets::Unload(bool immediately) {
    if (immediately) {
        UnloadNow();
        return;
    }
    // Several requests before the step share one booking and so one release.
    if (_pending || !Engine::Exists()) return;
    _pending = true;
    Engine::Get().beforePhysicsStep.Add({this, &UnloadUnusedAssets::UnloadNow});
}

void UnloadUnusedAssets::UnloadNow() {
    // Taking the booking back makes it run once, and an immediate call also cancels one still
    // waiting.
    if (_pending && Engine::Exists()) {
        _pending = false;
        Engine::Get().beforePhysicsStep.Remove({this, &UnloadUnusedAssets::UnloadNow});
    }
    if (World::Exists()) World::Get().Templates().ReleaseUnused();
    if (release) release();
}

}  // namespace zindora
