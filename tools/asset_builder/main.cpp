// zindora-assets: turns the art sources below a folder into the game's built assets.
//
//     zindora-assets --out BUILD/assets [--packages node_modules] SOURCE_FOLDER RELATIVE_PATH...
//     zindora-assets --out BUILD/assets --atlas Atlases/ui SOURCE_FOLDER SPRITE_PATH...
//
// Each relative path, "Elements/duck.model", is built by the kind its extension names, into files of
// the same resource path below the output folder. A bad source prints "file:line: message" and fails.
// The second form packs sprites into an atlas: pictures (".png", with a ".slice" beside) and bundles
// (".sprites"), each read from the output folder when built, else from the sources, as the game does.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "asset_builder/asset_kind.h"
#include "asset_builder/atlas_packer.h"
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

/// Where the build puts its files, where the sources lie and where the npm packages are installed.
struct Folders {
    fs::path out;
    fs::path root;
    fs::path packages;
};

/// Builds one source; false when it is bad, after saying why.
bool BuildOne(const Folders& folders, std::string_view relative) {
    const fs::path& root = folders.root;
    const fs::path& out = folders.out;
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
    const build::SourceFile source{file.string(), fs::path(path).replace_extension().generic_string(), *text,
                                   folders.packages.string()};
    try {
        for (const build::BuiltFile& built : kind->Build(source)) WriteFile(out / built.path, built.bytes);
    } catch (const build::RecipeError& error) {
        std::cerr << error.Where(source.path) << "\n";
        return false;
    }
    return true;
}

/// The built file of this resource path if there is one, else the source; the game lays them so.
std::optional<fs::path> Find(const Folders& folders, std::string_view relative) {
    for (const fs::path& folder : {folders.out, folders.root}) {
        auto file = PathInside(folder, relative);
        if (file && fs::is_regular_file(*file)) return file;
    }
    return std::nullopt;
}

std::array<float, 4> ReadSlice(const Folders& folders, const fs::path& picture) {
    std::array<float, 4> border{};
    const auto file = Find(folders, fs::path(picture).replace_extension(".slice").generic_string());
    if (!file) return border;
    std::istringstream numbers(ReadFile(*file).value_or(""));
    if (!(numbers >> border[0] >> border[1] >> border[2] >> border[3]))
        throw Error("{}:1: give four numbers of pixels, left bottom right top", file->string());
    return border;
}

void AddSprites(const Folders& folders, std::string_view relative,
                std::vector<build::PackedSprite>& sprites) {
    const auto file = Find(folders, relative);
    if (!file) throw Error("{}:1: there is no such sprite", (folders.root / relative).string());
    const auto bytes = ReadFile(*file).value_or("");
    try {
        if (fs::path(relative).extension() == ".sprites") {
            for (auto& sprite : build::ReadSpriteBundle(bytes)) sprites.push_back(std::move(sprite));
        } else {
            sprites.push_back({fs::path(relative).replace_extension().generic_string(),
                               build::DecodePng(bytes), ReadSlice(folders, relative)});
        }
    } catch (const Error& error) {
        throw Error("{}:1: {}", file->string(), error.what());
    }
}

int PackAtlas(const Folders& folders, const std::string& name, std::span<char*> relatives) {
    std::vector<build::PackedSprite> sprites;
    for (const char* relative : relatives) AddSprites(folders, relative, sprites);
    for (const build::BuiltFile& built : build::AtlasPacker::Pack(name, std::move(sprites)))
        WriteFile(folders.out / built.path, built.bytes);
    return 0;
}

int Run(std::span<char*> arguments) {
    if (arguments.size() < 4 || std::string_view(arguments[1]) != "--out") {
        std::cerr
            << "usage: zindora-assets --out BUILT_FOLDER [--packages FOLDER | --atlas NAME] SOURCE_FOLDER "
               "RELATIVE_PATH...\n";
        return 2;
    }
    Folders folders{arguments[2], {}, {}};
    std::size_t next = 3;
    const std::string_view option = arguments[next];
    std::string atlas;
    if ((option == "--packages" || option == "--atlas") && arguments.size() > next + 2) {
        if (option == "--atlas") {
            atlas = arguments[next + 1];
        } else {
            folders.packages = arguments[next + 1];
        }
        next += 2;
    }
    folders.root = arguments[next++];
    if (folders.packages.empty())
        folders.packages = (folders.root / ".." / "node_modules").lexically_normal();
    if (!atlas.empty()) {
        try {
            return PackAtlas(folders, atlas, arguments.subspan(next));
        } catch (const Error& error) {
            std::cerr << error.what() << "\n";
            return 1;
        }
    }
    bool good = true;
    for (const char* relative : arguments.subspan(next)) good = BuildOne(folders, relative) && good;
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
