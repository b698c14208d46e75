/*
 * Swaps scene templates under the main root, records the dialogs opened over them and runs one
 * waiting overlay, all in static state. A switch goes through SwitchScene, which loads the new
 * scene beside the old one, and ends in FinishSwitch, either at once or after the fade. Until then
 * sCurSceneName already names the new scene while objCurScene still points at the old one. The
 * main root has to be set before the first load, and the camera before the screen is measured.
 */
#include "framework/scenes/scene_mgr.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"

namespace zindora {
namespace {

constexpr std::string_view kScenePrefix = "_SceneTemplates/";
constexpr std::string_view kWaitingTemplate = "Template/WaitingDialog";
constexpr std::string_view kUnloadEvent = "Unload_Unused_Assets";
/// How long the old scene takes to fade out over the new one.
constexpr float kFadeSeconds = 0.2f;

std::string ScenePath(std::string_view name) {
    return std::string(kScenePrefix) + std::string(name);
}

Node& MainRoot() {
    if (Node* root = SceneMgr::tfMainRoot.Get()) return *root;
    throw Error("the scenes have no main root: the start-up scene has not run");
}

}  // namespace

Node* SceneMgr::LoadScene(std::string_view name, std::string_view alias, Callback<> callback) {
    DestroyScene3D();
    return SwitchScene(name, alias, std::move(callback), Switch::Fade);
}

Node* SceneMgr::DirectLoadScene(std::string_view name) {
    DestroyScene3D();
    return SwitchScene(name, {}, nullptr, Switch::Direct);
}

void SceneMgr::LoadScene3D(std::string_view name, std::string_view alias, Callback<> callback) {
    // The 2D switch comes first here, so the old 3D half still stands while the new 2D scene loads
    // and goes just before its replacement is made.
    SwitchScene(name, alias, std::move(callback), Switch::Fade);
    DestroyScene3D();
    Node* root = tfMainRoot3D.Get();
    if (root == nullptr) return;
    // For "GameScene" the path is "_SceneTemplates/GameScene3D".
    Node* half = LoadMgr::LoadRes(ScenePath(std::string(name) + "3D"), *root);
    objCurScene3D = half;
}

void SceneMgr::DestroyScene3D() {
    if (Node* half = objCurScene3D.Get()) half->Destroy();
    objCurScene3D = nullptr;
}

Node* SceneMgr::SwitchScene(std::string_view name, std::string_view alias, Callback<> callback, Switch kind) {
    Logs::Common().Info("LoadScene:{0} as {1}", name, alias.empty() ? name : alias);
    // Only the list is emptied; the dialogs themselves are not destroyed here.
    _showingDialogs.clear();
    sCurSceneName = name;
    sEnterIn = alias.empty() ? name : alias;
    // Cleared before the load, so that what the new scene registers while it loads is not swept
    // away with the old scene's handlers.
    DispatcherMgr::Clear();
    _callbackComplete = std::move(callback);
    Node& root = MainRoot();
    Node* next = LoadMgr::LoadRes(ScenePath(name), root);
    if (next == nullptr) return nullptr;
    // As the first sibling it is drawn before the old scene and so lies behind it.
    next->SetAsFirstSibling();
    if (kind == Switch::Fade) {
        SwitchEff_Fade(*next);
        return next;
    }
    next->GetOrAddComponent<Group>();
    FinishSwitch(objCurScene, Ref<Node>(next));
    return next;
}

void SceneMgr::SwitchEff_Fade(Node& next) {
    // A copy, because the fade ends in a later frame and must still destroy the scene that was
    // current when it began.
    const Ref<Node> old = objCurScene;
    Group* oldGroup = old ? old->GetComponent<Group>() : nullptr;
    if (oldGroup != nullptr) {
        oldGroup->SetInteractable(false);
        oldGroup->SetBlocksTaps(false);
    }
    // The new scene stays without input until FinishSwitch turns it on, so a tap during the fade
    // cannot act on it.
    next.GetOrAddComponent<Group>().SetInteractable(false);
    Sequence fade = Tweens::Get().NewSequence({});
    if (oldGroup != nullptr) fade.Append(UiTweens::Fade(*oldGroup, *oldGroup, 0.0f, kFadeSeconds));
    fade.OnComplete(Unowned([old, next = Ref<Node>(next)] { FinishSwitch(old, next); }));
}

void SceneMgr::FinishSwitch(const Ref<Node>& old, const Ref<Node>& next) {
    // The old scene is dealt with before objCurScene is assigned, because on the direct path `old`
    // is a reference to objCurScene itself. The very first switch has no old scene and raises no
    // unload event; the false asks for a deferred release instead of one in the middle of the
    // switch.
    if (Node* leaving = old.Get()) {
        leaving->Destroy();
        DispatcherMgr::Emit(kUnloadEvent, false);
    }
    objCurScene = next;
    if (next) next->GetOrAddComponent<Group>().SetInteractable(true);
    // Taken out first: the callback may start the next switch, which sets a callback of its own.
    const Callback<> complete = std::exchange(_callbackComplete, nullptr);
    complete();
}

Node& SceneMgr::AddNodeObject(std::string_view path, Node* parent) {
    Node& under = parent != nullptr ? *parent : MainRoot();
    Node* copy = LoadMgr::LoadRes(path, under);
    if (copy == nullptr) throw Error("there is no dialog template {}", path);
    _showingDialogs.emplace_back(copy);
    return *copy;
}

void SceneMgr::ThrowNoComponent(std::string_view path, const std::type_info& type) {
    throw Error("the template {} has no {} on its root", path, TypeName(type));
}

void SceneMgr::RemoveDialog(const Node& dialog) {
    std::erase_if(_showingDialogs, [&](const Ref<Node>& shown) { return shown.Get() == &dialog; });
}

// Drops dead entries on each call, then returns a view of the list itself. The span holds only
// until the list next changes, so a loop over it must not open or remove dialogs.
std::span<const Ref<Node>> SceneMgr::ShowingDialogs() {
    std::erase_if(_showingDialogs, [](const Ref<Node>& shown) {
        const Node* node = shown.Get();
        return node == nullptr || node->IsMarkedForDestruction();
    });
    return _showingDialogs;
}

bool SceneMgr::IsDialogShowingBelowSuper() {
    const Node* super = tfSuperRoot.Get();
    return std::ranges::any_of(ShowingDialogs(), [super](const Ref<Node>& shown) {
        // Climbs from the dialog through its parents; meeting the super root means it does not
        // count. When the super root is null no climb can meet it, so any open dialog counts.
        for (const Node* node = shown.Get(); node != nullptr; node = node->Parent()) {
            if (node == super) return false;
        }
        return true;
    });
}

Routine SceneMgr::UntilNoDialogBelowSuper(float quiet) {
    // With `quiet` 0.5 and frames of 0.25 seconds, two free frames in a row end the wait, and a
    // dialog seen in the second one sets the count back to 0. A `quiet` of 0 or less ends at once,
    // without waiting a frame.
    for (float free = 0.0f; free < quiet;) {
        co_await NextFrame();
        free = IsDialogShowingBelowSuper() ? 0.0f : free + Clock::Get().UnscaledDelta();
    }
}

IWaitingOverlay* SceneMgr::pWaiting() {
    Component* component = _waiting.Get();
    // An overlay already marked for destruction counts as gone, so OpenWaiting makes a new one
    // instead of restarting it.
    if (component == nullptr || component->IsMarkedForDestruction()) return nullptr;
    return dynamic_cast<IWaitingOverlay*>(component);
}

IWaitingOverlay* SceneMgr::OpenWaiting(float destroyAfter, float showAfter, Callback<> callback,
                                       Callback<> storeReady) {
    IWaitingOverlay* overlay = pWaiting();
    if (overlay == nullptr) {
        Node* parent = tfTopRoot.Get();
        Node* copy = LoadMgr::LoadRes(kWaitingTemplate, parent != nullptr ? *parent : MainRoot());
        if (copy == nullptr) throw Error("there is no template {}", kWaitingTemplate);
        // IWaitingOverlay is not itself a component, so it is found by casting each component on
        // the root in turn. The component is what `_waiting` keeps, and pWaiting casts it back.
        for (int index = 0; index < copy->ComponentCount() && overlay == nullptr; ++index) {
            overlay = dynamic_cast<IWaitingOverlay*>(&copy->ComponentAt(index));
            if (overlay != nullptr) _waiting = &copy->ComponentAt(index);
        }
        if (overlay == nullptr) throw Error("{} has no waiting overlay on its root", kWaitingTemplate);
    }
    // Asking again while an overlay is up replaces the earlier caller's callback, which is dropped
    // without running.
    _waitingCallback = std::move(callback);
    const Callback<> closing = Unowned([from = _waiting] { WaitingClosed(from); });
    if (!storeReady) {
        overlay->Show(destroyAfter, showAfter, closing, true);
        return overlay;
    }
    // ShowIAPLoading runs the action stored before it, so this has to come first.
    overlay->SetOnIAPLoadingSuc(std::move(storeReady));
    overlay->ShowIAPLoading(destroyAfter, showAfter, closing, true);
    return overlay;
}

void SceneMgr::WaitingClosed(const Ref<Component>& overlay) {
    // An overlay that is no longer the one kept has no say over the one that is.
    if (!(_waiting == overlay)) return;
    // Both fields are emptied before the callback runs, because it may open the next overlay,
    // whose reference and callback would otherwise be wiped.
    _waiting = nullptr;
    const Callback<> callback = std::exchange(_waitingCallback, nullptr);
    callback();
}

void SceneMgr::SetWaitingProgress(float fraction) {
    if (IWaitingOverlay* overlay = pWaiting()) overlay->Progress(fraction);
}

void SceneMgr::CloseWaiting() {
    IWaitingOverlay* overlay = pWaiting();
    // The reference and the callback are let go before Destroy_, so that nothing it sets off can
    // find them.
    _waiting = nullptr;
    _waitingCallback = nullptr;
    if (overlay != nullptr) overlay->Destroy_();
}

void SceneMgr::SetBasicValues(Node& mainCanvas) {
    // Measured first, since the factors divide the fresh size by the reference. A screen 1.2 times
    // as wide as the reference and just as high gives x 1.2, y 1, min 1 and max 1.2.
    InitSceneSize();
    const Vec2 reference = CanvasArea::kReferenceSize;
    scale.x = width / reference.x;
    scale.y = height / reference.y;
    scale.min = std::min(scale.x, scale.y);
    scale.max = std::max(scale.x, scale.y);
    if (auto* canvas = mainCanvas.GetComponent<UiCanvas>()) canvas->SetSize({width, height});
}

void SceneMgr::InitSceneSize() {
    // The main camera shows exactly the screen.
    Vec2 size = CanvasArea::kReferenceSize;
    // Without a camera or a 3D world the reference size stands, and both scale factors come out as
    // 1.
    const WorldCamera* camera = mainCamera.Get();
    if (camera != nullptr && World3D::Exists()) size = ScreenSizeSeenBy(*camera);
    width = size.x;
    height = size.y;
    widthH = width / 2;
    heightH = height / 2;
}

Vec2 SceneMgr::ScreenSizeSeenBy(const WorldCamera& camera) {
    const Camera view = camera.View();
    const Vec2 corner = view.center + view.viewSize * 0.5f;
    const Vec3 at = camera.GetNode().Position();
    return {2 * kUiUnitsPerWorldUnit * corner.x - 2 * at.x, 2 * kUiUnitsPerWorldUnit * corner.y - 2 * at.z};
}

// Drops references and pending callbacks without running them, and destroys no node. The measured
// size and scale stay until SetBasicValues runs again.
void SceneMgr::Reset() {
    tfMainRoot = tfTopRoot = tfSuperRoot = tfMainRoot3D = tfTopRoot3D = nullptr;
    sCurSceneName.clear();
    sEnterIn.clear();
    objCurScene = objCurScene3D = nullptr;
    _showingDialogs.clear();
    _data.reset();
    _callbackComplete = nullptr;
    _waiting = nullptr;
    _waitingCallback = nullptr;
    mainCamera = nullptr;
}

}  // namespace zindora
