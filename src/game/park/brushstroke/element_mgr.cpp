/*
 * Turns a layer's picture numbers into a centred grid of cells, moves them in from above, finds a
 * cell by place and sends the cells off again. Init comes first, then for each layer SetShapeCfg,
 * CreateElements and ClearElement, in that order. Cells pass from _elements to _leaving and on to
 * _elementPool, which the next layer draws on before it instantiates more. Both moves end through
 * a named CounterMgr latch that counts the running tweens and then calls the caller's action.
 */
#include "game/park/brushstroke/element_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/timing/counter_mgr.h"
#include "game/park/brushstroke/element_base.h"

namespace zindora::park::brushstroke {

namespace {

constexpr const char* kEntryLatch = "CreateElements";
constexpr const char* kDropLatch = "ClearElement";

// Seeds a stream from the ornament generator for a single draw, so each cell starts its move at
// its own moment.
float RandomDelay() {
    return RandomStream(Random::Ornament().NextBits()).Range(ElementMgr::kLeastDelay, ElementMgr::kMostDelay);
}

}  // namespace

void ElementMgr::Init(TemplateRef cellElementBase, Node& tfElementLayer, Node& tfElementRange) {
    _cellElementBase = std::move(cellElementBase);
    _tfElementLayer = Ref<Node>(tfElementLayer);
    _tfElementRange = Ref<Node>(tfElementRange);
}

void ElementMgr::SetShapeCfg(const ShapeData& shape) {
    // _row is the number of cells across and _col the number down. Both are at least 1, since they
    // divide the range's sides below.
    _row = std::max(shape.Row, 1);
    _col = std::max(shape.Col, 1);
    _size = kMaxCellSize;
    if (_tfElementRange) {
        if (auto* range = _tfElementRange->GetComponent<UiRect>()) {
            const Vec2 area = range->Size();
            // Cells are square, so the tighter side decides: a 720 by 700 range with 6 across and
            // 7 down leaves 120 and 100, and the size is 100.
            _size = std::min({kMaxCellSize, static_cast<int>(std::floor(area.x / static_cast<float>(_row))),
                              static_cast<int>(std::floor(area.y / static_cast<float>(_col)))});
        }
    }
    // A very small range could give 0 here; the size stays above the cell's margin so that
    // something is left of the cell inside it.
    _size = std::max(_size, ElementBase::kCellMargin + 1);
    _datas = shape.Data;
}

// Hands out the cell that has waited longest in the pool. Entries whose cell no longer exists are
// thrown away on the way, and a new copy is made once the pool runs dry.
ElementBase& ElementMgr::Take() {
    while (!_elementPool.empty()) {
        const Ref<ElementBase> pooled = _elementPool.front();
        _elementPool.pop_front();
        if (ElementBase* element = pooled.Get()) return *element;
    }
    Node& copy = Instantiate(_cellElementBase, *_tfElementLayer);
    // A new copy stays hidden, like a pooled cell, until Place has given it a position. The
    // template must carry an ElementBase, as the result is dereferenced unchecked.
    copy.SetActive(false);
    return *copy.GetComponent<ElementBase>();
}

// The old list is dropped without going back to the pool, so a layer in play has to leave through
// ClearElement first. Without an element layer nothing is built and `landed` does not run.
void ElementMgr::CreateElements(Callback<> landed) {
    _elements.clear();
    if (!_tfElementLayer) return;
    for (const int picture : _datas) {
        ElementBase& element = Take();
        element.Init(picture, _size);
        _elements.emplace_back(element);
    }
    // Has to come before the moves: the loop below reads each cell's resting place from its node.
    Place();
    _landed = false;
    CounterMgr::Create(Callback<>(_tfElementLayer.Get(),
                                  [this, then = std::move(landed)] {
                                      // Set before the action runs, so that the action already
                                      // sees Landed() as true.
                                      _landed = true;
                                      then();
                                  }),
                       kEntryLatch, true);
    const float fall = ScreenUnits();
    for (const Ref<ElementBase>& held : _elements) {
        ElementBase& element = *held;
        Node& node = element.GetNode();
        const Vec3 rest = node.LocalPosition();
        // Lifted by a full screen height from its own place, so the rows keep their distance until
        // the random delays spread them.
        node.SetLocalPosition(rest + Vec3(0.0f, 0.0f, fall));
        CounterMgr::Add(kEntryLatch);
        NodeTweens::Move(element, node, rest, kMoveSeconds, Space::Local)
            .SetEase(Ease::OutBack)
            .SetDelay(RandomDelay())
            .OnComplete(Callback<>(&element, [] { CounterMgr::Del(kEntryLatch); }));
    }
    (void)CounterMgr::Finish(kEntryLatch);
}

// Fills the grid row by row from the top left, in the order of the shape's data. With 4 cells
// across at size 100, the first stands at -150 pixels and the last at 150, so the grid's middle
// falls on the layer's origin.
void ElementMgr::Place() {
    const auto size = static_cast<float>(_size);
    for (int y = 0; y < _col; ++y) {
        for (int x = 0; x < _row; ++x) {
            const auto index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(_row);
            // Data shorter than the grid leaves the last places empty.
            if (index >= _elements.size()) return;
            ElementBase& element = *_elements[index];
            element.loc = {x, y};
            const float across = (static_cast<float>(1 - _row) * size / 2 + static_cast<float>(x) * size);
            const float down = (static_cast<float>(_col - 1) * size / 2 - static_cast<float>(y) * size);
            element.GetNode().SetLocalPosition(
                Vec3(across / kUiUnitsPerWorldUnit, 0.0f, down / kUiUnitsPerWorldUnit));
            element.UpdateSiblingIndex(_row);
            element.GetNode().SetActive(true);
        }
    }
}

void ElementMgr::ClearElement(Callback<> dropped) {
    // Moved out of _elements at once, so GetElement finds nothing while the cells drop.
    _leaving = std::move(_elements);
    _elements.clear();
    // Every cell is back in the pool before the action runs, since it builds the next layer from it.
    CounterMgr::Create(Callback<>(_tfElementLayer.Get(),
                                  [this, next = std::move(dropped)] {
                                      for (const Ref<ElementBase>& held : _leaving) {
                                          if (ElementBase* element = held.Get()) {
                                              element->GetNode().SetActive(false);
                                              element->Clear();
                                              _elementPool.push_back(held);
                                          }
                                      }
                                      // Emptied before the action, which may start another layer.
                                      _leaving.clear();
                                      next();
                                  }),
                       kDropLatch, true);
    const float below = -ScreenUnits();
    for (const Ref<ElementBase>& held : _leaving) {
        ElementBase* element = held.Get();
        // A cell that is gone is not counted, or the latch would wait for a tween that never
        // starts.
        if (element == nullptr) continue;
        CounterMgr::Add(kDropLatch);
        NodeTweens::MoveAxis(*element, element->GetNode(), Axis::Z, below, kMoveSeconds, Space::Local)
            .SetEase(Ease::InBack)
            .SetDelay(RandomDelay())
            .OnComplete(Callback<>(element, [] { CounterMgr::Del(kDropLatch); }));
    }
    (void)CounterMgr::Finish(kDropLatch);
}

ElementBase* ElementMgr::GetElement(Vec2 localPosition) const {
    if (_size <= 0) return nullptr;
    const int x = static_cast<int>(std::ceil(localPosition.x * kUiUnitsPerWorldUnit +
                                             static_cast<float>(_size * (_row - 1)) / 2)) /
                  _size;
    const int y = static_cast<int>(std::ceil(static_cast<float>(_size * (_col - 1)) / 2 -
                                             localPosition.y * kUiUnitsPerWorldUnit)) /
                  _size;
    return GetElement(x, y);
}

ElementBase* ElementMgr::GetElement(int x, int y) const {
    // Without the check on x, a column past the edge would land in the next row: with 4 across,
    // (4, 0) has index 4, which is cell (0, 1).
    if (x < 0 || y < 0 || x >= _row || y >= _col) return nullptr;
    const auto index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(_row);
    return index < _elements.size() ? _elements[index].Get() : nullptr;
}

// Kills by node id, and goes through all three lists because a cell is in a different one while it
// is in play, leaving or pooled.
void ElementMgr::KillTweens() const {
    const auto kill = [](const Ref<ElementBase>& held) {
        if (const ElementBase* element = held.Get()) Tweens::Get().Kill(element->GetNode().Id());
    };
    std::for_each(_elements.begin(), _elements.end(), kill);
    std::for_each(_leaving.begin(), _leaving.end(), kill);
    std::for_each(_elementPool.begin(), _elementPool.end(), kill);
}

void ElementMgr::Destroy() {
    KillTweens();
    // CounterMgr holds the latches by name, outside this object, and their actions capture `this`,
    // so they do not go away with the manager by themselves.
    CounterMgr::Clear(kEntryLatch);
    CounterMgr::Clear(kDropLatch);
    Singleton::Destroy();
}

float ElementMgr::ScreenUnits() const {
    return SceneMgr::height / kUiUnitsPerWorldUnit;
}

}  // namespace zindora::park::brushstroke
