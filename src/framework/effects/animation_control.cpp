#include "framework/effects/animation_control.h"

#include <utility>

#include "engine/animation/clip.h"

namespace zindora {
namespace {

constexpr std::string_view kFrameEvent = "OnEventFrame";

/// Runs a once-callback and forgets it first, so that it may set a new one.
void RunOnce(AnimationControl::NameCallback& callback, const std::string& name) {
    const AnimationControl::NameCallback once = std::exchange(callback, {});
    once(name);
}

}  // namespace

ZINDORA_COMPONENT(AnimationControl);

void AnimationControl::Declare(Declaration<AnimationControl>& declare) {
    declare.Field("bDestroy", &AnimationControl::bDestroy);
}

void AnimationControl::Created() {
    _animation = GetComponent<ClipPlayer>();
    if (_animation == nullptr) return;
    _animation->onStart.Add({this, &AnimationControl::OnEventStart});
    _animation->onComplete.Add({this, &AnimationControl::OnEventFinish});
    _animation->onEvent.Add({this, &AnimationControl::OnClipEvent});
}

void AnimationControl::Destroyed() {
    if (_animation == nullptr) return;
    _animation->onStart.Remove({this, &AnimationControl::OnEventStart});
    _animation->onComplete.Remove({this, &AnimationControl::OnEventFinish});
    _animation->onEvent.Remove({this, &AnimationControl::OnClipEvent});
}

AnimationControl& AnimationControl::Play(std::string_view sName, NameCallback callback) {
    return Begin(sName, ClipWrap::Clamp, std::move(callback));
}

AnimationControl& AnimationControl::PlayOnce(std::string_view sName, NameCallback callback) {
    return Begin(sName, ClipWrap::Once, std::move(callback));
}

AnimationControl& AnimationControl::PlayLoop(std::string_view sName, NameCallback callback) {
    return Begin(sName, ClipWrap::Loop, std::move(callback));
}

AnimationControl& AnimationControl::Begin(std::string_view sName, ClipWrap wrap, NameCallback callback) {
    funcFinishOnce = std::move(callback);
    _sCurPlayName = sName;
    if (ClipPlayer* player = PlayerOf(sName)) {
        player->SetSpeed(1.0f);
        player->Play(sName, wrap);
    }
    return *this;
}

AnimationControl& AnimationControl::Rewind(std::string_view sName, NameCallback callback) {
    funcStartOnce = std::move(callback);
    _sCurPlayName = sName;
    if (ClipPlayer* player = PlayerOf(sName)) {
        player->SetSpeed(1.0f);
        player->Play(sName, ClipWrap::Once);
    }
    return *this;
}

AnimationControl& AnimationControl::Add(std::string_view sName) {
    _ayAddNames.emplace_back(sName);
    return *this;
}

void AnimationControl::StopToStart(std::string_view sName) {
    if (ClipPlayer* player = PlayerOf(sName)) {
        player->Play(sName);
        player->SetSpeed(0.0f);
        player->Seek(0.0);
    }
}

void AnimationControl::StopToFinish(std::string_view sName) {
    if (ClipPlayer* player = PlayerOf(sName)) {
        player->Play(sName);
        player->SetSpeed(0.0f);
        player->Seek(player->Length());
    }
}

void AnimationControl::SetTime(std::string_view sName, float time) {
    if (ClipPlayer* player = Showing(sName)) player->Seek(time);
}

void AnimationControl::SetSpeed(std::string_view sName, float speed) {
    if (ClipPlayer* player = Showing(sName)) player->SetSpeed(speed);
}

void AnimationControl::OnEventStart(const std::string& name) {
    RunOnce(funcStartOnce, name);
    funcStart(name);
}

void AnimationControl::OnEventFinish(const std::string& name) {
    const bool loops = _animation->Wrap() == ClipWrap::Loop;
    RunOnce(funcFinishOnce, name);
    funcFinish(name);
    if (!_ayAddNames.empty()) {
        const std::string next = _ayAddNames.front();
        _ayAddNames.erase(_ayAddNames.begin());
        Play(next);
        return;
    }
    RunOnce(funcCompleteOnce, name);
    if (bDestroy) {
        GetNode().Destroy();
        return;
    }
    // The player tells a start once a play; every round of a loop starts again.
    if (loops && _animation->CurrentClip() == name) OnEventStart(name);
}

void AnimationControl::OnEventFrame(const std::string& param) {
    RunOnce(funcFrameOnce, GetNode().Name());
    funcFrame(param);
}

void AnimationControl::OnClipEvent(const ClipEvent& event) {
    if (event.name == kFrameEvent) OnEventFrame(event.text);
}

ClipPlayer* AnimationControl::PlayerOf(std::string_view sName) const {
    return _animation != nullptr && _animation->HasClip(sName) ? _animation : nullptr;
}

ClipPlayer* AnimationControl::Showing(std::string_view sName) const {
    return _animation != nullptr && _animation->CurrentClip() == sName ? _animation : nullptr;
}

}  // namespace zindora
