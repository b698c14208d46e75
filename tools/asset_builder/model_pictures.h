#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "asset_builder/clip_recipe.h"
#include "asset_builder/model_recipe.h"
#include "engine/core/mesh_data.h"

namespace zindora::build {

/// A model to draw, by the name people know it by.
struct NamedModel {
    std::string name;
    Model model;
};

/// Pictures of models for people to judge and for the game to show: each model from three sides,
/// a pile on the table as the player sees it, and the showcase picture the game shows of a model
/// ("Sketch/..."). Each needs a current GL context, such as an `OffscreenContext`, and draws the
/// same pixels for the same models every time.
namespace pictures {

/// Pixels a side of a view: the size at which a player must name a toy.
inline constexpr int kPlayerView = 90;

/// Pixels a unit of a toy's own as the pile shows it on a phone 720 pixels wide: the play screen
/// shows a world unit over 100 of them, and a toy falls into the pile at 1.2 times its size.
inline constexpr int kPilePixelsPerUnit = 120;
/// Pixels a side of one resting pose's cell: a toy of one unit and a little room.
inline constexpr int kPoseCell = 144;

/// The colours kept as light, so that a toy can be judged by its outline and shading alone.
void MakeGrey(MeshData& mesh);

/// Each model from above as it lies on the table, tipped towards the eye and from its side, `view`
/// pixels a side, `columns` models a row, on the table's blue.
void DrawViews(std::span<const NamedModel> models, int columns, int view, const std::filesystem::path& out);

/// Each model's resting poses from straight above at play size, the likeliest first, `slots` cells
/// a row: in colour, and below them in grey. Two rows a model, on the table's blue.
void DrawRestingPoses(std::span<const NamedModel> models, int slots, const std::filesystem::path& out);

/// The game's portrait view: `count` toys dropped on the table with the game's physics and settled,
/// and the tray below with seven toys in their tray pose. Models named "table" and "tray" stand in
/// for plain ones.
void DrawPile(std::span<const NamedModel> models, int count, const std::filesystem::path& out);

/// The model in its showcase pose, filling a square of `pixels` a side on a clear background:
/// sRGB bytes with straight alpha, rows from the top, for `SavePicture`.
[[nodiscard]] std::vector<std::uint8_t> DrawSketch(const Model& model, int pixels);

/// The frames of a house video: each toy of the recipe (`models` in its order) turning once about
/// its own axis in its showcase pose while it hops, on the recipe's backdrop with a soft light
/// behind the toy. Opaque sRGB bytes, rows from the top, the same every time.
[[nodiscard]] std::vector<std::vector<std::uint8_t>> DrawClip(const ClipRecipe& recipe,
                                                              std::span<const Model> models);

}  // namespace pictures
}  // namespace zindora::build
