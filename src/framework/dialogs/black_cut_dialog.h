#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/core/hook.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class Group;

/// The full-screen black that hides a jump into the play scene: it darkens, the level is set and
/// the scene switches behind it, and the play scene lifts it once its board stands. It lives under
/// the super root, outside every scene.
class BlackCutDialog : public Component {
public:
    static void Declare(Declaration<BlackCutDialog>& declare);

    static constexpr std::string_view kTemplate = "Templates/BlackCutDialog";

    /// What sets the level before the play scene is made; the app points it at the level manager.
    using LevelSetter = std::function<void(int levelType, int groupId, int level)>;
    static void SetLevelSetter(LevelSetter setter) { _levelSetter = std::move(setter); }

    /// The black cut that exists now, the newest when there are several.
    [[nodiscard]] static BlackCutDialog* I() { return _instance.Get(); }

    /// Makes a black cut and darkens; `cback` runs once it is fully black.
    static void Show(Callback<> cback = nullptr);
    /// Lifts the black cut there is, or runs `cback` at once without one.
    static void Hide(Callback<> cback = nullptr);
    /// Darkens, then sets the level and switches to the play scene; `cback` runs when the switch
    /// has ended. The screen stays black until the play scene calls `Hide`.
    static void EnterGame(Callback<> cback, int levelType, int groupId, int level);

    void Open(Callback<> cback);
    /// Fades out, runs `cback`, then destroys itself.
    void Close(Callback<> cback);
    void JumpScene(Callback<> cback, int levelType, int groupId, int level);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.2f;

    [[nodiscard]] static BlackCutDialog& Make();

    Ref<Group> group;
    Tween openTw;
    Tween closeTw;

    static inline Ref<BlackCutDialog> _instance;
    static inline Hook<void(int levelType, int groupId, int level)> _levelSetter{
        "BlackCutDialog::levelSetter"};
};

}  // namespace zindora
