#pragma once

#include <array>
#include <vector>

#include "engine/core/current.h"

namespace zindora {

/// Which master switch a source answers to.
enum class AudioKind { Sound, Music };

enum class AudioOutput {
    /// The device's speakers, or silence when there are none.
    Speakers,
    /// Everything decodes and plays, into nothing: for the test tool and machines without sound.
    Silent,
};

/// The sound device and its two master mutes, one for sounds and one for music. Without any device the
/// game still plays, silently: clips load and sources accept every call.
///
/// Clips and sources must not outlive it. Main thread only; the mixer runs on a thread of its own.
class Audio : public Current<Audio> {
public:
    explicit Audio(AudioOutput output = AudioOutput::Speakers);
    ~Audio();

    /// False when not even the silent driver could be opened: then nothing is decoded at all.
    [[nodiscard]] bool HasMixer() const { return _mixer; }

    /// Takes effect at once on what plays; unmuting gives each source back its own volume.
    void SetMuted(AudioKind kind, bool muted);
    [[nodiscard]] bool IsMuted(AudioKind kind) const { return _muted.at(static_cast<size_t>(kind)); }

private:
    friend class AudioSource;

    struct Channel {
        bool used = false;
        AudioKind kind = AudioKind::Sound;
        float volume = 1.0f;
    };

    /// A mixer channel of the source's own, or -1 without a mixer.
    [[nodiscard]] int ClaimChannel(AudioKind kind);
    void ReleaseChannel(int channel);
    void SetVolume(int channel, float volume);
    void ApplyVolume(int channel) const;

    bool _mixer = false;
    std::array<bool, 2> _muted{};
    std::vector<Channel> _channels;
};

}  // namespace zindora
