#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

/// A short Ogg file of a Theora picture track and an optional Vorbis sound track, read whole: the
/// game's house videos. The picture decodes a frame at a time, in order; the sound decodes once,
/// up front, into a WAV file that the mixer plays beside it.
class TheoraClip {
public:
    /// Throws `Error` when the bytes hold no Theora track, or a track that does not read.
    explicit TheoraClip(std::string_view bytes);
    ~TheoraClip();
    TheoraClip(const TheoraClip&) = delete;
    TheoraClip& operator=(const TheoraClip&) = delete;

    /// The picture's size in pixels, without the coded frame's padding.
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    /// Frames a second.
    [[nodiscard]] double FrameRate() const { return _frameRate; }
    [[nodiscard]] int FrameCount() const { return static_cast<int>(_frames.size()); }
    /// Seconds.
    [[nodiscard]] double Length() const { return FrameCount() / _frameRate; }

    /// Decodes the next frame into four bytes a pixel (opaque RGBA, rows from the top). False, and the
    /// pixels untouched, after the last frame.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    /// Frames decoded so far: the one shown last is this minus one.
    [[nodiscard]] int FramesDecoded() const { return _next; }

    /// The sound track as the bytes of a 16-bit WAV file; empty when the clip has none.
    [[nodiscard]] const std::string& SoundWave() const { return _wave; }

private:
    struct Packet {
        std::vector<unsigned char> bytes;
        std::int64_t granule = -1;
        std::int64_t number = 0;
        bool first = false;
        bool last = false;
    };
    struct Track;
    struct Decoder;

    static std::vector<Track> Demultiplex(std::string_view bytes);
    void OpenPicture(Track& track);
    void DecodeSound(Track& track);

    std::unique_ptr<Decoder> _decoder;
    std::vector<Packet> _frames;
    int _next = 0;
    int _width = 0;
    int _height = 0;
    double _frameRate = 0.0;
    std::string _wave;
};

}  // namespace zindora
