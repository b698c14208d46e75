#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "asset_builder/asset_kind.h"
#include "engine/core/math.h"
#include "engine/core/mesh_data.h"

namespace zindora::build {

/// How a model stands in a tray slot and in the unlock showcase, under the names of the model's
/// design row, which takes them over. Both are seen from the camera high above the table, so a
/// model is stood up by default, its -z side to the eye and a little of its top showing; the
/// showcase then spins it about the picture's upright, which turns it about its own.
struct ModelPose {
    float trayScale = 0.8f;
    std::optional<Vec3> trayPosition;
    Vec3 trayAngles{80.0f, 0.0f, 0.0f};
    float showScale = 1.0f;
    Vec3 showAngles{70.0f, 0.0f, 0.0f};

    /// A JSON object: {"pointScale": 0.8, "pointAngle": {"x": 0, ...}, ...}.
    [[nodiscard]] std::string Encode() const;
};

struct Model {
    MeshData mesh;
    ModelPose pose;
};

/// The most triangles a toy may have: a pile of a hundred and fifty must draw at a phone's pace.
inline constexpr size_t kTriangleBudget = 2000;

/// A toy is about one unit across, so that it fills a tray slot and is easy to tap.
inline constexpr float kSmallestToy = 0.6f;
inline constexpr float kLargestToy = 1.5f;

/// Builds a model from its recipe: a short text of primitives, each with a paint and a place
/// (docs/content.md). The model is moved so that its bounds are centred on the origin, unless the
/// recipe says `scenery`, which also frees it from the toy's size. Throws `RecipeError`.
[[nodiscard]] Model BuildModel(std::string_view recipe);

/// Recipes ".model" into meshes ".mesh" and poses ".pose".
class ModelKind : public AssetKind {
public:
    [[nodiscard]] std::string_view SourceExtension() const override { return ".model"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".mesh", ".pose"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
