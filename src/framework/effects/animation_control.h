#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/callback.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// The clips of an animated piece played by name with a word back at their start, at their end and
/// at the frames they mark: a chest opens and then says so, a banner plays its clips one after
/// another and goes. A once-callback runs once and is forgotten; the plain ones stay.
class AnimationControl : public Component {
public:
    using NameCallback = Callback<const std::string&>;

    static void Declare(Declaration<AnimationControl>& declare);

    /// Plays the clip holding its last frame at the end; `callback` hears its finish once.
    AnimationControl& Play(std::string_view sName, NameCallback callback = {});
    AnimationControl& PlayOnce(std::string_view sName, NameCallback callback = {});
    AnimationControl& PlayLoop(std::string_view sName, NameCallback callback = {});
    /// Plays the clip once from its start; `callback` hears that start once.
    AnimationControl& Rewind(std::string_view sName, NameCallback callback = {});
    /// A clip to play, as by `Play`, when the current one finishes; the last of them completes.
    AnimationControl& Add(std::string_view sName);

    /// Shows the clip frozen on its first or last frame.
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

    /// What a clip's "OnEventFrame" event calls, with the event's text.
    void OnEventFrame(const std::string& param);

    [[nodiscard]] const std::string& PlayName() const { return _sCurPlayName; }

    /// The object goes once its last clip has finished.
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
    void Destroyed() override;

private:
    AnimationControl& Begin(std::string_view sName, ClipWrap wrap, NameCallback callback);
    void OnEventStart(const std::string& name);
    void OnEventFinish(const std::string& name);
    void OnClipEvent(const ClipEvent& event);
    /// The player when it holds the clip, or null.
    [[nodiscard]] ClipPlayer* PlayerOf(std::string_view sName) const;
    /// The player when the clip is the one it shows, or null.
    [[nodiscard]] ClipPlayer* Showing(std::string_view sName) const;

    ClipPlayer* _animation = nullptr;
    std::vector<std::string> _ayAddNames;
    std::string _sCurPlayName;
};

}  // namespace zindora
