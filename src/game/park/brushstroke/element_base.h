#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class SpriteView;

}  // namespace zindora

namespace zindora::park::brushstroke {

/// One cell of a brush-stroke layer: a tile with a picture on it, and behind the picture its lit
/// outline, which shows while the cell is part of the stroke. Its node is scaled to the cell, so
/// that its pictures and its collider, one unit across, fill the cell but for a small gap.
///
///     <ElementBase _tfFbx="#Picture" _outline="#Outline" tfModelNode="#Picture"/>
class ElementBase : public Component {
public:
    static void Declare(Declaration<ElementBase>& declare);

    /// Pictures drawn larger than the others' art, which the cell shows larger to match.
    static constexpr int kLargeFirst = 93407;
    static constexpr int kLargeLast = 93607;
    static constexpr float kLargeExtra = 0.3f;
    /// The gap left around a picture, in pixels of the cell.
    static constexpr int kCellMargin = 10;

    /// Shows `modelId` on a cell of `size` pixels.
    void Init(int modelId, int size);
    void SetSelect(bool on);
    [[nodiscard]] bool IsSelect() const;
    /// Both pictures gone and the outline hidden, ready for the pool.
    void Clear();
    /// Draws after the cells before it in reading order: x + row * y among its siblings.
    void UpdateSiblingIndex(int row);

    [[nodiscard]] int ModelId() const { return nModelId; }

    Ref<SpriteView> _tfFbx;
    Ref<SpriteView> _outline;
    Ref<Node> tfModelNode;
    int nModelId = 0;
    std::array<int, 2> loc{};
};

}  // namespace zindora::park::brushstroke
