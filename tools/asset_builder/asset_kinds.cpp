/*
 * Holds the one list of asset kinds and finds the kind for a source by searching it, so a new kind
 * joins the builder by being added here.
 */
#include <array>

#include "asset_builder/asset_kind.h"
#include "asset_builder/credits.h"
#include "asset_builder/icon_table.h"
#include "asset_builder/model_recipe.h"
#include "asset_builder/sound_recipe.h"
#include "asset_builder/svg_kind.h"

namespace zindora::build {
namespace {

std::vector<std::unique_ptr<AssetKind>> MakeKinds() {
    // Filled one by one, because an initializer list would have to copy the unique pointers.
    std::vector<std::unique_ptr<AssetKind>> kinds;
    kinds.push_back(std::make_unique<ModelKind>());
    kinds.push_back(std::make_unique<SoundKind>());
    kinds.push_back(std::make_unique<SvgKind>());
    kinds.push_back(std::make_unique<IconKind>());
    kinds.push_back(std::make_unique<CreditsKind>());
    return kinds;
}

}  // namespace

std::span<const std::unique_ptr<AssetKind>> AssetKinds() {
    // Built on the first call and kept until the program ends, so spans and pointers handed out
    // stay valid.
    static const std::vector<std::unique_ptr<AssetKind>> kinds = MakeKinds();
    return kinds;
}

const AssetKind* KindForExtension(std::string_view extension) {
    for (const auto& kind : AssetKinds()) {
        // The match is exact and includes the dot: ".svg" finds a kind, "svg" gives null.
        if (kind->SourceExtension() == extension) return kind.get();
    }
    return nullptr;
}

}  // namespace zindora::build
