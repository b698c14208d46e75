#include "framework/effects/skel_ui_control.h"

#include <utility>

namespace zindora {
namespace {

ClipWrap WrapOf(bool loop) {
    return loop ? ClipWrap::Loop : ClipWrap::Once;
}

}  // namespace

ZINDORA_COMPONENT(SkelUIControl);

void SkelUIControl::Declare(Declaration<SkelUIControl>& declare) {
    declare.Field("bDestroy", &SkelUIControl::bDestroy);
}

void SkelUIControl::Created() {
    _player = GetComponent<ClipPlayer>();
    if (_player == nullptr) return;
    _player->onStart.Add({this, &SkelUIControl::Started});
    _player->onComplete.Add({this, &SkelUIControl::Completed});
}

void SkelUIControl::Destroyed() {
    if (_player == nullptr) return;
    _player->onStart.Remove({this, &SkelUIControl::Started});
    _player->onComplete.Remove({this, &SkelUIControl::Completed});
}

void SkelUIControl::Completed(const std::string& name) {
    const NameCallback once = std::exchange(_funcCompleteOnce, {});
    once(name);
    _funcComplete(name);
    if (bDestroy) GetNode().Destroy();
}

SkelUIControl& SkelUIControl::Play(std::string_view sName, bool loop, NameCallback onceCallBack) {
    GetNode().SetActive(true);
    _funcCompleteOnce = std::move(onceCallBack);
    if (_player != nullptr) {
        _player->Play(sName, WrapOf(loop));
        _player->SetSpeed(1.0f);
    }
    return *this;
}

SkelUIControl& SkelUIControl::Add(std::string_view sName, bool loop, float delay) {
    if (_player != nullptr) _player->Queue(sName, WrapOf(loop), delay);
    return *this;
}

void SkelUIControl::PlayFrame(std::string_view sName, bool loop, int frames,
                              [[maybe_unused]] int trackIndex) {
    if (_player == nullptr || !_player->Play(sName, WrapOf(loop))) return;
    _player->Seek(static_cast<double>(frames) / kFramesPerSecond);
}

void SkelUIControl::FrameStart([[maybe_unused]] int trackIndex) {
    if (_player == nullptr) return;
    _player->SetSpeed(0.0f);
    _player->Seek(0.0);
}

void SkelUIControl::SetFrame(float percent, [[maybe_unused]] int trackIndex) {
    if (_player != nullptr) _player->SeekFraction(percent);
}

void SkelUIControl::Skin(std::string_view sName) {
    if (_player != nullptr) _player->SetSkin(sName);
}

std::string SkelUIControl::SkinName() const {
    return _player != nullptr ? _player->SkinName() : std::string();
}

void SkelUIControl::Mix(std::string_view beforeName, std::string_view afterName, float time) {
    if (_player != nullptr) _player->SetMix(beforeName, afterName, time);
}

void SkelUIControl::FlipX(bool flip) {
    if (_player != nullptr) _player->SetFlip(flip, _player->IsFlippedY());
}

void SkelUIControl::FlipY(bool flip) {
    if (_player != nullptr) _player->SetFlip(_player->IsFlippedX(), flip);
}

void SkelUIControl::Speed(float speed) {
    if (_player != nullptr) _player->SetSpeed(speed);
}

void SkelUIControl::ClearFunc() {
    _funcCompleteOnce = {};
    _funcComplete = {};
}

}  // namespace zindora
