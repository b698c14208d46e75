#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zindora {

// The world is left-handed: x to the right, y up towards the camera, z up the screen.
// GLM leaves these uninitialised by default, so give every member a value: `Vec3 offset{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The interface lies flat in the world, its y along the world's z.
inline constexpr float kUiUnitsPerWorldUnit = 100.0f;

inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Angles are in degrees and turn about z first, then x, then y.
[[nodiscard]] Quat RotationFromAngles(Vec3 degrees);

/// Each angle lies in [0, 360).
[[nodiscard]] Vec3 AnglesOf(Quat rotation);

[[nodiscard]] Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] Rect Intersect(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels, counted from the top-left corner, y down, as pictures and windows
/// count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction{};
};

}  // namespace zindora
