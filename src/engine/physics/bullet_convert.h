#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.h"

// Inside the physics folder only: the rest of the engine speaks in our own vectors.
namespace zindora {

[[nodiscard]] inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
[[nodiscard]] inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
[[nodiscard]] inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
[[nodiscard]] inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace zindora
