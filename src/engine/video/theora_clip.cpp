/*
 * Turns an in-memory Ogg file into a picture that is decoded a frame at a time and a WAV file that
 * is ready at once. The constructor splits the bytes into one Track per logical stream, picks the
 * Theora and Vorbis ones by the magic in their first packet, and hands them to OpenPicture and
 * DecodeSound. OpenPicture uses up the header packets and moves the rest into _frames, from which
 * each NextFrame call takes one. The packets are copies of their own, so the source bytes are not
 * needed after construction.
 */
#include "engine/video/theora_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include "engine/core/error.h"

namespace zindora {
namespace {

/// The picture's studio-range YCbCr of BT.601, which Theora codes, to full-range RGB.
std::uint8_t Channel(float value) {
    // Rounds first, then clamps, so a colour outside the RGB range saturates instead of wrapping:
    // luma 235 with cr 112 gives about 434 and is stored as 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Copies only the picture rectangle out of the larger coded planes, so x and y are positions in
// the coded frame and start at the picture's offset.
void ToRgba(const th_ycbcr_buffer planes, const th_info& info, std::vector<std::uint8_t>& rgba) {
    const int width = static_cast<int>(info.pic_width);
    const int height = static_cast<int>(info.pic_height);
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    // The chroma planes are as large as the luma plane or half as large on either axis.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    // Each axis is tested by itself: 4:2:0 halves both, 4:2:2 only the width, 4:4:4 neither.
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = top; y < top + height; ++y) {
        const unsigned char* luma = planes[0].data + static_cast<ptrdiff_t>(y) * planes[0].stride;
        // The shift is applied to the coded row, not to the row within the picture, so chroma
        // stays aligned when the offset is odd. With shiftY 1, rows 4 and 5 both read chroma row
        // 2.
        const unsigned char* blue = planes[1].data + static_cast<ptrdiff_t>(y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + static_cast<ptrdiff_t>(y >> shiftY) * planes[2].stride;
        for (int x = left; x < left + width; ++x) {
            // Luma runs from 16 to 235: 16 gives 0 and 235 gives 1.164 * 219, about 255. Chroma is
            // centred on 128, so a grey pixel adds nothing to any channel.
            const float l = 1.164f * (static_cast<float>(luma[x]) - 16.0f);
            const float cb = static_cast<float>(blue[x >> shiftX]) - 128.0f;
            const float cr = static_cast<float>(red[x >> shiftX]) - 128.0f;
            *out++ = Channel(l + 1.596f * cr);
            *out++ = Channel(l - 0.813f * cr - 0.391f * cb);
            *out++ = Channel(l + 2.018f * cb);
            *out++ = 255;
        }
    }
}

// Wraps stored bytes without copying them, so the vector must outlive the packet and keep its size
// meanwhile. The first flag matters: both codecs refuse their identification header without it.
ogg_packet View(std::vector<unsigned char>& bytes, std::int64_t granule, std::int64_t number, bool first,
                bool last) {
    ogg_packet packet{};
    packet.packet = bytes.data();
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = first ? 1 : 0;
    packet.e_o_s = last ? 1 : 0;
    packet.granulepos = granule;
    packet.packetno = number;
    return packet;
}

// Lowest byte first, whatever the machine's own order: 258 in two bytes becomes 2, 1.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffU));
}

// Builds a 44-byte PCM header and then the interleaved samples. The RIFF size leaves out its own
// first 8 bytes, hence 36 plus the data. Stereo at 44100 Hz has a block of 4 bytes and a rate of
// 176400 bytes a second.
std::string WaveFile(const std::vector<std::int16_t>& samples, int channels, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string out = "RIFF";
    AppendLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2);
    AppendLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    AppendLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    AppendLittleEndian(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    AppendLittleEndian(out, blockAlign, 2);
    AppendLittleEndian(out, 16, 2);
    out += "data";
    AppendLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace

/// One logical stream of the file, its packets in order.
struct TheoraClip::Track {
    std::vector<Packet> packets;

    // An Ogg stream names its codec in its first packet, so no other is looked at. The size test
    // keeps memcmp within a short packet.
    [[nodiscard]] bool Starts(std::string_view magic) const {
        if (packets.empty()) return false;
        const auto& bytes = packets.front().bytes;
        return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
    }
};

// Owns the libtheora state. The context stays null until the headers are read, so a constructor
// that throws before then frees only the info.
struct TheoraClip::Decoder {
    th_info info{};
    th_dec_ctx* context = nullptr;

    Decoder() { th_info_init(&info); }
    ~Decoder() {
        if (context != nullptr) th_decode_free(context);
        th_info_clear(&info);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

TheoraClip::TheoraClip(std::string_view bytes) : _decoder(std::make_unique<Decoder>()) {
    std::vector<Track> tracks = Demultiplex(bytes);
    const auto picture = std::ranges::find_if(tracks, [](const Track& t) { return t.Starts("\x80theora"); });
    if (picture == tracks.end()) throw Error("the video holds no Theora track");
    OpenPicture(*picture);
    const auto sound = std::ranges::find_if(tracks, [](const Track& t) { return t.Starts("\x01vorbis"); });
    if (sound != tracks.end()) DecodeSound(*sound);
}

// Defined here because the header only declares Decoder, and unique_ptr needs the whole type to
// delete it.
TheoraClip::~TheoraClip() = default;

// Feeds the whole file to libogg in one piece, then sorts its pages by serial number. Tracks are
// listed in the order their streams first appear.
std::vector<TheoraClip::Track> TheoraClip::Demultiplex(std::string_view bytes) {
    ogg_sync_state sync{};
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::map<int, ogg_stream_state> streams;
    std::map<int, size_t> order;
    std::vector<Track> tracks;
    ogg_page page{};
    while (ogg_sync_pageout(&sync, &page) == 1) {
        const int serial = ogg_page_serialno(&page);
        auto [at, added] = streams.try_emplace(serial);
        if (added) {
            ogg_stream_init(&at->second, serial);
            order[serial] = tracks.size();
            tracks.emplace_back();
        }
        if (ogg_stream_pagein(&at->second, &page) != 0) continue;
        ogg_packet packet{};
        // Taken only after emplace_back, which may move the vector's elements.
        Track& track = tracks[order[serial]];
        // A packet may run across pages; libogg keeps the unfinished part in the stream until a
        // later page completes it.
        while (ogg_stream_packetout(&at->second, &packet) == 1) {
            Packet copy;
            // The packet points into the stream's own buffer, which the next page may overwrite,
            // so its bytes are copied.
            copy.bytes.assign(packet.packet, packet.packet + packet.bytes);
            copy.granule = packet.granulepos;
            copy.number = packet.packetno;
            copy.first = packet.b_o_s != 0;
            copy.last = packet.e_o_s != 0;
            track.packets.push_back(std::move(copy));
        }
    }
    for (auto& [serial, stream] : streams) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return tracks;
}

// Reads headers until libtheora returns 0, which marks the first picture packet. That packet is
// not consumed, so it stays at index `at` and becomes frame 0.
void TheoraClip::OpenPicture(Track& track) {
    th_comment comment{};
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    size_t at = 0;
    int headers = 0;
    for (; at < track.packets.size(); ++at) {
        Packet& p = track.packets[at];
        ogg_packet packet = View(p.bytes, p.granule, p.number, p.first, p.last);
        const int result = th_decode_headerin(&_decoder->info, &comment, &setup, &packet);
        if (result == 0) break;
        if (result < 0) {
            th_setup_free(setup);
            th_comment_clear(&comment);
            throw Error("the video's picture headers do not read ({})", result);
        }
        ++headers;
    }
    th_comment_clear(&comment);
    // Theora has three headers: identification, comment and setup. The decoder needs the tables
    // from the last one.
    if (headers < 3 || setup == nullptr) {
        th_setup_free(setup);
        throw Error("the video's picture headers are incomplete");
    }
    _decoder->context = th_decode_alloc(&_decoder->info, setup);
    th_setup_free(setup);
    if (_decoder->context == nullptr) throw Error("the video's picture cannot be decoded");
    const th_info& info = _decoder->info;
    // Both are divisors later: the denominator here, the rate itself in Length.
    if (info.fps_denominator == 0 || info.fps_numerator == 0) throw Error("the video has no frame rate");
    _width = static_cast<int>(info.pic_width);
    _height = static_cast<int>(info.pic_height);
    _frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    _frames.assign(std::make_move_iterator(track.packets.begin() + static_cast<ptrdiff_t>(at)),
                   std::make_move_iterator(track.packets.end()));
}

// Frames build on earlier ones, so every packet goes through the decoder, in order and once. The
// counter moves before decoding, which is why the error names _next - 1.
bool TheoraClip::NextFrame(std::vector<std::uint8_t>& rgba) {
    if (_next >= FrameCount()) return false;
    Packet& p = _frames[static_cast<size_t>(_next++)];
    ogg_packet packet = View(p.bytes, p.granule, p.number, p.first, p.last);
    ogg_int64_t granule = 0;
    // A frame that repeats the one before it comes as an empty packet: the decoder keeps its picture.
    const int result = th_decode_packetin(_decoder->context, &packet, &granule);
    if (result != 0 && result != TH_DUPFRAME) throw Error("frame {} of the video does not decode", _next - 1);
    // The planes belong to the decoder and hold only until its next packet, so they are converted
    // at once.
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(_decoder->context, planes) != 0) throw Error("the video has no picture");
    ToRgba(planes, _decoder->info, rgba);
    return true;
}

// Decodes the whole track into interleaved 16-bit samples. The first three packets are headers;
// the synthesis state can be set up only after the third.
void TheoraClip::DecodeSound(Track& track) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool started = false;
    std::vector<std::int16_t> samples;
    size_t headers = 0;
    for (Packet& p : track.packets) {
        ogg_packet packet = View(p.bytes, p.granule, p.number, p.first, p.last);
        if (headers < 3) {
            if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) break;
            if (++headers == 3) {
                started = vorbis_synthesis_init(&dsp, &info) == 0;
                if (!started) break;
                vorbis_block_init(&dsp, &block);
            }
            continue;
        }
        // A packet that does not decode is passed over and the rest still play.
        if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&dsp, &block);
        float** pcm = nullptr;
        int count = 0;
        // Vorbis blocks overlap, so the first audio packet yields no samples yet.
        while ((count = vorbis_synthesis_pcmout(&dsp, &pcm)) > 0) {
            for (int i = 0; i < count; ++i) {
                for (int channel = 0; channel < info.channels; ++channel) {
                    const float value = std::clamp(pcm[channel][i], -1.0f, 1.0f);
                    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives
                    // -32767.
                    samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0f)));
                }
            }
            // Marks the samples as used; without it pcmout would return the same ones again and
            // the loop would not end.
            vorbis_synthesis_read(&dsp, count);
        }
    }
    // Read now, because vorbis_info_clear below wipes them.
    const int channels = info.channels;
    const auto rate = static_cast<int>(info.rate);
    if (started) {
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A sound track that does not read leaves the picture silent rather than unplayable.
    if (started && !samples.empty()) _wave = WaveFile(samples, channels, rate);
}

}  // namespace zindora
