#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/mesh_data.h"

namespace zindora::build {

/// A toy in the pile lies on its collider, a convex hull, and comes to rest on one of the hull's
/// faces: one on which its centre of mass stands inside the face, as the physics takes that centre
/// (the mean of the hull's corners). The player sees it from straight above, so each such pose must
/// show a toy that can be named, and be wide enough to tap.
struct RestingPose {
    /// The toy's own direction that points down at the table.
    Vec3 down{0.0f, -1.0f, 0.0f};
    /// The share of random drops that end in this pose: each face's solid angle seen from the centre
    /// of mass, carried over the edges a face tips across until a stable face is reached.
    float likelihood = 0.0f;
    /// The narrowest and the widest extent of the toy's outline seen from above, in world units at
    /// the scale of 1 at which it lies on the table.
    float narrowest = 0.0f;
    float widest = 0.0f;

    /// The turn that lays the toy in this pose, `down` onto the world's down.
    [[nodiscard]] Quat Lay() const;
};

/// Faces whose normals lie closer than this count as one pose: from above they look alike.
inline constexpr float kSamePoseDegrees = 30.0f;
/// Poses that fewer drops end in are not worth a player's notice.
inline constexpr float kLeastLikelihood = 0.02f;

/// The narrowest a toy may show from above in any pose, in its own units. The play screen shows a
/// world unit over 100 interface units and a toy in the pile at no less than its own size, and a
/// tap casts its rays over a ring 40 units across: a toy this narrow catches a finger over 80
/// units, about the 88 of a fingertip.
inline constexpr float kNarrowestToy = 0.40f;

/// The toy's resting poses, the likeliest first. Those rarer than `kLeastLikelihood` are left out,
/// so the likelihoods sum to at most one.
[[nodiscard]] std::vector<RestingPose> RestingPoses(const MeshData& mesh);

/// The narrowest and widest extents of the mesh's outline on the plane across `down`.
[[nodiscard]] Vec2 OutlineExtents(const MeshData& mesh, Vec3 down);

}  // namespace zindora::build
