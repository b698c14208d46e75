#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "asset_builder/sound_recipe.h"
#include "engine/core/color.h"

namespace zindora::build {

/// One toy's turn in a clip: it spins once about its own axis while it hops.
struct ClipShot {
    /// The model's source, relative to the source folder: "Elements/duck.model".
    std::string model;
    float seconds = 1.0f;
};

/// A house video made of our own toys: a picture size, a frame rate, a backdrop that runs from one
/// colour at the top to another at the bottom, the toys in turn, and a jingle written as a sound
/// recipe. The same recipe makes the same file.
struct ClipRecipe {
    int width = 240;
    int height = 320;
    int rate = 12;
    Color top;
    Color bottom;
    std::vector<ClipShot> shots;
    SoundRecipe jingle;

    [[nodiscard]] int FrameCount() const;
};

/// Reads a clip's recipe (docs/content.md): its settings, a line per toy, then "jingle" and the
/// lines of a sound recipe. Throws `RecipeError`.
[[nodiscard]] ClipRecipe ReadClipRecipe(std::string_view text);

/// Frames of four bytes a pixel, rows from the top, and mono samples at the clip rate, as one Ogg
/// file of a Theora and a Vorbis track. The same frames and samples give the same bytes.
[[nodiscard]] std::string EncodeTheora(int width, int height, int rate,
                                       const std::vector<std::vector<std::uint8_t>>& frames,
                                       const std::vector<float>& samples);

}  // namespace zindora::build
