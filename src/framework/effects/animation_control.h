#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Drives the clip player of its node for the game: a chest that plays "close-idle", then "open",
/// then shines; a booster's pop that removes itself when done. Every clip reports its start and its
/// end by name, clips can be queued after the current one, and the one-shot callbacks let a caller
/// wait for exactly the clip it asked for.
///
///     <AnimationControl bDestroy="true"/>
class AnimationControl : public Component {
public:
    using NameCallback = Callback<const std::string&>;

    static void Declare(Declaration<AnimationControl>& declare);

    /// Holds the last frame and stays playing; `PlayOnce` stops there, `PlayLoop` goes round.
    AnimationControl& Play(std::string_view sName, NameCallback callback = nullptr);
    AnimationControl& PlayOnce(std::string_view sName, NameCallback callback = nullptr);
    AnimationControl& PlayLoop(std::string_view sName, NameCallback callback = nullptr);
    /// Plays the clip once from its start; `callback` hears its start.
    AnimationControl& Rewind(std::string_view sName, NameCallback callback = nullptr);
    /// Plays `sName` when the clips before it have finished.
    AnimationControl& Add(std::string_view sName);

    /// Shows the clip frozen on its first or its last frame.
    void StopToStart(std::string_view sName);
    void StopToFinish(std::string_view sName);
    void SetTime(std::string_view sName, float time);
    void SetTime(float time) { SetTime(_sCurPlayName, time); }
    void SetSpeed(std::string_view sName, float speed);
    void SetSpeed(float speed) { SetSpeed(_sCurPlayName, speed); }

    void SetEventStart(NameCallback callback) { funcStart = std::move(callback); }
    void SetEventStartOnce(NameCallback callback) { funcStartOnce = std::move(callback); }
    void SetEventFinish(NameCallback callback) { funcFinish = std::move(callback); }
    void SetEventFinishOnce(NameCallback callback) { funcFinishOnce = std::move(callback); }
    void SetEventFrame(NameCallback callback) { funcFrame = std::move(callback); }
    void SetEventFrameOnce(NameCallback callback) { funcFrameOnce = std::move(callback); }
    void SetCompleteOnce(NameCallback callback) { funcCompleteOnce = std::move(callback); }

    void OnEventStart(const std::string& name);
    void OnEventFinish(const std::string& name);
    /// A clip event named "OnEventFrame"; `param` is its text.
    void OnEventFrame(const std::string& param);

    [[nodiscard]] const std::string& PlayName() const { return _sCurPlayName; }
    [[nodiscard]] ClipPlayer* Player() const { return _animation.Get(); }
    [[nodiscard]] const std::vector<std::string>& Queued() const { return _ayAddNames; }

    bool bDestroy = false;
    NameCallback funcFinishOnce;
    NameCallback funcFinish;
    NameCallback funcStartOnce;
    NameCallback funcStart;
    NameCallback funcFrameOnce;
    NameCallback funcFrame;
    NameCallback funcCompleteOnce;

protected:
    void Created() override;

private:
    AnimationControl& Begin(std::string_view sName, ClipWrap wrap, NameCallback callback);
    void HeardEvent(const ClipEvent& event);

    Ref<ClipPlayer> _animation;
    std::vector<std::string> _ayAddNames;
    std::string _sCurPlayName;
};

}  // namespace zindora
