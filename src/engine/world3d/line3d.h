#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/world_drawable.h"

namespace zindora {

/// A stroke through points in the world: the line that joins the pieces a finger has linked in a
/// mini-game. Points are in world space, or in the node's space when `worldSpace` is off; the line
/// is `width` world units wide and lies flat under the camera.
class Line3D : public Component, public WorldDrawable {
public:
    static void Declare(Declaration<Line3D>& declare);

    [[nodiscard]] int Count() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }
    void Add(Vec3 position) { points.push_back(position); }
    /// Does nothing on an empty line.
    void DelLast();
    /// Moves the last point; an empty line gains one.
    void Set(Vec3 position);
    /// Moves point `index`; an index outside the line does nothing.
    void Set(int index, Vec3 position);
    /// The point `fromEnd` places before the end (0 is the last), or zero when the line is shorter.
    [[nodiscard]] Vec3 Last(int fromEnd) const;

    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color = kWhite;
    bool worldSpace = true;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // Room for the points moved into the world, kept so that a line drawn each frame allocates once.
    mutable std::vector<Vec3> _placed;
};

}  // namespace zindora
