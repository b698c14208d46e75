#include "framework/effects/animation_control.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(AnimationControl);

namespace {

constexpr std::string_view kFrameEvent = "OnEventFrame";

}  // namespace

void AnimationControl::Declare(Declaration<AnimationControl>& declare) {
    declare.Field("bDestroy", &AnimationControl::bDestroy);
    declare.Field("funcFinish", &AnimationControl::funcFinish);
    declare.Field("funcStart", &AnimationControl::funcStart);
    declare.Field("funcFrame", &AnimationControl::funcFrame);
}

void AnimationControl::Created() {
    auto* player = GetNode().GetComponent<ClipPlayer>();
    if (player == nullptr) {
        Log::Error("AnimationControl on {} has no ClipPlayer", GetNode().Name());
        return;
    }
    _animation = player;
    // The player reports each clip's start and each of its ends by name, which is what the events
    // put at a clip's first and last moments would say.
    player->onStart.Add({this, &AnimationControl::OnEventStart});
    player->onComplete.Add({this, &AnimationControl::OnEventFinish});
    player->onEvent.Add({this, &AnimationControl::HeardEvent});
}

AnimationControl& AnimationControl::Begin(std::string_view sName, ClipWrap wrap, NameCallback callback) {
    if (ClipPlayer* player = _animation.Get()) {
        player->SetSpeed(1.0f);
        player->Play(sName, wrap);
    }
    funcFinishOnce = std::move(callback);
    _sCurPlayName = std::string(sName);
    return *this;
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

AnimationControl& AnimationControl::Rewind(std::string_view sName, NameCallback callback) {
    if (ClipPlayer* player = _animation.Get()) {
        player->SetSpeed(1.0f);
        player->Play(sName, ClipWrap::Once);
    }
    funcStartOnce = std::move(callback);
    _sCurPlayName = std::string(sName);
    return *this;
}

AnimationControl& AnimationControl::Add(std::string_view sName) {
    _ayAddNames.emplace_back(sName);
    return *this;
}

void AnimationControl::StopToStart(std::string_view sName) {
    ClipPlayer* player = _animation.Get();
    if (player == nullptr || !player->Play(sName, ClipWrap::Clamp)) return;
    player->SetSpeed(0.0f);
    player->Seek(0.0);
}

void AnimationControl::StopToFinish(std::string_view sName) {
    ClipPlayer* player = _animation.Get();
    if (player == nullptr || !player->Play(sName, ClipWrap::Clamp)) return;
    player->SetSpeed(0.0f);
    player->Seek(player->Length());
}

void AnimationControl::SetTime(std::string_view sName, float time) {
    ClipPlayer* player = _animation.Get();
    if (player != nullptr && player->CurrentClip() == sName) player->Seek(time);
}

void AnimationControl::SetSpeed(std::string_view sName, float speed) {
    ClipPlayer* player = _animation.Get();
    if (player != nullptr && player->CurrentClip() == sName) player->SetSpeed(speed);
}

void AnimationControl::OnEventStart(const std::string& name) {
    funcStartOnce.Take()(name);
    funcStart(name);
}

void AnimationControl::OnEventFinish(const std::string& name) {
    funcFinishOnce.Take()(name);
    funcFinish(name);
    if (!_ayAddNames.empty()) {
        const std::string next = _ayAddNames.front();
        _ayAddNames.erase(_ayAddNames.begin());
        Play(next);
        return;
    }
    funcCompleteOnce.Take()(name);
    if (bDestroy) GetNode().Destroy();
}

void AnimationControl::OnEventFrame(const std::string& param) {
    funcFrameOnce.Take()(GetNode().Name());
    funcFrame(param);
}

void AnimationControl::HeardEvent(const ClipEvent& event) {
    if (event.name == kFrameEvent) OnEventFrame(event.text);
}

}  // namespace zindora
