#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "services/update/update_version.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::boot {

/// The loading screen, the first scene of every start and again after an account was deleted. It
/// takes the game from a cold start to the first playable screen: it wires the player's tables and
/// the design data in, races a three-second progress animation against the remote configuration
/// check, loads the local save and a saved login, runs the start steps, logs in as the device's guest
/// within what is left of a five-second budget, runs the end steps, and opens the home screen, or
/// the first level for a player who never finished one. The bar fills exactly at the jump.
///
/// On the entry after a deletion ("ClearAccount") what may run only once per process is left out.
class SceneLoading : public Component {
public:
    /// The budget in progress units that the animation and the guest login share.
    static constexpr float kSharedBudget = 5.0f;
    /// The animation's length in seconds, and the value it runs up to.
    static constexpr float kAnimationSeconds = 3.0f;
    static constexpr const char* kClearAccount = "ClearAccount";

    static void Declare(Declaration<SceneLoading>& declare);

    Ref<Image> imgProgress;
    Ref<Label> textProgress;

    float fMax = 0.0f;
    float fCur = 0.0f;
    float usedTime = 0.0f;

    [[nodiscard]] bool IsClearAccount() const { return _isClearAccount; }
    [[nodiscard]] bool IsLoading() const { return _loading; }

    /// The remote configuration check's end: the animation stops where it stands and the loading
    /// starts, unless the animation started it already.
    void ConfigurationChecked();

protected:
    void Start() override;

private:
    using Step = void (SceneLoading::*)();

    void AddProgressMaxS(Step step = nullptr);
    void AddProgressMaxE(Step step);
    void AddProgressMax(float value) { fMax += value; }
    void AddProgressCur();
    void Progrees_(float va);

    void Animated(float value);
    void AnimationDone();
    void BeginLoading();
    Routine IELoading();
    Routine RunSteps(std::vector<Step> steps);
    Routine GuestLogin();
    void JumpScene_();

    void Sdk();
    void Activity();
    void Audio();
    void Mail();
    void LogStep();
    void Word();

    /// The remote configuration check; only its end is heard here.
    UpdateVersion _pUVersion;
    std::vector<Step> _funcsStart;
    std::vector<Step> _funcsEnd;
    Tween _ani;
    bool _isClearAccount = false;
    bool _loading = false;
    bool _isSuccess = false;
    float _surTime = 0.0f;
};

}  // namespace zindora::boot
