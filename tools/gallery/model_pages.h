#pragma once

#include <filesystem>

#include "app/drive/driver.h"

namespace zindora::gallery {

/// The gallery's pictures of the toys, for judging them beside each other: "models.png" and
/// "models_grey.png" (every model, named, from above, tipped and from its side, 90 pixels a view),
/// "sketches.png" (each toy's "Sketch/" picture as the game shows it) and "pile.png" (a hundred and
/// fifty dropped on the table with the game's physics, as the player sees them), and "poses_1.png"
/// and on (each toy in each way it comes to rest, from above at the pile's size, in colour and in
/// grey). Returns the names of the pictures drawn.
std::vector<std::string> DrawModelPages(const app::DriveSetup& base, const std::filesystem::path& out);

}  // namespace zindora::gallery
