/*
 * Packs sprites into page pictures and writes a text index of where each went. Pack drops sprites
 * that are too large or empty, sorts the rest, and has Arrange give each a page and a place,
 * trying existing pages in order before opening a new one. Each page tracks its free space as a
 * skyline of runs. Only after all places are settled are the page pictures made, at the height
 * really used, and the pixels pasted. The placements point into the sorted sprite list, which must
 * therefore stay unchanged until the index is written.
 */
#include "asset_builder/atlas_packer.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/error.h"

namespace zindora::build {
namespace {

/// A run of the page's top edge of free space: everything below `y` from `x` to `x + width` is taken.
struct Skyline {
    int x = 0;
    int y = 0;
    int width = 0;
};

struct Place {
    int x = 0;
    int y = 0;
};

/// Bottom-left skyline packing: each box goes where its top ends highest, then furthest left.
class PageLayout {
public:
    PageLayout() : _skyline{{0, 0, AtlasPacker::kPageSize}} {}

    [[nodiscard]] std::optional<Place> Add(int width, int height) {
        std::optional<Place> best;
        std::size_t bestIndex = 0;
        for (std::size_t index = 0; index < _skyline.size(); ++index) {
            const std::optional<int> y = Fits(index, width, height);
            // Strictly less keeps the first of equal candidates, and the runs go from left to
            // right, so ties go to the leftmost.
            if (y && (!best || *y < best->y)) {
                best = Place{_skyline[index].x, *y};
                bestIndex = index;
            }
        }
        if (best) Occupy(bestIndex, *best, width, height);
        return best;
    }
    [[nodiscard]] int Height() const { return _height; }

private:
    /// The top of a box of this size whose left edge is the start of run `index`, if it fits.
    [[nodiscard]] std::optional<int> Fits(std::size_t index, int width, int height) const {
        if (_skyline[index].x + width > AtlasPacker::kPageSize) return std::nullopt;
        int y = 0;
        // The box rests on the lowest-reaching run beneath it: 150 wide over a run of 100 at y 50
        // and then one at y 0, it must start at y 50. The space left under it beside the taken
        // part is given up.
        for (int left = width; left > 0 && index < _skyline.size(); ++index) {
            y = std::max(y, _skyline[index].y);
            left -= _skyline[index].width;
        }
        if (y + height > AtlasPacker::kPageSize) return std::nullopt;
        return y;
    }

    void Occupy(std::size_t index, Place place, int width, int height) {
        // The new run goes in first, and the runs it covers are then cut back. A box of 100 by 50
        // on an empty page inserts (0, 50, 100) and trims the old run from (0, 0, 2048) to (100,
        // 0, 1948).
        _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(index),
                        {place.x, place.y + height, width});
        const int right = place.x + width;
        for (std::size_t next = index + 1; next < _skyline.size();) {
            Skyline& run = _skyline[next];
            if (run.x >= right) break;
            const int cut = std::min(right - run.x, run.width);
            run.x += cut;
            run.width -= cut;
            if (run.width > 0) break;
            // The next run slides into this index, so the loop does not advance.
            _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(next));
        }
        // Joins neighbours at the same height into one run, which leaves fewer starting points to
        // try. The index stays put after a join, so three in a row become one.
        for (std::size_t next = 0; next + 1 < _skyline.size();) {
            if (_skyline[next].y == _skyline[next + 1].y) {
                _skyline[next].width += _skyline[next + 1].width;
                _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(next) + 1);
            } else {
                ++next;
            }
        }
        _height = std::max(_height, place.y + height);
    }

    // Runs are ordered by x, touch each other and together span the whole page width; Fits and
    // Occupy rely on this.
    std::vector<Skyline> _skyline;
    int _height = 0;
};

struct Placed {
    const PackedSprite* sprite = nullptr;
    std::size_t page = 0;
    Place place;
};

/// Repeats the sprite's outermost pixels into its gutter, so that filtering at its edge sees itself.
void PasteWithGutter(Picture& page, const Picture& picture, Place place) {
    const int gutter = AtlasPacker::kGutter;
    for (int y = -gutter; y < picture.height + gutter; ++y) {
        const int sourceY = std::clamp(y, 0, picture.height - 1);
        for (int x = -gutter; x < picture.width + gutter; ++x) {
            const int sourceX = std::clamp(x, 0, picture.width - 1);
            // Coordinates from -4 up to 3 past the far edge stay on the page, because Arrange
            // reserved the gutter and moved the place inwards by it.
            std::copy_n(picture.Pixel(sourceX, sourceY), 4, page.Pixel(place.x + x, place.y + y));
        }
    }
}

/// An earlier sprite with the same pixels, whose place this one shares: a coin is a prop and a counter's
/// icon.
const Placed* SamePicture(const std::vector<Placed>& placed, const PackedSprite& sprite) {
    for (const Placed& other : placed) {
        const Picture& picture = other.sprite->picture;
        // The sizes must match too, as 2 by 8 and 4 by 4 pixels have equally long data. Borders
        // are not compared, since each sprite keeps its own index line.
        if (picture.width == sprite.picture.width && picture.height == sprite.picture.height &&
            picture.rgba == sprite.picture.rgba)
            return &other;
    }
    return nullptr;
}

std::vector<Placed> Arrange(const std::vector<PackedSprite>& sprites, std::vector<PageLayout>& pages) {
    std::vector<Placed> placed;
    placed.reserve(sprites.size());
    const int gutter = AtlasPacker::kGutter;
    for (const PackedSprite& sprite : sprites) {
        if (const Placed* same = SamePicture(placed, sprite)) {
            placed.push_back({&sprite, same->page, same->place});
            continue;
        }
        const int width = sprite.picture.width + 2 * gutter;
        const int height = sprite.picture.height + 2 * gutter;
        std::optional<Place> place;
        std::size_t page = 0;
        // The page number is raised once more after a success, so it ends one past the page used:
        // a fit on page 0 leaves 1. The new-page branch sets it the same way, and the 1 is taken
        // off when the entry is stored.
        for (; page < pages.size() && !place; ++page) place = pages[page].Add(width, height);
        if (!place) {
            pages.emplace_back();
            // A fresh page has room for whatever Pack lets through: 1024 plus two gutters of 4 is
            // 1032, well under 2048.
            place = pages.back().Add(width, height);
            page = pages.size();
        }
        placed.push_back({&sprite, page - 1, {place->x + gutter, place->y + gutter}});
    }
    return placed;
}

}  // namespace

std::vector<BuiltFile> AtlasPacker::Pack(const std::string& name, std::vector<PackedSprite> sprites) {
    // Must come before arranging: an oversized sprite might fit no page, and an empty one has no
    // edge pixels to repeat into a gutter.
    std::erase_if(sprites, [](const PackedSprite& sprite) {
        return sprite.picture.width > kLargestSprite || sprite.picture.height > kLargestSprite ||
               sprite.picture.width == 0 || sprite.picture.height == 0;
    });
    // Tall and wide first packs tightly; the path settles ties, so the order given never matters.
    std::sort(sprites.begin(), sprites.end(), [](const PackedSprite& a, const PackedSprite& b) {
        // Negated sizes put the largest first in an ascending sort.
        return std::tuple(-a.picture.height, -a.picture.width, a.path) <
               std::tuple(-b.picture.height, -b.picture.width, b.path);
    });
    for (std::size_t index = 1; index < sprites.size(); ++index) {
        if (sprites[index].path == sprites[index - 1].path)
            throw Error("{} is given twice", sprites[index].path);
    }
    std::vector<PageLayout> layouts;
    const std::vector<Placed> placed = Arrange(sprites, layouts);
    std::vector<Picture> pages;
    std::string index;
    for (std::size_t page = 0; page < layouts.size(); ++page) {
        pages.emplace_back(kPageSize, layouts[page].Height());
        index += fmt::format("page {}-{} {} {}\n", name, page, kPageSize, layouts[page].Height());
    }
    std::vector<const Placed*> byPath;
    for (const Placed& entry : placed) {
        // Works on a copy and before pasting, so the gutter repeats the treated pixels while the
        // caller's sprite list stays as it was. Sprites that share a place write the same pixels
        // there again.
        PackedSprite copy = *entry.sprite;
        BleedIntoClear(copy.picture);
        PasteWithGutter(pages[entry.page], copy.picture, entry.place);
        byPath.push_back(&entry);
    }
    std::sort(byPath.begin(), byPath.end(),
              [](const Placed* a, const Placed* b) { return a->sprite->path < b->sprite->path; });
    for (const Placed* entry : byPath) {
        const PackedSprite& sprite = *entry->sprite;
        index += fmt::format("{} {} {} {} {} {} {} {} {} {}\n", sprite.path, entry->page, entry->place.x,
                             entry->place.y, sprite.picture.width, sprite.picture.height, sprite.border[0],
                             sprite.border[1], sprite.border[2], sprite.border[3]);
    }
    // Page files are numbered as in the index's page lines. With no sprites left, the result is an
    // empty index and no pages.
    std::vector<BuiltFile> files{{name + ".atlas", index}};
    for (std::size_t page = 0; page < pages.size(); ++page)
        files.push_back({fmt::format("{}-{}.png", name, page), EncodePng(pages[page])});
    return files;
}

}  // namespace zindora::build
