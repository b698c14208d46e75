// zindora-preview: draws models from their recipes, offscreen, for a person to judge.
//
//     zindora-preview [--grey] [--columns N] [--view PIXELS] OUT.png RECIPE...  each model from three sides
//     zindora-preview [--grey] --pile COUNT OUT.png RECIPE...      a pile of them dropped on the table
//     zindora-preview --poses OUT.png RECIPE...       each one's resting poses from above, at play size
//
// Each view is 90 pixels, the size at which a player must name a toy. --grey draws without colour,
// so that toys can be told apart by their outline alone.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "asset_builder/model_pictures.h"
#include "asset_builder/model_recipe.h"
#include "asset_builder/recipe_text.h"
#include "asset_builder/resting_poses.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/offscreen_context.h"

namespace {

namespace fs = std::filesystem;
using namespace zindora;

/// Cells a row in a picture of resting poses: few toys rest more than five ways worth a look.
constexpr int kPoseSlots = 6;

struct Options {
    bool grey = false;
    bool poses = false;
    int pile = 0;
    int columns = 4;
    /// Pixels per view; 90 is what the player sees, more is for looking closer.
    int view = build::pictures::kPlayerView;
    fs::path out;
    std::vector<fs::path> recipes;
};

std::vector<build::NamedModel> LoadModels(const Options& options) {
    std::vector<build::NamedModel> models;
    for (const fs::path& recipe : options.recipes) {
        const auto text = ReadFile(recipe);
        if (!text) throw Error("{} cannot be read", recipe.string());
        try {
            models.push_back({recipe.stem().string(), build::BuildModel(*text)});
        } catch (const build::RecipeError& error) {
            throw Error(error.Where(recipe.string()));
        }
        const MeshData& mesh = models.back().model.mesh;
        if (options.grey) build::pictures::MakeGrey(models.back().model.mesh);
        std::cout << models.back().name << ": " << mesh.indices.size() / 3 << " triangles, "
                  << mesh.hull.size() << " hull corners\n";
        if (!options.poses) continue;
        for (const build::RestingPose& pose : build::RestingPoses(mesh)) {
            std::cout << fmt::format(
                "  rests on {:6.3f} {:6.3f} {:6.3f}: {:3.0f} %, {:.2f} to {:.2f} across\n", pose.down.x,
                pose.down.y, pose.down.z, pose.likelihood * 100.0f, pose.narrowest, pose.widest);
        }
    }
    return models;
}

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (word == "--grey") {
            options.grey = true;
        } else if (word == "--poses") {
            options.poses = true;
        } else if (word == "--pile" && hasValue) {
            options.pile = std::stoi(arguments[++i]);
        } else if (word == "--view" && hasValue) {
            options.view = std::clamp(std::stoi(arguments[++i]), 16, 512);
        } else if (word == "--columns" && hasValue) {
            options.columns = std::stoi(arguments[++i]);
        } else if (options.out.empty()) {
            options.out = word;
        } else {
            options.recipes.emplace_back(word);
        }
    }
    if (options.out.empty() || options.recipes.empty()) {
        throw Error(
            "usage: zindora-preview [--grey] [--poses] [--pile COUNT] [--columns N] [--view PIXELS] OUT.png "
            "RECIPE...");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ReadOptions(std::span<char*>(argv, static_cast<size_t>(argc)));
        const std::vector<build::NamedModel> models = LoadModels(options);
        const OffscreenContext context;
        if (options.poses) {
            build::pictures::DrawRestingPoses(models, kPoseSlots, options.out);
        } else if (options.pile > 0) {
            build::pictures::DrawPile(models, options.pile, options.out);
        } else {
            build::pictures::DrawViews(models, options.columns, options.view, options.out);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zindora-preview: " << error.what() << "\n";
        return 1;
    }
}
