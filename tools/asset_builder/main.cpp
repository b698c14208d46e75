// zindora-assets: turns the art sources below a folder into the game's built assets.
//
//     zindora-assets --out BUILD/assets SOURCE_FOLDER RELATIVE_PATH...
//
// Each relative path, "Elements/duck.model", is built by the kind its extension names, into files of
// the same resource path below the output folder. A bad source prints "file:line: message" and fails.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "asset_builder/asset_kind.h"
#include "asset_builder/recipe_text.h"
#include "engine/core/files.h"

namespace {

namespace fs = std::filesystem;
using namespace zindora;

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Error("{} cannot be written", file.string());
}

/// Builds one source; false when it is bad, after saying why.
bool BuildOne(const fs::path& root, const fs::path& out, std::string_view relative) {
    const fs::path file = root / relative;
    const fs::path path(relative);
    const build::AssetKind* kind = build::KindForExtension(path.extension().string());
    if (kind == nullptr) {
        std::cerr << file.string() << ":1: no kind of asset is made from " << path.extension().string()
                  << " files\n";
        return false;
    }
    const auto text = ReadFile(file);
    if (!text) {
        std::cerr << file.string() << ":1: the file cannot be read\n";
        return false;
    }
    const build::SourceFile source{file.string(), fs::path(path).replace_extension().generic_string(), *text};
    try {
        for (const build::BuiltFile& built : kind->Build(source)) WriteFile(out / built.path, built.bytes);
    } catch (const build::RecipeError& error) {
        std::cerr << error.Where(source.path) << "\n";
        return false;
    }
    return true;
}

int Run(std::span<char*> arguments) {
    if (arguments.size() < 4 || std::string_view(arguments[1]) != "--out") {
        std::cerr << "usage: zindora-assets --out BUILT_FOLDER SOURCE_FOLDER RELATIVE_PATH...\n";
        return 2;
    }
    const fs::path out = arguments[2];
    const fs::path root = arguments[3];
    bool good = true;
    for (const char* relative : arguments.subspan(4)) good = BuildOne(root, out, relative) && good;
    return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::span<char*>(argv, static_cast<size_t>(argc)));
    } catch (const std::exception& error) {
        std::cerr << "zindora-assets: " << error.what() << "\n";
        return 1;
    }
}
