#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/line3d.h"

namespace zindora {

/// A line through points in the world held by the engine's line: the trail that links the pieces
/// a finger has joined in a mini-game. Without a line it is an empty line.
class LineRenderer3D : public Component {
public:
    static void Declare(Declaration<LineRenderer3D>& declare);

    [[nodiscard]] int Count() const;
    void Clear();
    void Add(Vec3 position);
    void DelLast();
    /// Moves the last point.
    void Set(Vec3 position);
    void Set(int i, Vec3 position);
    /// The i-th point from the end (0 is the last), zero when the line is shorter.
    [[nodiscard]] Vec3 Last(int i) const;

    /// The node's own line when the template leaves it empty.
    Ref<Line3D> lineRenderer;

protected:
    void Created() override;
};

}  // namespace zindora
