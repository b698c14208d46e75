#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zindora::build {

/// One source file of the game's art, as the builder reads it.
struct SourceFile {
    /// As errors name it: "assets/Elements/duck.model".
    std::string path;
    /// Its resource path without the extension: "Elements/duck".
    std::string resource;
    std::string text;
    /// The installed npm packages that a source may take pictures or texts from: "node_modules".
    std::string packages;
};

/// One file the builder writes below the build's asset folder.
struct BuiltFile {
    /// Resource path with the extension: "Elements/duck.mesh".
    std::string path;
    std::string bytes;
};

/// A kind of source that the builder turns into game assets: models now, and icons, fonts, vector art
/// and sounds later, all in one program so that the build runs one tool per source. Each kind names
/// the files it makes from a source before it reads it, so that the build knows what to wait for.
/// Outputs must never share a name with a source, since the build's folder lies over the sources.
class AssetKind {
public:
    virtual ~AssetKind() = default;

    /// The extension of its sources, with the dot: ".model".
    [[nodiscard]] virtual std::string_view SourceExtension() const = 0;
    /// The extensions of what it makes from each source: ".mesh", ".pose".
    [[nodiscard]] virtual std::vector<std::string> OutputExtensions() const = 0;
    /// The same bytes for the same source, every time. Throws `RecipeError` for a bad source.
    [[nodiscard]] virtual std::vector<BuiltFile> Build(const SourceFile& source) const = 0;
};

/// Every kind the builder knows.
[[nodiscard]] std::span<const std::unique_ptr<AssetKind>> AssetKinds();
/// The kind whose sources have this extension, or null.
[[nodiscard]] const AssetKind* KindForExtension(std::string_view extension);

}  // namespace zindora::build
