/*
 * Turns mono float samples into Ogg Vorbis bytes in memory and back, with libvorbis and libogg.
 * When encoding, samples pass through the analysis state into blocks, blocks into packets, packets
 * into the Ogg stream, and finished pages into one string. When decoding, vorbisfile pulls from a
 * cursor over the given bytes. The clip encoder joins the two: it encodes, decodes its own result,
 * measures the peak, and tries again with quieter samples until the peak passes or four rounds are
 * spent.
 */
#include "asset_builder/vorbis_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "asset_builder/sound_synth.h"
#include "engine/core/error.h"

namespace zindora::build {
namespace {

/// Soft sounds with bells in them keep their shimmer at this quality, and a second of it is a
/// few kilobytes.
constexpr float kQuality = 0.5f;
/// A fixed stream number, so that the same samples make the same file.
constexpr int kSerial = 0x5a1d;

/// The encoder's state, released whichever way the encoding ends.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 1, kSampleRate, kQuality) != 0) {
            // A throw from a constructor skips the destructor, so the info set up so far is
            // cleared here.
            vorbis_info_clear(&_info);
            throw Error("the Vorbis encoder cannot be set up");
        }
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, kSerial);
    }
    // Releases in the reverse order of the set-up: the block refers to the analysis state, and
    // that state to the info, so the info goes last.
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Good for one call per encoder: it ends the stream and moves the gathered bytes out.
    std::string Encode(std::span<const float> samples) {
        ogg_packet header{}, comment{}, books{};
        vorbis_analysis_headerout(&_dsp, &_comment, &header, &comment, &books);
        ogg_stream_packetin(&_stream, &header);
        ogg_stream_packetin(&_stream, &comment);
        ogg_stream_packetin(&_stream, &books);
        // Flushing closes the page after the three headers, because Vorbis in Ogg wants the audio
        // to begin on a fresh page.
        Pages(true);
        constexpr size_t kChunk = 4096;
        for (size_t at = 0; at < samples.size(); at += kChunk) {
            // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
            const size_t count = std::min(kChunk, samples.size() - at);
            float** buffer = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
            std::memcpy(buffer[0], samples.data() + at, count * sizeof(float));
            vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
            Drain();
        }
        // A count of zero marks the end of the input, so the encoder gives up the samples it still
        // holds and marks the last packet as the end of the stream.
        vorbis_analysis_wrote(&_dsp, 0);
        Drain();
        Pages(true);
        return std::move(_bytes);
    }

private:
    // The encoder keeps samples back until a block is full, so one chunk may yield no block or
    // several; this takes whatever is ready.
    void Drain() {
        ogg_packet packet{};
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
                Pages(false);
            }
        }
    }

    // Without `flush` a page comes out only once enough data has gathered; with it, the
    // part-filled page comes out too. The page points into the stream's own memory, so it is
    // copied before the next call.
    void Pages(bool flush) {
        ogg_page page{};
        while ((flush ? ogg_stream_flush(&_stream, &page) : ogg_stream_pageout(&_stream, &page)) != 0) {
            _bytes.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            _bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

/// The file's bytes as the decoder reads them.
struct Reading {
    std::string_view bytes;
    size_t at = 0;
};

// Keeps to the contract of `fread`: it returns whole items, and zero at the end of the bytes tells
// vorbisfile that the input is over.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    auto& reading = *static_cast<Reading*>(source);
    const size_t n = std::min(size * count, reading.bytes.size() - reading.at);
    std::memcpy(into, reading.bytes.data() + reading.at, n);
    reading.at += n;
    return size == 0 ? 0 : n / size;
}

}  // namespace

std::string EncodeVorbis(std::span<const float> samples) {
    return Encoder().Encode(samples);
}

std::vector<float> DecodeVorbis(std::string_view bytes) {
    Reading reading{bytes};
    OggVorbis_File file{};
    // With no seek or tell callback the input is read straight through as a stream, and with no
    // close callback the bytes stay the caller's.
    const ov_callbacks callbacks{ReadBytes, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reading, &file, nullptr, 0, callbacks) != 0)
        throw Error("the bytes are no Ogg Vorbis file");
    std::vector<float> samples;
    const vorbis_info* info = ov_info(&file, -1);
    const bool mono = info != nullptr && info->channels == 1;
    int section = 0;
    float** channels = nullptr;
    long read = 0;
    // Zero ends the stream and a negative value is an error. For a clip that is not mono the loop
    // never runs; both cases throw only after `ov_clear` has released the decoder.
    while (mono && (read = ov_read_float(&file, &channels, 4096, &section)) > 0) {
        samples.insert(samples.end(), channels[0], channels[0] + read);
    }
    ov_clear(&file);
    if (!mono) throw Error("the clip is not mono");
    if (read < 0) throw Error("the Ogg Vorbis file is damaged");
    return samples;
}

std::string EncodeClip(std::vector<float> samples) {
    for (int round = 0; round < 4; ++round) {
        std::string bytes = EncodeVorbis(samples);
        const float peak = PeakDb(DecodeVorbis(bytes));
        if (peak < kPeakLimit) return bytes;
        // Aims 0.2 dB below the limit: a peak 1 dB over it gives 10^(-1.2/20), a gain of about
        // 0.87. The gain is applied to the source samples, not to the decoded ones, so coding loss
        // does not build up over the rounds.
        const float gain = std::pow(10.0f, (kPeakLimit - 0.2f - peak) / 20.0f);
        for (float& sample : samples) sample *= gain;
    }
    throw Error("the clip's peak cannot be held under {} dB", kPeakLimit);
}

}  // namespace zindora::build
