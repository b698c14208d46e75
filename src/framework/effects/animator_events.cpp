/*
 * Lets code listen to chosen frames of a clip, with one record for each pair of animator and clip.
 * SetTarget finds or makes the record, and the config it returns files callbacks under a frame
 * number. The first callback on a frame also registers with the player; when that fires, the
 * listener on the animator's node turns the event's time back into a frame and runs the callbacks
 * the handler holds for it. Configs keep plain pointers to records, so they must not outlive them.
 */
#include "framework/effects/animator_events.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(CallbackListener);
ZINDORA_COMPONENT(PreviewAnimator);

namespace {

// A frame's time, multiplied back by the rate, may land a hair above the whole frame; that hair
// must not push the event onto the next frame.
constexpr double kFrameSlack = 1e-6;

std::string NameOf(const ClipPlayer& animator) {
    return animator.GetNode().Name();
}

/// What the duplicate warning names a callback by: the object that owns it.
std::string CallbackName(const AnimatorFrameCallback& callback) {
    const ObjectId owner = callback.Identity().owner;
    return owner.IsSet() ? fmt::format("object {}:{}", owner.slot, owner.generation)
                         : std::string("function");
}

// What the player holds carries only a time and a name; the listener adds the parameters from the
// record when the frame fires. The clip is captured as a plain pointer, so it must outlive the
// registration.
void Register(CallbackListener& listener, ClipPlayer& animator, const Clip& clip, int frame) {
    const Ref<CallbackListener> to = &listener;
    const Clip* from = &clip;
    animator.AddFrameCallback(clip.name, frame, {&listener, [to, from, frame] {
                                                     ClipEvent event;
                                                     event.time =
                                                         frame / static_cast<double>(from->frameRate);
                                                     event.name = std::string(A_EventHandler::func);
                                                     if (to) to->AnimatorEventCallBack(event, *from);
                                                 }});
}

}  // namespace

void A_EventInfo::Clear() {
    // The player is checked first because the clip may have gone with its animator. The two
    // references are dropped last, since the removal needs both.
    if (ClipPlayer* player = animator.Get(); player != nullptr && animationClip != nullptr)
        player->RemoveFrameCallbacks(animationClip->name);
    frameCallBackPairs.clear();
    frameEventPairs.clear();
    animator = {};
    animationClip = nullptr;
}

void CallbackListener::Declare(Declaration<CallbackListener>& declare) {
    declare.Field("animator", &CallbackListener::animator);
}

void CallbackListener::Start() {
    if (!animator) animator = GetNode().GetComponent<ClipPlayer>();
    eventHandler = &A_EventHandler::Handler();
}

void CallbackListener::AnimatorEventCallBack(const ClipEvent& event, const Clip& clip) {
    // An event can come before Start has filled the animator, so the node is asked directly then.
    const ClipPlayer* player = animator ? animator.Get() : GetNode().GetComponent<ClipPlayer>();
    if (player == nullptr) return;
    // Recovers the frame number the callbacks are filed under. At 30 frames a second, 0.4 s gives
    // 12, less the slack, which rounds up to 12; without the slack, a product a hair above 12
    // would give 13.
    const int frame = static_cast<int>(std::ceil(clip.frameRate * event.time - kFrameSlack));
    const auto* callbacks = A_EventHandler::Handler().GetAction(*player, clip, frame);
    if (callbacks == nullptr) return;
    // Parameters come from the record, where `SetParms` keeps them.
    const A_EventInfo* info = nullptr;
    for (const auto& record : A_EventHandler::Handler().eventContainer()) {
        if (record->animator.Get() == player && record->animationClip == &clip) info = record.get();
    }
    // Callbacks hear a copy, so one that calls SetParms changes the next firing and not what the
    // rest of this pass hears.
    ClipEvent heard = event;
    if (info != nullptr) {
        if (const auto found = info->frameEventPairs.find(frame); found != info->frameEventPairs.end())
            heard = found->second;
    }
    // A callback may register more on this frame; those wait for the next pass.
    const std::vector<AnimatorFrameCallback> running = *callbacks;
    for (const AnimatorFrameCallback& callback : running) callback(heard);
}

A_EventHandler& A_EventHandler::Handler() {
    static A_EventHandler instance;
    return instance;
}

void A_EventHandler::DropGone() {
    std::erase_if(_eventContainer, [](const auto& record) { return !record->animator; });
}

const Clip* A_EventHandler::GetAnimationClip(ClipPlayer* animator, std::string_view name) const {
    if (animator == nullptr) {
        Log::Error("AnimatorEventSystem[紧急]：指定Animator不得为空！");
        return nullptr;
    }
    const std::string animatorName = NameOf(*animator);
    const int count = animator->CountClips(name);
    if (count == 0) {
        Log::Error("AnimatorEventSystem[紧急]：指定【{}】Animator不存在名为【{}】的动画片段！", animatorName,
                   name);
        return nullptr;
    }
    if (count > 1) {
        Log::Warning(
            "AnimatorEventSystem[一般]：指定【{}】Animator存在【{}】个名为【{}】的动画片段！\n "
            "建议：若非复用导致的重名，请务必修正！否则，事件将绑定在找的第一个Clip上。",
            animatorName, count, name);
    }
    return animator->FindClip(name);
}

// Both the animator and the clip must match, so a clip shared by two animators gets two records.
// Records of gone animators are freed here first.
A_EventInfo& A_EventHandler::GetEventInfo(ClipPlayer& animator, const Clip& clip) {
    DropGone();
    for (const auto& record : _eventContainer) {
        if (record->animator.Get() == &animator && record->animationClip == &clip) return *record;
    }
    // Each record has its own allocation, so the pointers configs hold stay valid when the list
    // grows.
    auto made = std::make_unique<A_EventInfo>();
    made->animator = &animator;
    made->animationClip = &clip;
    // At 30 frames a second, a clip of 0.5 s gives 15, so frames 0 to 15 are accepted. The slack
    // keeps a product such as 14.9999999 from rounding down to 14.
    made->totalFrames = static_cast<int>(std::floor(clip.frameRate * clip.length + kFrameSlack));
    return *_eventContainer.emplace_back(std::move(made));
}

A_EventInfo* A_EventHandler::GenerAnimationInfo(ClipPlayer* animator, std::string_view clipName) {
    const Clip* clip = GetAnimationClip(animator, clipName);
    return clip != nullptr ? &GetEventInfo(*animator, *clip) : nullptr;
}

const std::vector<AnimatorFrameCallback>* A_EventHandler::GetAction(const ClipPlayer& animator,
                                                                    const Clip& clip, int frame) const {
    for (const auto& record : _eventContainer) {
        if (record->animator.Get() != &animator || record->animationClip != &clip) continue;
        const auto found = record->frameCallBackPairs.find(frame);
        if (found == record->frameCallBackPairs.end() || found->second.empty()) return nullptr;
        return &found->second;
    }
    return nullptr;
}

// ConfigProcess calls this only while the frame has no event, so callbacks that share a frame
// share one registration. Frame 12 at 30 frames a second becomes an event at 0.4 s.
void A_EventHandler::GenerAnimationEvent(A_EventInfo& eventInfo, int frame) {
    ClipPlayer* animator = eventInfo.animator.Get();
    const Clip* clip = eventInfo.animationClip;
    if (animator == nullptr || clip == nullptr) return;
    if (frame < 0 || frame > eventInfo.totalFrames) {
        Log::Error("AnimatorEventSystem[紧急]：【{}】所在的动画机【{}】片段帧数设置错误【{}】！",
                   NameOf(*animator), clip->name, frame);
        return;
    }
    const double time = frame / static_cast<double>(clip->frameRate);
    for (const ClipEvent& other : clip->events) {
        if (std::abs(other.time - time) < kFrameSlack) {
            Log::Warning(
                "AnimatorEventSystem[一般]：【{}】所在的动画机【{}】片段【{}】帧已存在回调方法【{}"
                "】，将自动覆盖！",
                NameOf(*animator), clip->name, frame, other.name);
        }
    }
    ClipEvent event;
    event.time = time;
    event.name = std::string(func);
    eventInfo.frameEventPairs.emplace(frame, event);
    Register(animator->GetNode().GetOrAddComponent<CallbackListener>(), *animator, *clip,
             std::min(frame, clip->LastFrame()));
}

void A_EventHandler::Clear() {
    for (const auto& record : _eventContainer) record->Clear();
    _eventContainer.clear();
}

// An empty action and a repeated one both return true and register nothing. The empty one leaves
// the key frame as it was, while the repeated one moves it, so a following SetParms addresses that
// frame.
bool BaseEventConfig::ConfigProcess(int frame, AnimatorFrameCallback action) {
    if (a_Event == nullptr) return false;
    if (action.IsEmpty()) return true;
    _keyFrame = frame;
    auto& callbacks = a_Event->frameCallBackPairs[frame];
    if (std::find(callbacks.begin(), callbacks.end(), action) != callbacks.end()) {
        Log::Warning(
            "AnimatorEventSystem[一般]：指定AnimationClip【{}】已经订阅了该事件【{}】！\n "
            "建议：请勿频繁订阅！",
            a_Event->animationClip->name, CallbackName(action));
        return true;
    }
    callbacks.push_back(std::move(action));
    if (!a_Event->frameEventPairs.contains(frame))
        A_EventHandler::Handler().GenerAnimationEvent(*a_Event, frame);
    return true;
}

// Parameters belong to the frame, not to one callback: the latest call counts for all callbacks on
// it. A config made without a frame starts at -1, which has no event, so call this after OnStart
// or OnCompleted.
ClipPlayer* BaseEventConfig::SetParms(std::string_view stringParm, int intParm, float floatParm) {
    if (a_Event == nullptr) return _animator;
    const auto found = a_Event->frameEventPairs.find(_keyFrame);
    if (found == a_Event->frameEventPairs.end()) return _animator;
    found->second.text = std::string(stringParm);
    found->second.intValue = intParm;
    found->second.floatValue = floatParm;
    ResignEvent();
    return _animator;
}

// Removal goes by clip name and not by frame, so every frame of the record has to be registered
// again, not just the changed one.
void BaseEventConfig::ResignEvent() {
    ClipPlayer* animator = a_Event != nullptr ? a_Event->animator.Get() : nullptr;
    if (animator == nullptr || a_Event->animationClip == nullptr) return;
    const Clip& clip = *a_Event->animationClip;
    animator->RemoveFrameCallbacks(clip.name);
    auto& listener = animator->GetNode().GetOrAddComponent<CallbackListener>();
    for (const auto& [frame, event] : a_Event->frameEventPairs)
        Register(listener, *animator, clip, std::min(frame, clip.LastFrame()));
}

// The result points to this config, so when SetTarget's temporary is used directly it must not be
// kept past that expression. Check it for null before chaining another call.
A_EventConfig_A* A_EventConfig_A::OnStart(AnimatorFrameCallback onStart) {
    return ConfigProcess(0, std::move(onStart)) ? this : nullptr;
}

A_EventConfig_A* A_EventConfig_A::OnCompleted(AnimatorFrameCallback onCompleted) {
    // The record is read for its last frame before ConfigProcess can test it, hence the check
    // here.
    if (a_Event == nullptr) return nullptr;
    return ConfigProcess(a_Event->totalFrames, std::move(onCompleted)) ? this : nullptr;
}

A_EventConfig_B* A_EventConfig_B::OnProcess(AnimatorFrameCallback onProcess) {
    return ConfigProcess(_keyFrame, std::move(onProcess)) ? this : nullptr;
}

A_EventInfo* A_EventExtend::Prepare(ClipPlayer* animator, std::string_view clipName) {
    A_EventInfo* info = A_EventHandler::Handler().GenerAnimationInfo(animator, clipName);
    if (info != nullptr) animator->GetNode().GetOrAddComponent<CallbackListener>();
    return info;
}

A_EventConfig_A A_EventExtend::SetTarget(ClipPlayer* animator, std::string_view clipName) {
    return {Prepare(animator, clipName), animator, -1};
}

A_EventConfig_B A_EventExtend::SetTarget(ClipPlayer* animator, std::string_view clipName, int frame) {
    return {Prepare(animator, clipName), animator, frame};
}

}  // namespace zindora
