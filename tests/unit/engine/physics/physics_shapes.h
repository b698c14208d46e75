#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/body_settings.h"

namespace zindora {

/// Bodies that most physics tests stand on.
inline BodySettings Table(float halfWidth = 10.0f) {
    return {.collider = BoxCollider{{halfWidth, 0.5f, halfWidth}},
            .kind = BodyKind::Static,
            .pose = {{0.0f, -0.5f, 0.0f}}};
}

inline BodySettings Crate(Vec3 position, BodyKind kind = BodyKind::Dynamic) {
    return {.collider = BoxCollider{}, .kind = kind, .pose = {position}};
}

inline std::vector<Vec3> CubeCorners(Vec3 min, Vec3 max) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        corners.push_back(
            {(i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z});
    }
    return corners;
}

/// A lumpy toy: points scattered over an egg, some of them inside it, as a reduced hull may have.
inline std::vector<Vec3> Blob(RandomStream& random, int count = 24) {
    std::vector<Vec3> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Vec3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float length = glm::length(direction);
        corners.push_back(length > 0.0f
                              ? direction / length * Vec3(0.6f, 0.45f, 0.4f) * random.Range(0.8f, 1.0f)
                              : Vec3(0.0f, 0.45f, 0.0f));
    }
    return corners;
}

}  // namespace zindora
