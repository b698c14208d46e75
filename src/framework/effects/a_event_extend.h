#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ClipPlayer;
struct Clip;

/// Callbacks on chosen frames of one clip of a piece, made by `A_EventExtend::SetTarget`: a short-
/// lived value on which each registration returns the configuration for chaining, or null, with
/// nothing registered, when the clip was not found. A callback registered twice on one frame is
/// refused with a warning, so it still runs once.
class A_EventConfig {
public:
    A_EventConfig(ClipPlayer* animator, const Clip* clip, int frame);

    /// On the clip's first frame.
    A_EventConfig* OnStart(Callback<> onStart);
    /// On its last whole frame: its frame rate times its length, rounded down.
    A_EventConfig* OnCompleted(Callback<> onCompleted);
    /// On the frame the configuration was made for.
    A_EventConfig* OnProcess(Callback<> onProcess);

    [[nodiscard]] bool HasEvent() const { return _clip != nullptr; }
    [[nodiscard]] int KeyFrame() const { return _keyFrame; }
    [[nodiscard]] int TotalFrames() const;

private:
    A_EventConfig* ConfigProcess(int frame, Callback<> action);

    ClipPlayer* _animator;
    const Clip* _clip;
    int _keyFrame;
};

/// Where code attaches callbacks to frames of the clips that a piece plays, without editing the
/// clips: a root dialog that acts when its opening ends, a piece that goes when its clip is over.
class A_EventExtend {
public:
    /// A configuration for the clip's start and end; one without event, after an error naming the
    /// clip, when the player lacks it.
    [[nodiscard]] static A_EventConfig SetTarget(ClipPlayer& animator, std::string_view clipName);
    /// A configuration for `frame` of the clip.
    [[nodiscard]] static A_EventConfig SetTarget(ClipPlayer& animator, std::string_view clipName, int frame);
};

/// A piece that plays one clip and goes when its last frame is reached: a one-off flourish.
class AnimatorDestroy : public Component {
public:
    static void Declare(Declaration<AnimatorDestroy>& declare);

    void Play(const std::string& name);

    /// The player; its own object's when the template names none.
    Ref<ClipPlayer> animator;
};

}  // namespace zindora
