// Draws a few of the game's text styles through the atlas and quads with a small software blit, the
// way the renderer's shader samples them, and writes build/text-preview.png to look at.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "text_fixture.h"

namespace zindora {
namespace {

/// An sRGB canvas, y down, one pixel to `kScale` interface units.
class Canvas {
public:
    // DrawQuad alone multiplies by this. Fill and At take interface units as pixels, so the three
    // agree only while it is 1.
    static constexpr float kScale = 1.0f;

    Canvas(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

    void Fill(Rect area, const Color& top, const Color& bottom) {
        for (int y = 0; y < _height; ++y) {
            // Rows count down from the top while interface units count up, so row 0 of 560 has its
            // centre at 559.5.
            const float uiY = static_cast<float>(_height - y) - 0.5f;
            if (uiY < area.min.y || uiY >= area.max.y) continue;
            const Color color = Mix(bottom, top, (uiY - area.min.y) / area.Size().y);
            for (int x = std::max(0, static_cast<int>(area.min.x));
                 x < std::min(_width, static_cast<int>(area.max.x)); ++x) {
                Blend(x, y, color);
            }
        }
    }

    /// Draws the layout with its box's origin at `at` (interface units, y up from the bottom left).
    void Draw(TextLayout& layout, Vec2 at, GlyphAtlas& atlas) {
        // Quads are painted in the order given, each over the last, which keeps drops and rims
        // beneath the faces.
        for (const TextQuad& quad : layout.Quads()) DrawQuad(quad, at, atlas);
    }

    // The point must lie on the canvas, as it is not clipped here. (320, 485) on a height of 560
    // reads column 320 of row 560 - 1 - 485 = 74.
    [[nodiscard]] Color At(Vec2 point) const {
        return _pixels[Index(static_cast<int>(point.x), _height - 1 - static_cast<int>(point.y))];
    }

    void WritePng(const std::string& file) const;

private:
    [[nodiscard]] size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    void DrawQuad(const TextQuad& quad, Vec2 at, GlyphAtlas& atlas) {
        const TextVertex& low = quad.corners[0];
        const TextVertex& high = quad.corners[2];
        const Vec2 from = (low.position + at) * kScale;
        const Vec2 to = (high.position + at) * kScale;
        for (int y = static_cast<int>(std::floor(from.y)); y < static_cast<int>(std::ceil(to.y)); ++y) {
            for (int x = static_cast<int>(std::floor(from.x)); x < static_cast<int>(std::ceil(to.x)); ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Floor and ceil take in partly covered pixels, and only those with their centre
                // inside stay. This also drops a quad with no width or height before `fieldAt`
                // divides by its size.
                if (centre.x < from.x || centre.x >= to.x || centre.y < from.y || centre.y >= to.y) continue;
                if (x < 0 || x >= _width || y < 0 || y >= _height) continue;
                const auto fieldAt = [&](Vec2 point) {
                    const Vec2 t = (point - from) / (to - from);
                    return Sample(atlas, quad.page, glm::mix(low.uv, high.uv, t));
                };
                const float field = fieldAt(centre);
                // How much the field changes over one pixel to the right and one up, so that the
                // soft edge stays about as wide on the canvas at any glyph size.
                const float change = std::abs(fieldAt(centre + Vec2{1, 0}) - field) +
                                     std::abs(fieldAt(centre + Vec2{0, 1}) - field);
                // The lower limit prevents a division by 0 where the field is flat.
                const float smoothing = std::max(0.7f * change, 1e-4f);
                // A smooth step centred on the edge: a field equal to the edge gives t = 0.5 and
                // coverage 0.25 * 2 = 0.5, one `smoothing` below it gives 0 and one above gives 1.
                const float t = std::clamp((field - (low.edge - smoothing)) / (2 * smoothing), 0.0f, 1.0f);
                const float coverage = t * t * (3 - 2 * t);
                const float up = (centre.y - from.y) / (to.y - from.y);
                Color color = Mix(ToColor(low.color), ToColor(high.color), up);
                color.a *= coverage;
                Blend(x, _height - 1 - y, color);
            }
        }
    }

    static Color ToColor(const std::array<std::uint8_t, 4>& bytes) {
        return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }

    static float Sample(GlyphAtlas& atlas, int page, Vec2 uv) {
        const int size = atlas.PageSize();
        const auto pixels = atlas.Pixels(page);
        // Texel centres lie at halves, so half a texel is taken off: uv 0.5 on a page of 128 gives
        // 63.5, an even mix of texels 63 and 64.
        const Vec2 texel = uv * static_cast<float>(size) - 0.5f;
        const int x = static_cast<int>(std::floor(texel.x));
        const int y = static_cast<int>(std::floor(texel.y));
        const float fx = texel.x - static_cast<float>(x);
        const float fy = texel.y - static_cast<float>(y);
        const auto read = [&](int px, int py) {
            // At the page's border a neighbour can lie at -1 or at `size`; clamping repeats the
            // outermost texel instead of reading outside the page.
            px = std::clamp(px, 0, size - 1);
            py = std::clamp(py, 0, size - 1);
            return pixels[static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)] /
                   255.0f;
        };
        const float topRow = read(x, y) * (1 - fx) + read(x + 1, y) * fx;
        const float bottomRow = read(x, y + 1) * (1 - fx) + read(x + 1, y + 1) * fx;
        return topRow * (1 - fy) + bottomRow * fy;
    }

    void Blend(int x, int y, const Color& color) {
        Color& pixel = _pixels[Index(x, y)];
        // The alpha serves as the weight, and mixing towards an opaque colour keeps an opaque
        // pixel opaque.
        pixel = Mix(pixel, color.WithAlpha(1.0f), color.a);
    }

    int _width;
    int _height;
    std::vector<Color> _pixels;
};

/// A PNG with stored (uncompressed) deflate blocks: enough for a picture to look at.
void Canvas::WritePng(const std::string& file) const {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    const auto big = [](std::string& to, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<char>(value >> shift & 0xff));
    };
    // The length counts the data alone, while the checksum covers the type as well. Chunks are
    // appended to `out` at once, so the order of calls is their order in the file.
    const auto chunk = [&](const char* type, const std::string& data) {
        big(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = type + data;
        std::uint32_t crc = 0xffffffffu;
        for (const char byte : body) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
        out += body;
        big(out, crc ^ 0xffffffffu);
    };
    std::string header;
    big(header, static_cast<std::uint32_t>(_width));
    big(header, static_cast<std::uint32_t>(_height));
    // The length is given because the string would otherwise end at its first zero byte. The bytes
    // ask for 8 bits a channel in RGB without alpha.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    chunk("IHDR", header);

    std::string raw;
    for (int y = 0; y < _height; ++y) {
        // Each row starts with its filter type, 0 for none, so a row of 720 pixels takes 1 + 720 *
        // 3 = 2161 bytes.
        raw.push_back(0);
        for (int x = 0; x < _width; ++x) {
            const Color& pixel = _pixels[Index(x, y)];
            for (const float channel : {pixel.r, pixel.g, pixel.b}) {
                raw.push_back(static_cast<char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
            }
        }
    }
    std::string zlib = "\x78\x01";
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : raw) {
        // This Adler-32 runs over the picture's bytes, not over the block headers. The cast
        // matters where char is signed, as bytes above 127 would otherwise be subtracted.
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, as its length has 16 bits. 560 rows of 2161 bytes
    // make 1210160, so 18 full blocks and one of 30530. The second condition writes one empty
    // block when there is no data.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        zlib.push_back(at + length >= raw.size() ? 1 : 0);
        // Lowest byte first, unlike the PNG numbers, and then the complement: 30530 is 0x7742 and
        // is written 42 77 bd 88.
        zlib.push_back(static_cast<char>(length & 0xff));
        zlib.push_back(static_cast<char>(length >> 8));
        zlib.push_back(static_cast<char>(~length & 0xff));
        zlib.push_back(static_cast<char>((~length >> 8) & 0xff));
        zlib.append(raw, at, length);
    }
    big(zlib, b << 16 | a);
    chunk("IDAT", zlib);
    chunk("IEND", "");
    // The stream creates no folder and by default throws nothing, so if the path cannot be opened,
    // no picture is written.
    std::ofstream(file, std::ios::binary) << out;
}

// Takes only colours that Color::Parse accepts, since the optional result is dereferenced at once.
Color Hex(std::string_view hex) {
    return *Color::Parse(hex);
}

TEST_F(TextTest, PreviewDrawsTheGameStyles) {
    Canvas canvas(720, 560);
    canvas.Fill({{0, 0}, {720, 560}}, Hex("#5cc2ff"), Hex("#2b7bea"));

    // A green button's label: white with a dark rim and a drop.
    canvas.Fill({{160, 440}, {560, 530}}, Hex("#8ff03c"), Hex("#3dbb1e"));
    TextStyle button = Style(56);
    button.outline = TextOutline{Hex("#1d6b12"), 3.5f};
    button.shadow = TextShadow{Hex("#1d6b12"), {0, -4}};
    // The box is centred on the point it is drawn at: 400 by 90 around (360, 485) covers the
    // button from (160, 440) to (560, 530). The button has to be filled first, as the label is
    // blended over what is there.
    TextLayout level = Layout("Level 24", button, {400, 90});
    canvas.Draw(level, {360, 485}, atlas);

    // The dialog's ribbon title and its big reward count.
    canvas.Fill({{150, 350}, {570, 420}}, Hex("#b678ff"), Hex("#7a3fe0"));
    TextStyle title = Style(46);
    title.outline = TextOutline{Hex("#3d1a8a"), 3.0f};
    title.shadow = TextShadow{Hex("#3d1a8a"), {0, -3}};
    TextLayout ribbon = Layout("Level clear!", title, {400, 70});
    canvas.Draw(ribbon, {360, 385}, atlas);

    // Running text on cream: plain dark brown, wrapped; and a gradient count with a navy rim.
    canvas.Fill({{40, 20}, {680, 330}}, Hex("#fff6e0"), Hex("#fff6e0"));
    TextStyle running = Style(28);
    running.color = Hex("#6b3a1e");
    running.horizontal = HorizontalAlignment::Left;
    TextLayout body =
        Layout("Clear the board before time runs out to win <color=#e8312f>three stars</color> and a chest.",
               running, {360, 130});
    canvas.Draw(body, {240, 250}, atlas);

    TextStyle count = Style(60);
    count.outline = TextOutline{Hex("#16205c"), 4.0f};
    count.shadow = TextShadow{Hex("#16205c"), {0, -4}};
    count.gradient = TextGradient{Hex("#ffffff"), Hex("#ffd43b")};
    TextLayout reward = Layout("+128", count, {220, 80});
    canvas.Draw(reward, {560, 250}, atlas);

    TextStyle chinese = Style(44);
    chinese.outline = TextOutline{Hex("#9a4a06"), 3.0f};
    chinese.shadow = TextShadow{Hex("#9a4a06"), {0, -3}};
    chinese.bestFit = BestFit{20, 44};
    canvas.Fill({{60, 40}, {340, 120}}, Hex("#ffd43b"), Hex("#ff9214"));
    TextLayout chineseLabel = Layout("关卡完成！Next", chinese, {260, 70});
    canvas.Draw(chineseLabel, {200, 80}, atlas);

    TextStyle small = Style(40);
    small.outline = TextOutline{Hex("#173f94"), 2.5f};
    small.bestFit = BestFit{16, 40};
    canvas.Fill({{380, 40}, {660, 120}}, Hex("#5cc2ff"), Hex("#2b7bea"));
    TextLayout pack = Layout("Starter pack deluxe", small, {250, 60});
    canvas.Draw(pack, {520, 80}, atlas);

    // A counter on its dark pill, small.
    canvas.Fill({{440, 138}, {640, 182}}, Hex("#16205c"), Hex("#16205c"));
    TextStyle counter = Style(28);
    counter.outline = TextOutline{Hex("#0b1030"), 2.0f};
    TextLayout coins = Layout("2,450  x60  1h", counter, {200, 44});
    canvas.Draw(coins, {540, 160}, atlas);

    canvas.WritePng("build/text-preview.png");

    // The face is white, its rim dark green, and the button shows between the letters' rims.
    const Color face = canvas.At({360 - 40, 485});
    EXPECT_GT(face.r + face.g + face.b, 2.4f) << "the middle of the label is its white face";
    // At 44, the top of its range, the label does not fit its box of 260 by 70, so best fit has to
    // go lower.
    EXPECT_LT(chineseLabel.FontSize(), 44.0f);
}

}  // namespace
}  // namespace zindora
