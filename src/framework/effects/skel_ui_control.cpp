/*
 * Forwards animation requests to the ClipPlayer on the same node and turns that player's start and
 * completion events into a remembered name and callbacks. Created has to find the player first;
 * without one the reference stays empty and requests reach no player. The callback given to Play
 * serves one completion, while the one from SetEventComplete stays until it is replaced or
 * cleared.
 */
#include "framework/effects/skel_ui_control.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(SkelUIControl);

namespace {

ClipWrap WrapOf(bool loop) {
    return loop ? ClipWrap::Loop : ClipWrap::Once;
}

}  // namespace

void SkelUIControl::Declare(Declaration<SkelUIControl>& declare) {
    declare.Field("bDestroy", &SkelUIControl::bDestroy);
}

void SkelUIControl::Created() {
    auto* player = GetNode().GetComponent<ClipPlayer>();
    if (player == nullptr) {
        Log::Error("SkelUIControl on {} has no ClipPlayer", GetNode().Name());
        return;
    }
    _player = player;
    player->onStart.Add({this, &SkelUIControl::Started});
    player->onComplete.Add({this, &SkelUIControl::Completed});
}

SkelUIControl& SkelUIControl::Play(std::string_view sName, bool loop, NameCallback onceCallBack) {
    GetNode().SetActive(true);
    if (ClipPlayer* player = _player.Get()) {
        // FrameStart leaves the speed at 0, so a clip played after it needs the speed put back.
        player->SetSpeed(1.0f);
        player->Play(sName, WrapOf(loop));
    }
    // Stored even when there is no player. A new call replaces a callback that is still waiting,
    // also when the new one is empty.
    _funcCompleteOnce = std::move(onceCallBack);
    return *this;
}

SkelUIControl& SkelUIControl::Add(std::string_view sName, bool loop, float delay) {
    if (ClipPlayer* player = _player.Get()) player->Queue(sName, WrapOf(loop), delay);
    return *this;
}

void SkelUIControl::PlayFrame(std::string_view sName, bool loop, int frames,
                              [[maybe_unused]] int trackIndex) {
    ClipPlayer* player = _player.Get();
    // If the player does not start the clip, no seek follows, so the frame is not applied to some
    // other clip. Unlike Play, this neither shows the node nor sets the speed.
    if (player == nullptr || !player->Play(sName, WrapOf(loop))) return;
    // Frame 45 at 30 a second is 1.5 s into the clip.
    player->SeekFrame(frames, kFramesPerSecond);
}

void SkelUIControl::FrameStart([[maybe_unused]] int trackIndex) {
    if (ClipPlayer* player = _player.Get()) {
        player->SetSpeed(0.0f);
        player->Seek(0.0);
    }
}

void SkelUIControl::SetFrame(float percent, [[maybe_unused]] int trackIndex) {
    if (ClipPlayer* player = _player.Get()) player->SeekFraction(percent);
}

void SkelUIControl::Skin(std::string_view sName) {
    if (ClipPlayer* player = _player.Get()) player->SetSkin(sName);
}

std::string SkelUIControl::SkinName() const {
    const ClipPlayer* player = _player.Get();
    return player != nullptr ? player->SkinName() : std::string();
}

void SkelUIControl::Mix(std::string_view beforeName, std::string_view afterName, float time) {
    if (ClipPlayer* player = _player.Get()) player->SetMix(beforeName, afterName, time);
}

void SkelUIControl::FlipX(bool flip) {
    // SetFlip takes both axes at once, so the other axis is read back and passed on unchanged.
    if (ClipPlayer* player = _player.Get()) player->SetFlip(flip, player->IsFlippedY());
}

void SkelUIControl::FlipY(bool flip) {
    if (ClipPlayer* player = _player.Get()) player->SetFlip(player->IsFlippedX(), flip);
}

void SkelUIControl::Speed(float speed) {
    if (ClipPlayer* player = _player.Get()) player->SetSpeed(speed);
}

void SkelUIControl::Started(const std::string& name) {
    _playName = name;
}

void SkelUIControl::Completed(const std::string& name) {
    // The one-time callback leaves its slot before it runs, so it can call Play and store a new
    // one. Destruction comes last, after both callbacks have had the name.
    _funcCompleteOnce.Take()(name);
    _funcComplete(name);
    if (bDestroy) GetNode().Destroy();
}

}  // namespace zindora
