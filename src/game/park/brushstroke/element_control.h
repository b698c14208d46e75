#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"

namespace zindora {

class LineRenderer3D;
class WorldCamera;

}  // namespace zindora

namespace zindora::park::brushstroke {

class ElementBase;
class ElementTargetControl;

/// The stroke: the finger's path through the layer's cells, as the player draws it. A cell of the
/// target's picture next to the stroke's end joins it the frame the finger reaches it, and the end
/// leaves it when the finger steps back. On release a stroke over every target cell clears the layer
/// cell by cell; a shorter one of two cells or more shakes the grid and costs seconds, which fly
/// into the clock. From a full stroke until the next layer is built, touches change nothing.
class ElementControl : public Component {
public:
    static void Declare(Declaration<ElementControl>& declare);

    static constexpr float kRayLength = 50.0f;
    static constexpr float kClearStepSeconds = 0.1f;
    static constexpr float kNextLayerSeconds = 0.3f;
    static constexpr const char* kDeductTweenId = "Brushstroke_LinkFailure_DeductTime";

    TemplateRef cellElementBase;
    Ref<Node> tfElementLayer;
    /// The interface rectangle the grid fits in; the board stands at its middle.
    Ref<Node> tfElementRange;
    /// The board that carries the cells and the line, placed over the range.
    Ref<Node> tfBoard;
    Ref<WorldCamera> pCamera;
    Ref<LineRenderer3D> lineRenderer;
    Ref<ElementTargetControl> targetControl;
    /// The penalty's "-5s", hidden; each penalty flies a copy.
    Ref<Node> ttLinkFailure;
    /// Where the penalty flies to: the countdown.
    Ref<Node> tfTime;

    /// The target panel, then the first layer.
    void InitDataOne();
    /// A fresh stroke and the layer's cells falling in.
    void InitData();

    void OnOptDown(Vec3 touch);
    void OnOptMove(Vec3 touch, Vec3 difference);
    void OnOptUp(Vec3 touch);

    [[nodiscard]] const std::vector<Ref<ElementBase>>& Selects() const { return _selects; }
    /// Whether touches are held off until the next layer: a full stroke is being cleared.
    [[nodiscard]] bool IsClearing() const { return _clearing; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    [[nodiscard]] bool TakesTouches() const;
    void SelectAt(Vec3 touch);
    void JudgeLinkTarget();
    void ClearStroke();
    void Penalty();
    Routine ClearLayer(std::vector<Ref<ElementBase>> stroke);
    void CheckResult();
    void Landed();
    void PlaceBoard();

    int _raycastLayerMask = 0;
    std::vector<Ref<ElementBase>> _selects;
    bool _clearing = false;
};

}  // namespace zindora::park::brushstroke
