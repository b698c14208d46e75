#pragma once

#include "asset_builder/asset_kind.h"

namespace zindora::build {

/// The interface's icons: a table (".icons") that gives each sprite path a picture of the 3D emoji
/// package, by its code point, and the size it is packed at. Only the pictures it names reach the
/// game. It becomes one bundle of sprites (".sprites"), the file the build waits for and the atlas
/// packer lays out, and beside it each icon as a picture of its own ("Props/prop10.png"), like the
/// skin's sprites, for what draws whole pictures, such as the particles of the 3D half.
///
///     Props/prop10   1f4a1            # Hint: a light bulb
///     Icons/coin     1fa99  size 160  # the coin of the counters
class IconKind : public AssetKind {
public:
    /// The emoji pictures are 256 pixels square; an icon is packed at this size unless its line says less.
    static constexpr int kPictureSize = 256;
    static constexpr int kSmallestSize = 32;

    [[nodiscard]] std::string_view SourceExtension() const override { return ".icons"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".sprites"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
