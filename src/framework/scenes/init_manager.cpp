/*
 * Sets the game up when the start-up component is created, opens the first scene when it starts
 * and undoes the set-up when it is destroyed. Created hands the component's roots and camera to
 * SceneMgr, whose static state every later scene load reads. Version messages and the moves to
 * background and foreground are passed on through two static hooks, and an empty hook means that
 * nothing happens.
 */
#include "framework/scenes/init_manager.h"

#include <array>
#include <locale>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/world3d/world_camera.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora {
namespace {

constexpr std::string_view kMainCanvas = "Main Canvas";
constexpr std::string_view kUpdateVersionData = "UpdateVersionData";

// Searches depth first, the node itself before its children, so the first match in child order
// wins; null when the whole subtree has none.
Node* FindByName(Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node* found = FindByName(node.Child(index), name)) return found;
    }
    return nullptr;
}

}  // namespace

ZINDORA_COMPONENT(InitManager);

void InitManager::Declare(Declaration<InitManager>& declare) {
    declare.Field("tfMainRoot", &InitManager::tfMainRoot);
    declare.Field("tfTopRoot", &InitManager::tfTopRoot);
    declare.Field("tfSuperRoot", &InitManager::tfSuperRoot);
    declare.Field("tfMainRoot3D", &InitManager::tfMainRoot3D);
    declare.Field("tfTopRoot3D", &InitManager::tfTopRoot3D);
    declare.Field("mainCamera", &InitManager::mainCamera);
    declare.Field("sLoadScene", &InitManager::sLoadScene);
}

void InitManager::Created() {
    // Numbers and dates are written the same everywhere, whatever the device's language.
    std::locale::global(std::locale::classic());
    // The engine's lines still reach the log file; only the console goes quiet. Touches are many,
    // frames come 60 a second and the tweens' room starts at 500 and 50 by the engine's own settings.
    Log::SetConsoleEnabled(false);
    // The log comes up before anything here that writes to it, such as the scene switch that Start
    // sets off.
    Logs::Init();
    SceneMgr::tfMainRoot = tfMainRoot;
    SceneMgr::tfTopRoot = tfTopRoot;
    SceneMgr::tfSuperRoot = tfSuperRoot;
    SceneMgr::tfMainRoot3D = tfMainRoot3D;
    SceneMgr::tfTopRoot3D = tfTopRoot3D;
    SceneMgr::mainCamera = mainCamera;
    // The camera must be handed over by now, since SetBasicValues measures the screen on it. With
    // no such canvas, SceneMgr keeps the size it already has.
    if (Node* canvas = FindByName(World::Get().Root(), kMainCanvas)) SceneMgr::SetBasicValues(*canvas);
    DispatcherMgr::OnG(kUpdateVersionData, this, &InitManager::UpdateVersionData);
}

void InitManager::Start() {
    // The load needs the main root that Created handed over; without it SceneMgr throws.
    if (!sLoadScene.empty()) SceneMgr::LoadScene(sLoadScene);
}

void InitManager::Destroyed() {
    // The handler goes first, so that no version message reaches this component after the log has
    // ended.
    DispatcherMgr::OffG(kUpdateVersionData, this, &InitManager::UpdateVersionData);
    SceneMgr::Reset();
    Logs::Destroy();
    Log::SetConsoleEnabled(true);
}

bool InitManager::IsConstantsFile(std::string_view file) {
    constexpr std::array<std::string_view, 4> kForms{"Json/cf_const", "Json2/cf_const", "Json/cf_const.json",
                                                     "Json2/cf_const.json"};
    // The whole key has to match: "Json2/cf_const.json" passes, "Json/cf_const2" does not.
    for (const std::string_view form : kForms) {
        if (file == form) return true;
    }
    return false;
}

void InitManager::UpdateVersionData(std::string_view file) {
    if (IsConstantsFile(file) && reloadConstants) reloadConstants();
}

void InitManager::Background() {
    if (unfocusBackPlay) unfocusBackPlay(true);
}

void InitManager::Foreground() {
    if (unfocusBackPlay) unfocusBackPlay(false);
}

}  // namespace zindora
