#pragma once

#include "asset_builder/asset_kind.h"

namespace zindora::build {

/// The credits (".credits"): one line a work the game takes from an npm package, with the file of
/// its licence, which is read from the installed package when the game is built so that the text is
/// always the one of the pinned version. It becomes the text the game shows (".txt").
///
///     credit naughty-words  licence LICENSE  The naughty-words list, our blocked words
class CreditsKind : public AssetKind {
public:
    [[nodiscard]] std::string_view SourceExtension() const override { return ".credits"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".txt"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
