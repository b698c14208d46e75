#pragma once

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace zindora {

/// Engine values as plain JSON objects of floats, as a level's record stores where its pieces lie.
struct JVector2 {
    float x = 0.0f;
    float y = 0.0f;
};
struct JVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
struct JColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};
struct JQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

/// Writes vectors, colours and rotations as their records ({"x":…,"y":…,"z":…}); it does not read.
/// The records read back member by member, as any JSON object does.
class ToStringWriteJsonConverter {
public:
    [[nodiscard]] static Json Write(Vec2 value);
    [[nodiscard]] static Json Write(Vec3 value);
    [[nodiscard]] static Json Write(const Color& value);
    [[nodiscard]] static Json Write(const Quat& value);
};

}  // namespace zindora
