/*
 * Plays clips on one mixer channel, claimed from `Audio` at construction and given back at
 * destruction. Without a mixer the channel is -1: `Play` and `SetVolume` still record what they
 * were given, but nothing sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include <SDL_mixer.h>

namespace zindora {

AudioSource::AudioSource(AudioKind kind) : _kind(kind), _channel(Audio::Get().ClaimChannel(kind)) {}

AudioSource::~AudioSource() {
    if (Audio::Exists()) Audio::Get().ReleaseChannel(_channel);
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    Stop();
    _clip = std::move(clip);
    _loop = loop;
    SetVolume(volume);
    if (_channel < 0 || !_clip || _clip->_chunk == nullptr) return;
    // The mixer counts repeats after the first pass: -1 repeats without end, 0 plays once.
    Mix_PlayChannel(_channel, _clip->_chunk, loop ? -1 : 0);
}

void AudioSource::Stop() {
    _paused = false;
    if (_channel >= 0) Mix_HaltChannel(_channel);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _paused = true;
    Mix_Pause(_channel);
}

void AudioSource::Resume() {
    if (!_paused) return;
    _paused = false;
    Mix_Resume(_channel);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Audio::Get().SetVolume(_channel, _volume);
}

float AudioSource::AudibleVolume() const {
    return _channel >= 0 ? static_cast<float>(Mix_Volume(_channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

bool AudioSource::IsPlaying() const {
    // The mixer still reports a paused channel as playing, so the flag has to be checked as well.
    return _channel >= 0 && !_paused && Mix_Playing(_channel) != 0;
}

bool AudioSource::IsPaused() const {
    return _paused;
}

}  // namespace zindora
