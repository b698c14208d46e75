// zindora-clip: a house video of our own toys, drawn offscreen from its recipe and encoded with its
// jingle as an Ogg file of Theora and Vorbis. The build runs it for the video that ships with the
// game and for the one the local service serves; drawing needs a GL context (offscreen:
// EGL_PLATFORM=surfaceless).
//
//     zindora-clip --out FILE.ogv SOURCE_FOLDER RECIPE.clip

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "asset_builder/clip_recipe.h"
#include "asset_builder/model_pictures.h"
#include "asset_builder/model_recipe.h"
#include "asset_builder/recipe_text.h"
#include "asset_builder/sound_synth.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/offscreen_context.h"

namespace {

namespace fs = std::filesystem;
using namespace zindora;

int Run(std::span<char*> arguments) {
    if (arguments.size() != 5 || std::string_view(arguments[1]) != "--out") {
        std::cerr << "usage: zindora-clip --out FILE.ogv SOURCE_FOLDER RECIPE.clip\n";
        return 2;
    }
    const fs::path out = arguments[2];
    const fs::path root = arguments[3];
    const fs::path source = arguments[4];
    const auto text = ReadFile(source);
    if (!text) {
        std::cerr << source.string() << ":1: the file cannot be read\n";
        return 1;
    }
    build::ClipRecipe recipe;
    try {
        recipe = build::ReadClipRecipe(*text);
    } catch (const build::RecipeError& error) {
        std::cerr << error.Where(source.string()) << "\n";
        return 1;
    }
    std::vector<build::Model> models;
    for (const build::ClipShot& shot : recipe.shots) {
        const fs::path file = root / shot.model;
        const auto model = ReadFile(file);
        if (!model) throw Error("the toy {} of {} cannot be read", shot.model, source.string());
        try {
            models.push_back(build::BuildModel(*model));
        } catch (const build::RecipeError& error) {
            std::cerr << error.Where(file.string()) << "\n";
            return 1;
        }
    }
    const OffscreenContext context;
    const auto frames = build::pictures::DrawClip(recipe, models);
    const std::string bytes = build::EncodeTheora(recipe.width, recipe.height, recipe.rate, frames,
                                                  build::RenderSound(recipe.jingle));
    fs::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw Error("cannot write {}", out.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::span<char*>(argv, static_cast<size_t>(argc)));
    } catch (const std::exception& error) {
        std::cerr << "zindora-clip: " << error.what() << "\n";
        return 1;
    }
}
