/*
 * Holds an editable list of points and, while enabled, hands them to each matching camera's draw
 * list as one polyline in world space.
 */
#include "engine/world3d/line3d.h"

#include "engine/render/world_draw_list.h"
#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(Line3D);

void Line3D::Declare(Declaration<Line3D>& declare) {
    declare.Field("points", &Line3D::points);
    declare.Field("width", &Line3D::width);
    declare.Field("color", &Line3D::color);
    declare.Field("worldSpace", &Line3D::worldSpace);
}

void Line3D::DelLast() {
    if (!points.empty()) points.pop_back();
}

void Line3D::Set(Vec3 position) {
    if (points.empty()) {
        points.push_back(position);
    } else {
        points.back() = position;
    }
}

void Line3D::Set(int index, Vec3 position) {
    if (index >= 0 && index < Count()) points[static_cast<size_t>(index)] = position;
}

Vec3 Line3D::Last(int fromEnd) const {
    if (fromEnd < 0 || fromEnd >= Count()) return Vec3(0.0f);
    // With three points, 0 gives index 2 and 2 gives index 0; 3 was already turned away above, so
    // the subtraction can't wrap below zero.
    return points[points.size() - 1 - static_cast<size_t>(fromEnd)];
}

void Line3D::Collect(WorldDrawList& list, LayerMask cameraMask) const {
    const LayerMask layer = LayerBit(GetNode().Layer());
    // A single point has no direction to draw along, so a line needs at least two.
    if ((layer & cameraMask) == 0 || points.size() < 2) return;
    if (worldSpace) {
        list.AddPolyline(points, width, color, layer);
        return;
    }
    const Mat4& matrix = GetNode().WorldMatrix();
    _placed.clear();
    // The fourth component of 1 makes the node's translation apply as well as its rotation and
    // scale. `points` itself stays in node space.
    for (const Vec3 point : points) _placed.emplace_back(matrix * Vec4(point, 1.0f));
    list.AddPolyline(_placed, width, color, layer);
}

void Line3D::Enabled() {
    World3D::Get().Draw().Add(*this, *this);
}

void Line3D::Disabled() {
    if (World3D::Exists()) World3D::Get().Draw().Remove(*this);
}

}  // namespace zindora
