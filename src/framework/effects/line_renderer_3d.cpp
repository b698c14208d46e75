/*
 * Forwards point operations to an engine line, taken from the node at creation unless one is
 * already set. Without a line, edits do nothing, the count is 0 and Last gives the zero vector.
 */
#include "framework/effects/line_renderer_3d.h"

#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(LineRenderer3D);

void LineRenderer3D::Declare(Declaration<LineRenderer3D>& declare) {
    declare.Field("lineRenderer", &LineRenderer3D::lineRenderer);
}

void LineRenderer3D::Created() {
    if (!lineRenderer) lineRenderer = GetNode().GetComponent<Line3D>();
}

int LineRenderer3D::Count() const {
    return lineRenderer ? lineRenderer->Count() : 0;
}

void LineRenderer3D::Clear() {
    if (lineRenderer) lineRenderer->Clear();
}

void LineRenderer3D::Add(Vec3 position) {
    if (lineRenderer) lineRenderer->Add(position);
}

void LineRenderer3D::DelLast() {
    if (lineRenderer) lineRenderer->DelLast();
}

void LineRenderer3D::Set(Vec3 position) {
    if (lineRenderer) lineRenderer->Set(position);
}

// The index is passed on unchecked; only a missing line is handled here.
void LineRenderer3D::Set(int i, Vec3 position) {
    if (lineRenderer) lineRenderer->Set(i, position);
}

Vec3 LineRenderer3D::Last(int i) const {
    return lineRenderer ? lineRenderer->Last(i) : Vec3(0.0f);
}

}  // namespace zindora
