#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_area.h"
#include "framework/scenes/waiting_overlay.h"

namespace zindora {

class WorldCamera;

/// What the game calls a scene (the loading screen, home, the play scene, a mini-game) is a
/// template under the main UI root, and every dialog is a template under one of the five roots
/// that the start-up object hands over. This is where the current scene, the dialogs showing, the
/// waiting overlay, a one-shot value handed from one scene to the next and the screen's size in UI
/// units are kept, for the whole process. A switch fades the old scene out over the new one,
/// which stands fully drawn behind it from the first frame.
///
///     SceneMgr::LoadScene("MainScene", "GameScene", Unowned([] { ShowWinStreak(); }));
///     auto* dialog = SceneMgr::AddTopNode<EnergyDialog>("Templates/EnergyDialog");
///
/// Main thread only.
class SceneMgr {
public:
    /// The five roots; the main one holds the scenes and is the default parent of dialogs, the
    /// top one most dialogs, the waiting overlay and flying icons, the super one what stands above.
    static inline Ref<Node> tfMainRoot;
    static inline Ref<Node> tfTopRoot;
    static inline Ref<Node> tfSuperRoot;
    static inline Ref<Node> tfMainRoot3D;
    static inline Ref<Node> tfTopRoot3D;

    /// "LoadingScene", "MainScene", "GameScene" or a mini-game's "Game{0}Scene": where the player is.
    static inline std::string sCurSceneName;
    /// The alias the current scene was loaded under; its name when none was given.
    static inline std::string sEnterIn;
    static inline Ref<Node> objCurScene;
    static inline Ref<Node> objCurScene3D;

    /// The screen in UI units, measured once at start-up, and its halves.
    static inline float width = CanvasArea::kReferenceSize.x;
    static inline float height = CanvasArea::kReferenceSize.y;
    static inline float widthH = CanvasArea::kReferenceSize.x / 2;
    static inline float heightH = CanvasArea::kReferenceSize.y / 2;
    static inline UiScaleFactors scale;
    /// The camera that shows the table, which the start-up scene names; the size is measured on it.
    static inline Ref<WorldCamera> mainCamera;

    /// Switches the 2D scene with the fade, after the current 3D half has gone. `callback` runs once
    /// the old scene has been destroyed. The new scene's object at once.
    static Node* LoadScene(std::string_view name, std::string_view alias = {}, Callback<> callback = nullptr);
    /// At once, with no fade and no callback.
    static Node* DirectLoadScene(std::string_view name);
    /// As `LoadScene`, and the scene's 3D half ("_SceneTemplates/" + name + "3D") replaces the
    /// current one under the 3D root at once, while the fade still runs.
    static void LoadScene3D(std::string_view name, std::string_view alias = {},
                            Callback<> callback = nullptr);

    /// A value for the next reader, replacing any earlier one: "Open" + a home feature, "ClearAccount".
    static void SetData(std::string value) { _data = std::move(value); }
    /// The value stored, which it forgets: each is read at most once.
    static std::optional<std::string> GetData() { return std::exchange(_data, std::nullopt); }

    /// The template at `path` made under `parent` (the main root when null), keeping the template's
    /// own placement, and recorded as a dialog showing. Throws `Error` when there is no template.
    static Node& AddNodeObject(std::string_view path, Node* parent);
    /// The new dialog's `T`; throws `Error` when its template has none.
    template <class T>
    static T& AddNode(std::string_view path, Node* parent = nullptr) {
        return ComponentOf<T>(AddNodeObject(path, parent), path);
    }
    template <class T>
    static T& AddTopNode(std::string_view path) {
        return AddNode<T>(path, tfTopRoot.Get());
    }
    template <class T>
    static T& AddSuperNode(std::string_view path) {
        return AddNode<T>(path, tfSuperRoot.Get());
    }
    /// Under the current scene, so that it goes with the scene.
    template <class T>
    static T& AddSceneNode(std::string_view path) {
        return AddNode<T>(path, objCurScene.Get());
    }
    /// Nothing when the object is not in the list.
    static void RemoveDialog(const Node& dialog);
    /// The dialogs opened through `AddNode` and still there. A dialog that destroyed itself without
    /// `RemoveDialog` (a toast, a bubble) has left the list, so it never blocks the pop-ups.
    [[nodiscard]] static std::span<const Ref<Node>> ShowingDialogs();
    [[nodiscard]] static bool IsDialogShowing() { return !ShowingDialogs().empty(); }
    /// Whether a dialog stands open below the super root. What drops in on the super root (the medal
    /// and task banners) waits for it to close, so that it never lies over a title or a button.
    [[nodiscard]] static bool IsDialogShowingBelowSuper();
    /// Ends once no dialog has stood below the super root for `quiet` seconds, so that the way from
    /// one dialog to the next (a fade, a scene switch) does not count as a free screen.
    static Routine UntilNoDialogBelowSuper(float quiet);

    /// The waiting overlay, made once under the top root and restarted when asked again. When it
    /// times out and destroys itself, it is forgotten and then `callback` runs. A negative show
    /// time never shows the spinner; a destroy time that is not positive never times out.
    static IWaitingOverlay* OpenWaiting(float destroyAfter, float showAfter, Callback<> callback = nullptr,
                                        Callback<> storeReady = nullptr);
    static void SetWaitingProgress(float fraction);
    /// Destroys the overlay without its callback.
    static void CloseWaiting();
    [[nodiscard]] static IWaitingOverlay* pWaiting();

    /// The screen's size and scale factors, from the main camera and the canvas's reference size.
    static void SetBasicValues(Node& mainCanvas);
    static void InitSceneSize();
    /// The screen in UI units as a top-down camera shows it, 100 to a world unit, UI y along world z.
    [[nodiscard]] static Vec2 ScreenSizeSeenBy(const WorldCamera& camera);

    /// Forgets everything, for a game that ends within the process (the drive tool's restart).
    static void Reset();

private:
    enum class Switch { Fade, Direct };
    static Node* SwitchScene(std::string_view name, std::string_view alias, Callback<> callback, Switch kind);
    static void SwitchEff_Fade(Node& next);
    static void FinishSwitch(const Ref<Node>& old, const Ref<Node>& next);
    static void DestroyScene3D();
    static void WaitingClosed(const Ref<Component>& overlay);
    [[noreturn]] static void ThrowNoComponent(std::string_view path, const std::type_info& type);

    template <class T>
    static T& ComponentOf(Node& node, std::string_view path) {
        T* found = node.GetComponent<T>();
        if (found == nullptr) ThrowNoComponent(path, typeid(T));
        return *found;
    }

    static inline std::vector<Ref<Node>> _showingDialogs;
    static inline std::optional<std::string> _data;
    static inline Callback<> _callbackComplete;
    static inline Ref<Component> _waiting;
    static inline Callback<> _waitingCallback;
};

}  // namespace zindora
