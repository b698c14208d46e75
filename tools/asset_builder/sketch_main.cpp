// zindora-sketch: the picture the game shows of each toy, its "Sketch/" resource, drawn from its
// recipe in the showcase pose on a clear background. The build runs it beside zindora-assets, since
// drawing needs a GL context (offscreen: EGL_PLATFORM=surfaceless), which the other kinds do not.
//
//     zindora-sketch --out BUILT_FOLDER SOURCE_FOLDER Elements/duck.model...
//
// "Elements/duck.model" becomes "Sketch/duck.png" and "Elements/Special/hint.model"
// "Sketch/Special/hint.png": "Sketch/" and the model's template, as its design row names it.

#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "asset_builder/model_pictures.h"
#include "asset_builder/model_recipe.h"
#include "asset_builder/recipe_text.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/offscreen_context.h"
#include "engine/render/renderer.h"

namespace {

namespace fs = std::filesystem;
using namespace zindora;

/// Pixels a side: sharp in the largest cell that shows a sketch.
constexpr int kSketchPixels = 256;
constexpr std::string_view kModelFolder = "Elements/";

/// The sketch's resource file for a recipe below "Elements/"; empty for any other.
fs::path SketchFile(std::string_view relative) {
    if (!relative.starts_with(kModelFolder)) return {};
    fs::path file = fs::path("Sketch") / relative.substr(kModelFolder.size());
    return file.replace_extension(".png");
}

bool DrawOne(const fs::path& root, const fs::path& out, std::string_view relative) {
    const fs::path source = root / relative;
    const fs::path sketch = SketchFile(relative);
    if (sketch.empty()) {
        std::cerr << source.string() << ":1: a sketch is drawn only of a model below " << kModelFolder
                  << "\n";
        return false;
    }
    const auto text = ReadFile(source);
    if (!text) {
        std::cerr << source.string() << ":1: the file cannot be read\n";
        return false;
    }
    try {
        const build::Model model = build::BuildModel(*text);
        fs::create_directories((out / sketch).parent_path());
        SavePicture(out / sketch, kSketchPixels, kSketchPixels,
                    build::pictures::DrawSketch(model, kSketchPixels));
    } catch (const build::RecipeError& error) {
        std::cerr << error.Where(source.string()) << "\n";
        return false;
    }
    return true;
}

int Run(std::span<char*> arguments) {
    if (arguments.size() < 4 || std::string_view(arguments[1]) != "--out") {
        std::cerr << "usage: zindora-sketch --out BUILT_FOLDER SOURCE_FOLDER Elements/NAME.model...\n";
        return 2;
    }
    const fs::path out = arguments[2];
    const fs::path root = arguments[3];
    const OffscreenContext context;
    bool good = true;
    for (const char* relative : arguments.subspan(4)) good = DrawOne(root, out, relative) && good;
    return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::span<char*>(argv, static_cast<size_t>(argc)));
    } catch (const std::exception& error) {
        std::cerr << "zindora-sketch: " << error.what() << "\n";
        return 1;
    }
}
