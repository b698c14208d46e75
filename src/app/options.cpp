/*
 * Works out the default data folder from the environment, checks a canvas size given as text and
 * builds the version line.
 */
#include "app/options.h"

#include <cstdlib>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora::app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

}  // namespace

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative, empty or unset XDG_DATA_HOME falls through to HOME, and without HOME the folder
    // lands under the working directory.
    if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "zindora3d";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return base / ".local" / "share" / "zindora3d";
}

std::optional<Vec2> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    // "720x1280" gives two parts and passes; "720" gives one and is refused, and "32x1280" fails
    // below because 32 is under the smallest side.
    if (sides.size() != 2) return std::nullopt;
    const auto width = ParseInt(sides[0]);
    const auto height = ParseInt(sides[1]);
    const auto fits = [](std::optional<int> side) {
        return side && *side >= kSmallestSide && *side <= kLargestSide;
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

std::string VersionText() {
    return "Zindora 3D " ZINDORA_VERSION;
}

}  // namespace zindora::app
