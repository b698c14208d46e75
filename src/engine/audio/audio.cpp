#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/log.h"

namespace zindora {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

bool OpenMixer(const char* driver) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Without a sound card ALSA writes lines of its own to standard error before SDL gives up on it,
/// ahead of the one line in which the game says that it plays silently. Its error handler is set
/// in the library that SDL then loads too (the handle stays open, so it stays the same library).
void IgnoreAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                    const char* /*format*/, ...) {}

void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives the symbol untyped.
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(&IgnoreAlsaLine);
}

}  // namespace

Audio::Audio(AudioOutput output) {
    Mix_Init(MIX_INIT_OGG);
    if (output == AudioOutput::Speakers) {
        QuietAlsa();
        _mixer = OpenMixer(nullptr);
        if (!_mixer) Log::Warning("no sound device ({}): playing silently", SDL_GetError());
    }
    if (!_mixer) _mixer = OpenMixer("dummy");
    if (!_mixer) Log::Warning("no sound mixer ({}): sounds are not even decoded", SDL_GetError());
    if (_mixer) Mix_AllocateChannels(0);
}

Audio::~Audio() {
    if (_mixer) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

void Audio::SetMuted(AudioKind kind, bool muted) {
    _muted.at(static_cast<size_t>(kind)) = muted;
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].used && _channels[channel].kind == kind)
            ApplyVolume(static_cast<int>(channel));
    }
}

int Audio::ClaimChannel(AudioKind kind) {
    if (!_mixer) return -1;
    auto free = std::ranges::find(_channels, false, &Channel::used);
    if (free == _channels.end()) {
        _channels.emplace_back();
        Mix_AllocateChannels(static_cast<int>(_channels.size()));
        free = std::prev(_channels.end());
    }
    *free = {.used = true, .kind = kind, .volume = 1.0f};
    const auto channel = static_cast<int>(free - _channels.begin());
    ApplyVolume(channel);
    return channel;
}

void Audio::ReleaseChannel(int channel) {
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channels.at(static_cast<size_t>(channel)).used = false;
}

void Audio::SetVolume(int channel, float volume) {
    if (channel < 0) return;
    _channels.at(static_cast<size_t>(channel)).volume = volume;
    ApplyVolume(channel);
}

void Audio::ApplyVolume(int channel) const {
    const Channel& state = _channels.at(static_cast<size_t>(channel));
    const float volume = IsMuted(state.kind) ? 0.0f : state.volume;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace zindora
