/*
 * Decodes PNG and WebP bytes into straight RGBA pixels, reworks those pixels in memory and encodes
 * them as PNG. Each decoder learns the size from the header first, allocates the Picture, then has
 * the library fill it, and throws Error if either step fails. Shrinking belongs before bleeding:
 * Shrink weights colour by alpha and writes black where all the covered pixels are clear, so
 * colour bled in earlier would be lost.
 */
#include "asset_builder/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <png.h>
#include <webp/decode.h>

#include "engine/core/error.h"

namespace zindora::build {
namespace {

// Must agree with the 4 bytes a pixel that Picture uses to size and index its buffer.
constexpr int kChannels = 4;
/// Enough passes to cover the blur of the smallest mip level an interface picture is drawn at.
constexpr int kBleedPasses = 16;

/// The share of pixel `index` (of width 1) that the span from `start` to `end` covers.
double Overlap(double start, double end, int index) {
    // A span from 1.5 to 3.0 covers 0.5 of pixel 1 and all of pixel 2; the outer max turns a span
    // that misses the pixel into 0 rather than a negative share.
    return std::max(0.0, std::min(end, index + 1.0) - std::max(start, static_cast<double>(index)));
}

/// Gives the pixel the mean colour of its neighbours whose colour is known; false when it has none.
bool TakeNeighbours(Picture& picture, const std::vector<bool>& known, int x, int y) {
    int sum[3] = {};
    int count = 0;
    for (int ny = std::max(0, y - 1); ny <= std::min(picture.height - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(picture.width - 1, x + 1); ++nx) {
            // The pixel itself lies in this window too, but the caller asks only about pixels not
            // yet known, so it never counts.
            if (!known[static_cast<std::size_t>(ny) * picture.width + nx]) continue;
            const std::uint8_t* neighbour = picture.Pixel(nx, ny);
            for (int channel = 0; channel < 3; ++channel) sum[channel] += neighbour[channel];
            ++count;
        }
    }
    if (count == 0) return false;
    std::uint8_t* pixel = picture.Pixel(x, y);
    // Alpha is left alone, so the pixel stays clear. The division drops the fraction: 255 and 0
    // average to 127.
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(sum[channel] / count);
    return true;
}

}  // namespace

void Picture::Paste(const Picture& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        // Whole rows are copied, alpha included, so the source replaces what was there and is not
        // blended over it.
        std::memcpy(Pixel(x, y + row), source.Pixel(0, row),
                    static_cast<std::size_t>(source.width) * kChannels);
    }
}

Picture DecodePng(std::string_view bytes) {
    png_image image{};
    // libpng's simplified API wants a zeroed struct with the version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        throw Error("not a PNG picture: {}", image.message);
    // Set between the two reads: libpng then converts grey, palette or 16-bit files to 8-bit RGBA,
    // which is what the buffer is sized for. The row stride of 0 below means tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0)
        throw Error("the PNG picture cannot be read: {}", image.message);
    return picture;
}

std::string EncodePng(const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This macro takes the struct and the size by name, not by address. It measures the encoded
    // picture without storing it, so that the string can be allocated for the second call.
    if (png_image_write_get_memory_size(image, size, 0, picture.rgba.data(), 0, nullptr) == 0)
        throw Error("the picture cannot be written as PNG: {}", image.message);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr) == 0)
        throw Error("the picture cannot be written as PNG: {}", image.message);
    bytes.resize(size);
    return bytes;
}

Picture DecodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (WebPGetInfo(data, bytes.size(), &width, &height) == 0) throw Error("not a WebP picture");
    Picture picture(width, height);
    const int stride = width * kChannels;
    // The header can be sound while the pixel data is cut short, so decoding needs its own check.
    if (WebPDecodeRGBAInto(data, bytes.size(), picture.rgba.data(), picture.rgba.size(), stride) == nullptr)
        throw Error("the WebP picture cannot be decoded");
    return picture;
}

Picture Shrink(const Picture& picture, int width, int height) {
    Picture out(width, height);
    // Source pixels per new pixel, not always whole: 3 pixels shrunk to 2 give a step of 1.5, and
    // the middle one is shared half and half.
    const double stepX = static_cast<double>(picture.width) / width;
    const double stepY = static_cast<double>(picture.height) / height;
    for (int y = 0; y < height; ++y) {
        const double top = y * stepY;
        const double bottom = top + stepY;
        for (int x = 0; x < width; ++x) {
            const double left = x * stepX;
            const double right = left + stepX;
            double sum[kChannels] = {};
            double area = 0.0;
            for (int sy = static_cast<int>(top);
                 sy < std::min(picture.height, static_cast<int>(std::ceil(bottom))); ++sy) {
                const double coverY = Overlap(top, bottom, sy);
                for (int sx = static_cast<int>(left);
                     sx < std::min(picture.width, static_cast<int>(std::ceil(right))); ++sx) {
                    const double weight = coverY * Overlap(left, right, sx);
                    const std::uint8_t* pixel = picture.Pixel(sx, sy);
                    // Colour counts by coverage times alpha. An opaque red pixel and a clear black
                    // one, merged in equal parts, give full red at alpha 128, not dark red.
                    const double alpha = weight * pixel[3];
                    for (int channel = 0; channel < 3; ++channel) sum[channel] += alpha * pixel[channel];
                    sum[3] += alpha;
                    area += weight;
                }
            }
            std::uint8_t* target = out.Pixel(x, y);
            for (int channel = 0; channel < 3; ++channel)
                target[channel] =
                    sum[3] > 0.0 ? static_cast<std::uint8_t>(std::lround(sum[channel] / sum[3])) : 0;
            target[3] = static_cast<std::uint8_t>(std::lround(area > 0.0 ? sum[3] / area : 0.0));
        }
    }
    return out;
}

void BleedIntoClear(Picture& picture) {
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * picture.width + x; };
    std::vector<bool> known(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) known[at(x, y)] = picture.Pixel(x, y)[3] > 0;
    }
    // Each pass reaches one pixel further from the visible ones.
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Pixels filled in this pass become sources only in the next one. Marking them in `known`
        // at once would smear colour along the scan order.
        std::vector<bool> next = known;
        bool changed = false;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (known[at(x, y)] || !TakeNeighbours(picture, known, x, y)) continue;
                next[at(x, y)] = true;
                changed = true;
            }
        }
        known = std::move(next);
        // Nothing left to fill, or no visible pixel to start from.
        if (!changed) break;
    }
}

}  // namespace zindora::build
