/*
 * Decodes sound bytes into a mixer chunk at construction, works out its length from the format the
 * mixer was opened with, and frees the chunk at destruction.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/core/error.h"

namespace zindora {

AudioClip::AudioClip(std::string name, std::string_view bytes) : _name(std::move(name)) {
    if (!Audio::Get().HasMixer()) return;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    _chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (_chunk == nullptr) throw Error("cannot read the sound {}: {}", _name, Mix_GetError());

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The chunk is already converted to the mixer's format: 16-bit stereo gives 16 / 8 * 2 = 4
    // bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (bytesPerFrame > 0 && frequency > 0)
        _length = static_cast<double>(_chunk->alen) / bytesPerFrame / frequency;
}

AudioClip::~AudioClip() {
    Mix_FreeChunk(_chunk);
}

}  // namespace zindora
