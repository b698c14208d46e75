#pragma once

#include <string>
#include <string_view>

struct Mix_Chunk;

namespace zindora {

/// A sound decoded once from the bytes of an Ogg Vorbis or WAV file, ready to play on any number of
/// sources at once. Sources keep the clips they play alive.
class AudioClip {
public:
    /// Throws `Error` naming the clip when the bytes are no sound. Without a mixer the clip stays
    /// silent and unread.
    AudioClip(std::string name, std::string_view bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Seconds; 0 for a silent clip.
    [[nodiscard]] double Length() const { return _length; }

private:
    friend class AudioSource;

    std::string _name;
    Mix_Chunk* _chunk = nullptr;
    double _length = 0.0;
};

}  // namespace zindora
