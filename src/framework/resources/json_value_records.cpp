/*
 * Turns engine vectors, colours and rotations into JSON objects with one float per named member.
 * Each `Write` overload first copies its value into the matching record, then builds the object
 * from that record.
 */
#include "framework/resources/json_value_records.h"

#include <nlohmann/json.hpp>

namespace zindora {

Json ToStringWriteJsonConverter::Write(Vec2 value) {
    const JVector2 record{value.x, value.y};
    return Json{{"x", JsonFloat(record.x)}, {"y", JsonFloat(record.y)}};
}

Json ToStringWriteJsonConverter::Write(Vec3 value) {
    const JVector3 record{value.x, value.y, value.z};
    return Json{{"x", JsonFloat(record.x)}, {"y", JsonFloat(record.y)}, {"z", JsonFloat(record.z)}};
}

Json ToStringWriteJsonConverter::Write(const Color& value) {
    const JColor record{value.r, value.g, value.b, value.a};
    return Json{{"r", JsonFloat(record.r)},
                {"g", JsonFloat(record.g)},
                {"b", JsonFloat(record.b)},
                {"a", JsonFloat(record.a)}};
}

Json ToStringWriteJsonConverter::Write(const Quat& value) {
    // The braces fill the record by position, so the order here must match the member order of
    // `JQuaternion`, with `w` last.
    const JQuaternion record{value.x, value.y, value.z, value.w};
    return Json{{"x", JsonFloat(record.x)},
                {"y", JsonFloat(record.y)},
                {"z", JsonFloat(record.z)},
                {"w", JsonFloat(record.w)}};
}

}  // namespace zindora
