/*
 * Turns the text of a clip recipe into its settings, and a list of drawn frames plus sound samples
 * into one Ogg file. Reading splits the text at the jingle line: the part above is parsed here
 * statement by statement, the part below goes to the reader of sound recipes. Encoding converts
 * each frame to planes, feeds it to the Theora encoder and collects the finished pages with their
 * end times, then cuts the encoded sound into pages timed the same way. The two lists are merged
 * by time, and each keeps its own order.
 */
#include "asset_builder/clip_recipe.h"

#include <algorithm>
#include <cmath>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include "asset_builder/recipe_text.h"
#include "asset_builder/sound_synth.h"
#include "asset_builder/vorbis_file.h"

namespace zindora::build {
namespace {

/// Sharp enough for toys on a plain backdrop at a few hundred kilobytes a minute.
constexpr int kQuality = 44;
/// A fixed stream number, so that the same frames make the same file; the sound has its own.
constexpr int kPictureSerial = 0x7e0a;

Color ReadColor(WordReader& words, std::string_view what) {
    const std::string& word = words.Word(what);
    const auto color = Color::Parse(word);
    if (!color) words.Fail(fmt::format("{} is no colour", word));
    return *color;
}

/// An Ogg page with the moment its last packet ends, for interleaving the two tracks.
struct TimedPage {
    double end = 0.0;
    std::string bytes;
};

// The bytes are copied because an ogg_page only points into buffers of libogg, which later calls
// reuse.
std::string PageBytes(const ogg_page& page) {
    std::string bytes(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    return bytes;
}

/// Full-range RGB to studio-range BT.601, the chroma averaged over each square of four pixels.
void ToPlanes(const std::vector<std::uint8_t>& rgba, int width, int height, th_ycbcr_buffer planes,
              std::vector<unsigned char>& luma, std::vector<unsigned char>& blue,
              std::vector<unsigned char>& red) {
    // The caller sets the width and height of the planes beforehand; only data and stride are
    // filled in here. The data points into the three vectors, so they must stay alive and
    // unchanged until the encoder has taken the frame.
    const int codedWidth = static_cast<int>(planes[0].width);
    const int codedHeight = static_cast<int>(planes[0].height);
    // In studio range 16 is black, and 128 in both chroma planes is no colour.
    luma.assign(static_cast<size_t>(codedWidth) * codedHeight, 16);
    blue.assign(static_cast<size_t>(codedWidth / 2) * (codedHeight / 2), 128);
    red.assign(blue.size(), 128);
    // Coordinates past the right or bottom edge read the last column or row, so a square of four
    // that hangs over the edge still averages four samples.
    const auto at = [&](int x, int y, int c) {
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return static_cast<float>(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]) / 255.0f;
    };
    const auto byte = [](float v) {
        return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The three weights add up to 219, so black gives 16 and white gives 16 + 219 = 235.
            luma[static_cast<size_t>(y) * codedWidth + x] =
                byte(16.0f + 65.481f * at(x, y, 0) + 128.553f * at(x, y, 1) + 24.966f * at(x, y, 2));
        }
    }
    for (int y = 0; y < (height + 1) / 2; ++y) {
        for (int x = 0; x < (width + 1) / 2; ++x) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    r += at(2 * x + dx, 2 * y + dy, 0) / 4.0f;
                    g += at(2 * x + dx, 2 * y + dy, 1) / 4.0f;
                    b += at(2 * x + dx, 2 * y + dy, 2) / 4.0f;
                }
            }
            const size_t i = static_cast<size_t>(y) * (codedWidth / 2) + x;
            // The weights of each chroma plane sum to zero, so a grey gives 128 in both; pure blue
            // gives 128 + 112 = 240 here.
            blue[i] = byte(128.0f - 37.797f * r - 74.203f * g + 112.0f * b);
            red[i] = byte(128.0f + 112.0f * r - 93.786f * g - 18.214f * b);
        }
    }
    planes[0].data = luma.data();
    planes[0].stride = codedWidth;
    planes[1].data = blue.data();
    planes[1].stride = codedWidth / 2;
    planes[2].data = red.data();
    planes[2].stride = codedWidth / 2;
}

/// The pages of an Ogg file with one track, and when each ends at `rate` granules a second.
std::vector<TimedPage> SoundPages(const std::string& file) {
    ogg_sync_state sync{};
    ogg_sync_init(&sync);
    // The whole file goes into the buffer at once, so the loop below has nothing more to feed and
    // stops at the first result that is not a complete page.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::copy(file.begin(), file.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    std::vector<TimedPage> pages;
    ogg_page page{};
    double last = 0.0;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        // Header pages have granule 0, and a page on which no packet ends has -1. Both keep the
        // last time seen, so headers stay at 0.0. A granule of twice kSampleRate gives 2.0
        // seconds.
        if (granule > 0) last = static_cast<double>(granule) / kSampleRate;
        pages.push_back({last, PageBytes(page)});
    }
    ogg_sync_clear(&sync);
    return pages;
}

}  // namespace

int ClipRecipe::FrameCount() const {
    int frames = 0;
    for (const ClipShot& shot : shots)
        frames += static_cast<int>(std::lround(shot.seconds * static_cast<float>(rate)));
    return frames;
}

ClipRecipe ReadClipRecipe(std::string_view text) {
    ClipRecipe recipe;
    bool sized = false, timed = false, coloured = false;
    // Everything after the line "jingle" is the sound's own recipe.
    size_t jingleAt = std::string_view::npos;
    size_t headEnd = text.size();
    // The split is found on raw lines before any statement is parsed, so the sound's lines never
    // reach the settings below. An indented "jingle" does not count, as only the end of a line is
    // trimmed.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        if (line == "jingle") {
            headEnd = start;
            // This is the line break after the word, not the start of the next line, so the
            // sound's text begins with the empty rest of this line; the line numbers of its errors
            // rely on that.
            jingleAt = end;
            break;
        }
        start = end + 1;
    }
    const std::string_view head = text.substr(0, headEnd);
    int lastLine = 1;
    for (const Statement& statement : SplitStatements(head)) {
        lastLine = statement.line;
        WordReader words(statement);
        const std::string& keyword = words.Word("a setting");
        // Settings may come in any order and a repeated one replaces the earlier; toy lines add up
        // in the order written.
        if (keyword == "size") {
            // The coded picture is whole blocks of 16 pixels, and so is ours.
            recipe.width = words.Count("the width", 16, 1920);
            recipe.height = words.Count("the height", 16, 1920);
            if (recipe.width % 16 != 0 || recipe.height % 16 != 0)
                words.Fail("the size must be a multiple of 16");
            sized = true;
        } else if (keyword == "rate") {
            recipe.rate = words.Count("the frames a second", 1, 60);
            timed = true;
        } else if (keyword == "backdrop") {
            recipe.top = ReadColor(words, "the top colour");
            recipe.bottom = ReadColor(words, "the bottom colour");
            coloured = true;
        } else if (keyword == "toy") {
            ClipShot shot;
            shot.model = words.Word("the model");
            shot.seconds = words.Number("the seconds");
            if (shot.seconds <= 0.0f) words.Fail("a toy is shown for some time");
            recipe.shots.push_back(std::move(shot));
        } else {
            words.Fail(fmt::format("{} is not a setting: size, rate, backdrop, toy, then jingle", keyword));
        }
        if (keyword != "toy") words.ExpectEnd();
    }
    if (!sized || !timed || !coloured)
        throw RecipeError(lastLine, "a clip names its size, rate and backdrop");
    if (recipe.shots.empty()) throw RecipeError(lastLine, "a clip shows at least one toy");
    if (jingleAt == std::string_view::npos) throw RecipeError(lastLine, "a clip ends with its jingle");
    try {
        recipe.jingle = ReadSoundRecipe(text.substr(jingleAt));
    } catch (const RecipeError& error) {
        const auto before =
            static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(jingleAt), '\n'));
        throw RecipeError(error.Line() + before, error.what());
    }
    return recipe;
}

std::string EncodeTheora(int width, int height, int rate,
                         const std::vector<std::vector<std::uint8_t>>& frames,
                         const std::vector<float>& samples) {
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(width);
    info.frame_height = static_cast<ogg_uint32_t>(height);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.fps_numerator = static_cast<ogg_uint32_t>(rate);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_ITU_REC_470BG;
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    // A granule position holds the last keyframe above six bits that count the frames since, so
    // keyframes can be at most 64 frames apart.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    // The encoder keeps its own copy of the settings, so they can be released before the check, on
    // success and failure alike.
    th_info_clear(&info);
    if (encoder == nullptr) throw Error("the Theora encoder cannot be set up for {}x{}", width, height);
    ogg_stream_state stream{};
    ogg_stream_init(&stream, kPictureSerial);
    th_comment comment;
    th_comment_init(&comment);
    std::string first;
    std::string headers;
    std::vector<TimedPage> pictures;
    ogg_packet packet{};
    ogg_page page{};
    // The encoder hands out one header packet a call and returns 0 after the last; all must be
    // taken before the first frame goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        // The first header goes alone on the track's first page, which comes before any other page.
        while (ogg_stream_flush(&stream, &page) != 0) (first.empty() ? first : headers) += PageBytes(page);
    }
    th_comment_clear(&comment);
    th_ycbcr_buffer planes;
    // In 4:2:0 each chroma plane has half the width and height: 120 by 160 for a picture of 240 by
    // 320.
    for (int plane = 0; plane < 3; ++plane) {
        planes[plane].width = plane == 0 ? width : width / 2;
        planes[plane].height = plane == 0 ? height : height / 2;
    }
    std::vector<unsigned char> luma, blue, red;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        ToPlanes(frames[frame], width, height, planes, luma, blue, red);
        if (th_encode_ycbcr_in(encoder, planes) != 0) throw Error("frame {} does not encode", frame);
        // The encoder has to be told that no frame follows, so that it marks the final packet as
        // the end of the stream.
        const int last = frame + 1 == frames.size() ? 1 : 0;
        while (th_encode_packetout(encoder, last, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            // Until the last frame a page is taken only when libogg has gathered enough for one;
            // after it, the flush forces out what is still held.
            while ((last != 0 ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
                // The encoder turns the granule into seconds, so this must happen before it is
                // freed. A page on which no frame ends gets -1 and is written without waiting for
                // the sound.
                pictures.push_back({th_granule_time(encoder, ogg_page_granulepos(&page)), PageBytes(page)});
            }
        }
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);

    std::vector<TimedPage> sounds = SoundPages(EncodeClip(samples));
    std::string out = first;
    // Every track's first page, then the headers of both, then the pages in the order they play.
    if (!sounds.empty()) out += sounds.front().bytes;
    out += headers;
    // Page 0 is already written. Without any sound pages this is past the end, and the loops below
    // take pictures only.
    size_t sound = 1;
    // The sound's header pages end before any sample.
    while (sound < sounds.size() && sounds[sound].end == 0.0) out += sounds[sound++].bytes;
    size_t picture = 0;
    while (picture < pictures.size() || sound < sounds.size()) {
        // A tie goes to the picture: with pictures ending at 0.5 and 1.0 and sounds at 0.4 and
        // 1.0, the order is sound, picture, picture, sound.
        const bool takePicture = sound >= sounds.size() ||
                                 (picture < pictures.size() && pictures[picture].end <= sounds[sound].end);
        out += takePicture ? pictures[picture++].bytes : sounds[sound++].bytes;
    }
    return out;
}

}  // namespace zindora::build
