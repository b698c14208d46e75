#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace zindora {

/// One voice that plays one clip at a time, once or looping: a slot of the game's pool of sound
/// effects, a loop by alias, the music. A paused source does not count as playing.
class AudioSource {
public:
    explicit AudioSource(AudioKind kind = AudioKind::Sound);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts the clip from its beginning, cutting off whatever this source played.
    void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, bool loop = false);
    void Stop();
    void Pause();
    void Resume();

    /// From 0 to 1; the master mute of the source's kind lies over it.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }
    /// What the mixer plays it at, the mute included, to 1/128; 0 without a mixer.
    [[nodiscard]] float AudibleVolume() const;
    [[nodiscard]] AudioKind Kind() const { return _kind; }
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    [[nodiscard]] bool IsLooping() const { return _loop; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;

private:
    AudioKind _kind;
    int _channel = -1;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _paused = false;
};

}  // namespace zindora
