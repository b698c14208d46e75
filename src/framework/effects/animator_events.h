#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

class A_EventHandler;

/// A callback that a frame of a clip runs; it hears the frame's event with its parameters.
using AnimatorFrameCallback = Callback<const ClipEvent&>;

/// The frames of one clip of one animator that code listens to: the baking competition's dialog
/// acting when its banner has dropped, a piece that goes when its last frame shows. Records are
/// made by `A_EventHandler` and live until it is cleared or their animator goes.
struct A_EventInfo {
    Ref<ClipPlayer> animator;
    const Clip* animationClip = nullptr;
    /// The clip's frame rate times its length, rounded down: the number of its last frame.
    int totalFrames = 0;
    std::map<int, std::vector<AnimatorFrameCallback>> frameCallBackPairs;
    /// The event each listened frame raises, with the parameters `SetParms` gave it.
    std::map<int, ClipEvent> frameEventPairs;

    /// Forgets every frame, and takes this system's events off the animator.
    void Clear();
};

/// Routes the frame events of the animator on its node to the callbacks registered for them. Added
/// by `A_EventExtend::SetTarget` when a node's animator is first listened to.
class CallbackListener : public Component {
public:
    static void Declare(Declaration<CallbackListener>& declare);

    /// Runs the callbacks of the frame the event stands at, with the event.
    void AnimatorEventCallBack(const ClipEvent& event, const Clip& clip);

    Ref<ClipPlayer> animator;
    A_EventHandler* eventHandler = nullptr;

protected:
    void Start() override;
};

/// The process's one list of listened clips. Everything it refuses it logs and leaves as it was.
class A_EventHandler {
public:
    /// The function name every event this system puts on a clip carries.
    static constexpr std::string_view func = "AnimatorEventCallBack";

    [[nodiscard]] static A_EventHandler& Handler();

    /// The record of that animator's clip, made when missing; null when there is no such clip.
    A_EventInfo* GenerAnimationInfo(ClipPlayer* animator, std::string_view clipName);
    /// The clip of that name among the animator's; a second clip of the name is warned about and
    /// the first is used.
    [[nodiscard]] const Clip* GetAnimationClip(ClipPlayer* animator, std::string_view name) const;
    A_EventInfo& GetEventInfo(ClipPlayer& animator, const Clip& clip);
    /// The callbacks of that frame, or null when there are none.
    [[nodiscard]] const std::vector<AnimatorFrameCallback>* GetAction(const ClipPlayer& animator,
                                                                      const Clip& clip, int frame) const;
    /// Puts this system's event on the clip at frame `frame`.
    void GenerAnimationEvent(A_EventInfo& eventInfo, int frame);
    void Clear();

    [[nodiscard]] const std::vector<std::unique_ptr<A_EventInfo>>& eventContainer() const {
        return _eventContainer;
    }

private:
    /// Records of animators that have gone hold clips that may have gone with them.
    void DropGone();

    std::vector<std::unique_ptr<A_EventInfo>> _eventContainer;
};

/// What `SetTarget` gives: the frame to configure and the record it belongs to. Short-lived.
class BaseEventConfig {
public:
    BaseEventConfig(A_EventInfo* info, ClipPlayer* animator, int frame)
        : a_Event(info), _animator(animator), _keyFrame(frame) {}

    /// Gives the event of this frame its parameters; returns the animator.
    ClipPlayer* SetParms(std::string_view stringParm, int intParm, float floatParm);
    /// Puts this system's events back on the animator, as `frameEventPairs` holds them.
    void ResignEvent();

    [[nodiscard]] int KeyFrame() const { return _keyFrame; }

    A_EventInfo* a_Event;

protected:
    /// Registers `action` for `frame`; false when the clip was not found.
    bool ConfigProcess(int frame, AnimatorFrameCallback action);

    ClipPlayer* _animator;
    int _keyFrame;
};

/// Callbacks on a clip's first and last frames.
class A_EventConfig_A : public BaseEventConfig {
public:
    using BaseEventConfig::BaseEventConfig;
    /// Null, registering nothing, when the clip was not found.
    A_EventConfig_A* OnStart(AnimatorFrameCallback onStart);
    A_EventConfig_A* OnCompleted(AnimatorFrameCallback onCompleted);
};

/// A callback on a chosen frame of a clip.
class A_EventConfig_B : public BaseEventConfig {
public:
    using BaseEventConfig::BaseEventConfig;
    A_EventConfig_B* OnProcess(AnimatorFrameCallback onProcess);
};

/// Where code starts: `A_EventExtend::SetTarget(player, "open").OnCompleted(...)`.
class A_EventExtend {
public:
    [[nodiscard]] static A_EventConfig_A SetTarget(ClipPlayer* animator, std::string_view clipName);
    [[nodiscard]] static A_EventConfig_B SetTarget(ClipPlayer* animator, std::string_view clipName,
                                                   int frame);

private:
    static A_EventInfo* Prepare(ClipPlayer* animator, std::string_view clipName);
};

/// Marks a node whose clips are shown in the tools' preview; it does nothing in the game.
class PreviewAnimator : public Component {};

}  // namespace zindora
