#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

}  // namespace zindora

namespace zindora::park::brushstroke {

/// The panel of targets over the grid: the picture of each layer's target in a row of six slots,
/// the first one the layer in play, and under the next three the cells each has. A cleared
/// layer's slot shrinks away and the row moves up one place.
///
///     <ElementTargetControl tfFbx="#Slot0, ..." ttCounts="#Count0, ..."/>
class ElementTargetControl : public Component {
public:
    static void Declare(Declaration<ElementTargetControl>& declare);

    static constexpr int kShownCounts = 3;
    /// From one slot to the next, in interface units.
    static constexpr float kSlotStep = 116.0f;
    static constexpr float kShiftSeconds = 0.3f;

    /// Each slot holds an `Image` child that shows its target.
    std::vector<Ref<Node>> tfFbx;
    std::vector<Ref<Label>> ttCounts;

    void InitTarget();
    /// The layer in play has `value` more cells to clear (a cleared cell: -1).
    void ModifyTargetCount(int value);
    /// The layer in play is done: its slot goes and the rest move up.
    void NextTarget();

protected:
    void Created() override;
};

}  // namespace zindora::park::brushstroke
