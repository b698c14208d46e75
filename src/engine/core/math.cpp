/*
 * Converts between quaternions and angles in degrees, and builds transform matrices. `AnglesOf`
 * reads the angles back out of the axes that `RotationFromAngles` turned, so the two must keep the
 * same turn order: change one and the other has to follow.
 */
#include "engine/core/math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace zindora {
namespace {

float WrapDegrees(float radians) {
    // Rounding can leave a hair below zero, which should not read as 359.9999.
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -kNoise ? degrees + 360.0f : std::fmax(degrees, 0.0f);
}

}  // namespace

Quat RotationFromAngles(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 AnglesOf(Quat rotation) {
    constexpr float kGimbalLock = 1e-3f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third axis is (cos x * sin y, -sin x, cos x * cos y), so its length in the xz plane is
    // cos x, never negative.
    const float cosX = std::hypot(axes[2].x, axes[2].z);
    const float x = std::atan2(-axes[2].y, cosX);
    // With x near 90 or 270 degrees, y and z turn about the same line; z is set to 0 and y carries
    // the whole turn.
    if (cosX < kGimbalLock) return {WrapDegrees(x), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {WrapDegrees(x), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace zindora
