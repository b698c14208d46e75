#pragma once

#include <deque>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/template_ref.h"
#include "framework/singletons/singleton.h"
#include "game/park/brushstroke/shape_data.h"

namespace zindora {

class Node;

}  // namespace zindora

namespace zindora::park::brushstroke {

class ElementBase;

/// Lays out the cells of the layer in play: a grid centred on the element layer, each cell as large
/// as the range leaves (at most 150 pixels, a pixel being 0.01 units), the cells falling in from above
/// the screen and, when the layer is done, dropping out below it. Cells that leave go back to a pool
/// and serve the next layers. One per game, forgotten with the scene.
class ElementMgr : public Singleton<ElementMgr> {
public:
    static constexpr int kMaxCellSize = 150;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kLeastDelay = 0.1f;
    static constexpr float kMostDelay = 0.3f;

    /// The cell's template, the node the cells stand under and the interface rectangle that bounds
    /// the grid.
    void Init(TemplateRef cellElementBase, Node& tfElementLayer, Node& tfElementRange);
    /// The next layer's grid size, cell size and pictures.
    void SetShapeCfg(const ShapeData& shape);
    /// Builds the layer's cells and lets them fall in; `landed` runs when the last is in place.
    void CreateElements(Callback<> landed);
    /// Lets the layer's cells drop away; `dropped` runs once all are back in the pool, at once when
    /// there are none.
    void ClearElement(Callback<> dropped);

    /// The cell under a point of the element layer (its local x and z), or null outside the grid.
    [[nodiscard]] ElementBase* GetElement(Vec2 localPosition) const;
    [[nodiscard]] ElementBase* GetElement(int x, int y) const;
    [[nodiscard]] const std::vector<Ref<ElementBase>>& Elements() const { return _elements; }
    [[nodiscard]] int Row() const { return _row; }
    [[nodiscard]] int Col() const { return _col; }
    [[nodiscard]] int Size() const { return _size; }
    /// Whether every cell of the layer has fallen into place.
    [[nodiscard]] bool Landed() const { return _landed; }

    /// Ends every tween of the cells, the pooled ones too.
    void KillTweens() const;
    /// Forgets the manager with the scene: the cells' moves and the latches that wait for them end
    /// first, since their actions would reach it.
    void Destroy() override;

private:
    ElementBase& Take();
    void Place();
    [[nodiscard]] float ScreenUnits() const;

    TemplateRef _cellElementBase;
    Ref<Node> _tfElementLayer;
    Ref<Node> _tfElementRange;
    std::deque<Ref<ElementBase>> _elementPool;
    std::vector<Ref<ElementBase>> _elements;
    std::vector<Ref<ElementBase>> _leaving;
    int _row = 0;
    int _col = 0;
    int _size = kMaxCellSize;
    std::vector<int> _datas;
    bool _landed = false;
};

}  // namespace zindora::park::brushstroke
