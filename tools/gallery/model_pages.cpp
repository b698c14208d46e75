#include "gallery/model_pages.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/gallery/contact_sheet.h"
#include "app/game.h"
#include "asset_builder/model_pictures.h"
#include "asset_builder/recipe_text.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/platform/offscreen_context.h"
#include "engine/scene/world.h"

namespace zindora::gallery {
namespace {

namespace fs = std::filesystem;

/// A pile as large as a level's.
constexpr int kPileSize = 150;
/// The sheet is drawn three pixels a unit, so that a view of 30 units is the player's 90 pixels.
constexpr int kSheetWidth = 2160;
constexpr int kSheetHeight = 3840;
/// Poses a toy shows on the pose pages: round toys rest many ways that look alike, and the sixth
/// likeliest of any toy is rare.
constexpr int kPoseSlots = 6;
/// Toys a pose page holds at one picture pixel a sheet pixel, so that they show at the pile's size.
constexpr size_t kPosesAPage = 22;
constexpr std::string_view kModelFolder = "Elements/";
constexpr std::string_view kBoardFolder = "Elements/Board/";

/// Every recipe below "Elements/", built as the asset builder builds it, by resource path.
std::vector<build::NamedModel> LoadModels() {
    const Assets assets(app::BuiltInAssetFolders());
    std::vector<build::NamedModel> models;
    for (const std::string& path : assets.List("Elements", ".model")) {
        const std::string file = path + ".model";
        const auto text = assets.Read(file);
        if (!text) throw Error("{} cannot be read", file);
        try {
            models.push_back({path, build::BuildModel(*text)});
        } catch (const build::RecipeError& error) {
            throw Error(error.Where(file));
        }
    }
    return models;
}

std::string ShortName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// One picture of each toy's three views, under "models/" or "models_grey/", by name.
std::vector<std::string> DrawViews(std::vector<build::NamedModel> models, bool grey, const fs::path& out) {
    const std::string folder = grey ? "models_grey" : "models";
    fs::create_directories(out / folder);
    std::vector<std::string> pictures;
    for (build::NamedModel& named : models) {
        if (named.name.starts_with(kBoardFolder)) continue;
        if (grey) build::pictures::MakeGrey(named.model.mesh);
        const std::string picture = folder + "/" + ShortName(named.name);
        build::pictures::DrawViews({&named, 1}, 1, build::pictures::kPlayerView, out / (picture + ".png"));
        pictures.push_back(picture);
    }
    return pictures;
}

/// Each toy's resting poses, under "poses/", by name.
std::vector<std::string> DrawPoses(const std::vector<build::NamedModel>& models, const fs::path& out) {
    fs::create_directories(out / "poses");
    std::vector<std::string> pictures;
    for (const build::NamedModel& named : models) {
        if (named.name.starts_with(kBoardFolder)) continue;
        const std::string picture = "poses/" + ShortName(named.name);
        build::pictures::DrawRestingPoses({&named, 1}, kPoseSlots, out / (picture + ".png"));
        pictures.push_back(picture);
    }
    return pictures;
}

/// The sheet template's cells, one a picture, drawn three pixels a unit into `file`.
void DrawSheet(const app::DriveSetup& base, std::string_view sheet, const std::vector<std::string>& pictures,
               const fs::path& file, const fs::path& out) {
    app::DriveSetup setup = base;
    setup.dataDir = out / ".scratch" / file.stem();
    setup.assets = out;
    setup.width = kSheetWidth;
    setup.height = kSheetHeight;
    setup.firstScene = std::string(sheet);
    fs::remove_all(setup.dataDir);
    app::Driver driver(setup, std::cout);
    auto* cells = driver.GetGame().GetEngine().Tree().Root().GetComponentInChildren<app::ContactSheet>();
    if (cells == nullptr) throw Error("{} has no ContactSheet", sheet);
    cells->Show(pictures);
    std::istringstream lines("wait 0.2\nshot \"" + file.string() + "\"\n");
    std::ostringstream errors;
    if (driver.Run(lines, errors) != 0) throw Error("{}: {}", file.filename().string(), errors.str());
}

}  // namespace

std::vector<std::string> DrawModelPages(const app::DriveSetup& base, const fs::path& out) {
    const std::vector<build::NamedModel> models = LoadModels();
    std::vector<std::string> colour, grey, poses;
    {
        const OffscreenContext context;
        poses = DrawPoses(models, out);
        colour = DrawViews(models, false, out);
        grey = DrawViews(models, true, out);
        std::vector<build::NamedModel> pile;
        pile.reserve(models.size());
        for (const build::NamedModel& named : models) {
            pile.push_back({ShortName(named.name), named.model});
        }
        build::pictures::DrawPile(pile, kPileSize, out / "pile.png");
    }
    std::vector<std::string> sketches;
    for (const build::NamedModel& named : models) {
        if (!named.name.starts_with(kBoardFolder))
            sketches.push_back("Sketch/" + named.name.substr(kModelFolder.size()));
    }
    DrawSheet(base, "Templates/Gallery/ModelSheet", colour, out / "models.png", out);
    DrawSheet(base, "Templates/Gallery/ModelSheet", grey, out / "models_grey.png", out);
    DrawSheet(base, "Templates/Gallery/SketchSheet", sketches, out / "sketches.png", out);
    std::vector<std::string> drawn{"models", "models_grey", "sketches", "pile"};
    for (size_t first = 0, page = 1; first < poses.size(); first += kPosesAPage, ++page) {
        const auto end =
            poses.begin() + static_cast<std::ptrdiff_t>(std::min(first + kPosesAPage, poses.size()));
        const std::string name = "poses_" + std::to_string(page);
        DrawSheet(base, "Templates/Gallery/PoseSheet",
                  {poses.begin() + static_cast<std::ptrdiff_t>(first), end}, out / (name + ".png"), out);
        drawn.push_back(name);
    }
    fs::remove_all(out / "models");
    fs::remove_all(out / "models_grey");
    fs::remove_all(out / "poses");
    return drawn;
}

}  // namespace zindora::gallery
