#include "framework/effects/a_event_extend.h"

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"

namespace zindora {

A_EventConfig::A_EventConfig(ClipPlayer* animator, const Clip* clip, int frame)
    : _animator(animator), _clip(clip), _keyFrame(frame) {}

int A_EventConfig::TotalFrames() const {
    return _clip != nullptr ? _clip->LastFrame() : 0;
}

A_EventConfig* A_EventConfig::OnStart(Callback<> onStart) {
    return ConfigProcess(0, std::move(onStart));
}

A_EventConfig* A_EventConfig::OnCompleted(Callback<> onCompleted) {
    return ConfigProcess(TotalFrames(), std::move(onCompleted));
}

A_EventConfig* A_EventConfig::OnProcess(Callback<> onProcess) {
    return ConfigProcess(_keyFrame, std::move(onProcess));
}

A_EventConfig* A_EventConfig::ConfigProcess(int frame, Callback<> action) {
    if (_clip == nullptr) return nullptr;
    if (action.IsEmpty()) return this;
    _keyFrame = frame;
    const std::string& animator = _animator->GetNode().Name();
    switch (_animator->AddFrameCallback(_clip->name, frame, std::move(action))) {
        case FrameCallbackResult::AlreadyAdded:
            Log::Warning(
                "AnimatorEventSystem[一般]：指定AnimationClip【{0}】已经订阅了该事件【{1}】！\n "
                "建议：请勿频繁订阅！",
                _clip->name, frame);
            break;
        case FrameCallbackResult::FrameOutOfRange:
            Log::Error("AnimatorEventSystem[紧急]：【{0}】所在的动画机【{1}】片段帧数设置错误【{2}】！",
                       animator, _clip->name, frame);
            break;
        case FrameCallbackResult::Added:
        case FrameCallbackResult::NoSuchClip: break;
    }
    return this;
}

A_EventConfig A_EventExtend::SetTarget(ClipPlayer& animator, std::string_view clipName) {
    return SetTarget(animator, clipName, -1);
}

A_EventConfig A_EventExtend::SetTarget(ClipPlayer& animator, std::string_view clipName, int frame) {
    const Clip* clip = animator.FindClip(clipName);
    if (clip == nullptr) {
        Log::Error("AnimatorEventSystem[紧急]：指定【{}】Animator不存在名为【{}】的动画片段！",
                   animator.GetNode().Name(), clipName);
    }
    return {&animator, clip, frame};
}

ZINDORA_COMPONENT(AnimatorDestroy);

void AnimatorDestroy::Declare(Declaration<AnimatorDestroy>& declare) {
    declare.Field("animator", &AnimatorDestroy::animator);
    declare.Handler("Play", &AnimatorDestroy::Play);
}

void AnimatorDestroy::Play(const std::string& name) {
    ClipPlayer* player = animator ? animator.Get() : GetComponent<ClipPlayer>();
    if (player == nullptr) return;
    A_EventExtend::SetTarget(*player, name).OnCompleted({this, [this] { GetNode().Destroy(); }});
    player->Play(name);
}

}  // namespace zindora
