/*
 * Shows a long list through a small pool of nodes, giving one only to items near the viewport's
 * centre. Scrolling or a reload reaches UpdateWindow, which returns nodes outside the window to
 * `_itemQueue` and queues the wanted indices in `_items2Load`; LoadItems then fills the slots over
 * several frames. `_visibleItems` has one slot per item, empty where none is loaded. ReloadContent
 * does nothing until a controller is set.
 */
#include "framework/ui/ui_grid_view.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(UIGridView);

void UIGridView::Declare(Declaration<UIGridView>& declare) {
    declare.Field("_startAxis", &UIGridView::_startAxis);
    declare.Field("_itemAdapter", &UIGridView::_itemAdapter);
    declare.Field("_constraintCount", &UIGridView::_constraintCount);
    declare.Field("_itemSize", &UIGridView::_itemSize);
    declare.Field("_spacing", &UIGridView::_spacing);
    declare.Field("_padding", &UIGridView::_padding);
    declare.Field("_flipY", &UIGridView::_flipY);
    declare.Field("_onScrollToBottom", &UIGridView::_onScrollToBottom);
}

void UIGridView::Created() {
    _layout.startAxis = _startAxis;
    _layout.fit = _itemAdapter;
    _layout.constraintCount = _constraintCount;
    _layout.itemSize = _itemSize;
    _layout.spacing = _spacing;
    if (_padding.size() == 4) {
        _layout.padding = {static_cast<float>(_padding[0]), static_cast<float>(_padding[1]),
                           static_cast<float>(_padding[2]), static_cast<float>(_padding[3])};
    }
    _layout.flipY = _flipY;
    _scroll = GetComponent<ScrollView>();
    // Items that run along rows stack downwards, so the view must scroll vertically; for columns
    // it is the other way round.
    const auto wanted =
        _startAxis == LayoutAxis::Horizontal ? ScrollDirection::Vertical : ScrollDirection::Horizontal;
    if (!_scroll || _scroll->Content() == nullptr || _scroll->Direction() != wanted) {
        throw Error("{}: a grid view needs a scroll view with content across its lines", GetNode().Path());
    }
    UiRect& content = *_scroll->Content();
    content.SetAnchors(_layout.Pivot(), _layout.Pivot());
    content.SetPivot(_layout.Pivot());
    content.SetAnchoredPosition({});
}

void UIGridView::Start() {
    // Comes before the reload, whose UpdateWindow sizes the window by this count.
    _maxVisibleLineCount = _layout.VisibleLineCount(ViewportSize());
    ReloadContent(false);
    CheckToBottom(_scroll ? _scroll->NormalizedPosition() : 1.0f);
}

Vec2 UIGridView::ViewportSize() const {
    return GetNode().GetOrAddComponent<UiRect>().Size();
}

void UIGridView::SetController(Component& owner, UIGridViewController& controller) {
    // Setting the same controller again keeps the items; a new one brings its own template, so
    // nodes made from the old one are destroyed.
    if (_controllerOwner && _controller == &controller) return;
    _controllerOwner = &owner;
    _controller = &controller;
    _itemTemplate = controller.GetItemTemplate();
    DestroyAllItems();
}

void UIGridView::DestroyAllItems() {
    for (const Ref<Node>& item : _itemQueue) {
        if (item) item->Destroy();
    }
    for (const Ref<Node>& item : _visibleItems) {
        if (item) item->Destroy();
    }
    _itemQueue.clear();
    std::fill(_visibleItems.begin(), _visibleItems.end(), Ref<Node>{});
    _madeCount = 0;
    // No real count is -1, so the next reload lays everything out again.
    _itemCountCache = -1;
}

void UIGridView::RecycleShown() {
    for (Ref<Node>& slot : _visibleItems) {
        if (slot) _itemQueue.push_back(slot);
        slot = {};
    }
}

void UIGridView::ReloadContent(bool resetPosition) {
    UIGridViewController* controller = Controller();
    if (controller == nullptr || !_scroll) return;
    _layout.FitTo(ViewportSize());
    // For rows 1 is the top of the content; for columns 0 is its left end.
    if (resetPosition) _scroll->SetNormalizedPosition(_startAxis == LayoutAxis::Horizontal ? 1.0f : 0.0f);
    const int count = controller->GetItemCount();
    // With the same count, constraint and item size the content's size still holds, so the nodes
    // are only pooled and filled again.
    if (count == _itemCountCache && _layout.constraintCount == _constraintCountCache &&
        _layout.itemSize == _itemSizeCache) {
        RecycleShown();
    } else {
        _itemCountCache = count;
        _constraintCountCache = _layout.constraintCount;
        _itemSizeCache = _layout.itemSize;
        _maxLineCount = _layout.LineCount(count);
        const Vec2 size = _layout.ContentSize(count);
        ContentWidth = size.x;
        ContentHeight = size.y;
        _scroll->Content()->SetSize(size);
        // Must come before the assign, which drops the references to the shown nodes and would
        // leave them in the tree but outside the pool.
        RecycleShown();
        _visibleItems.assign(static_cast<std::size_t>(count), Ref<Node>{});
    }
    // Forced, since the centre line may be unchanged while the slots have just been emptied.
    UpdateWindow(true);
    // What is left in the pool is hidden; LoadItems shows a node again when it takes it.
    for (const Ref<Node>& pooled : _itemQueue) {
        if (pooled) pooled->SetActive(false);
    }
}

int UIGridView::CentreLine() const {
    // The scroll view counts its offset down from the content's top, or along from its left.
    const Vec2 viewport = ViewportSize();
    const float offset = _scroll ? _scroll->Axis().Offset() : 0.0f;
    // Content y falls downwards: an offset of 600 in a viewport 400 high puts the centre at -800.
    const Vec2 centre = _startAxis == LayoutAxis::Horizontal
                            ? Vec2{viewport.x * 0.5f, -offset - viewport.y * 0.5f}
                            : Vec2{offset + viewport.x * 0.5f, -viewport.y * 0.5f};
    return _layout.CentreLine(centre);
}

void UIGridView::UpdateWindow(bool force) {
    const int line = CentreLine();
    if (!force && line == _centerLineIndex) return;
    _centerLineIndex = line;
    const RowRange window =
        _layout.Window(line, _maxVisibleLineCount, static_cast<int>(_visibleItems.size()));
    _startIndex = window.first;
    _endIndex = window.last;
    for (int i = 0; i < static_cast<int>(_visibleItems.size()); ++i) {
        Ref<Node>& slot = _visibleItems[static_cast<std::size_t>(i)];
        if (!slot || window.Contains(i)) continue;
        // It stays where it is, shown, until it is reused or the next reload hides it.
        _itemQueue.push_back(slot);
        slot = {};
    }
    // Indices whose slots are already filled are queued too; LoadItems passes over them.
    for (int i = window.first; i <= window.last; ++i) _items2Load.push_back(i);
    std::erase_if(_loaders, [](RoutineHandle loader) { return !Routines::Get().IsRunning(loader); });
    // While the node is hidden no loader starts, and the indices wait in the queue.
    if (GetNode().IsActiveInTree() && !_items2Load.empty()) {
        _loaders.push_back(Routines::Get().Start(*this, LoadItems()));
    }
}

void UIGridView::PlaceItem(Node& item, int index) const {
    auto& rect = item.GetOrAddComponent<UiRect>();
    // The same pivot as the content's, so that ItemPosition is measured from one point whatever
    // the template had.
    rect.SetAnchors(_layout.Pivot(), _layout.Pivot());
    rect.SetPivot(_layout.Pivot());
    rect.SetSizeDelta(_layout.itemSize);
    rect.SetAnchoredPosition(_layout.ItemPosition(index));
}

// Several loaders may run at once and share the queue. Each places one item, then waits a frame or
// until that item's own filling ends, which spreads the cost of a large window.
Routine UIGridView::LoadItems() {
    while (!_items2Load.empty()) {
        const int index = _items2Load.front();
        _items2Load.pop_front();
        const auto slot = static_cast<std::size_t>(index);
        // The window may have moved or the list shrunk since the index was queued, so it is tested
        // again here.
        if (index < _startIndex || index > _endIndex || slot >= _visibleItems.size() || _visibleItems[slot])
            continue;
        UIGridViewController* controller = Controller();
        if (controller == nullptr) co_return;
        Node* item = nullptr;
        // Pooled nodes may have been destroyed in the meantime, so empty references are dropped
        // until a live one turns up.
        while (item == nullptr && !_itemQueue.empty()) {
            item = _itemQueue.back().Get();
            _itemQueue.pop_back();
        }
        if (item == nullptr) {
            item = &Instantiate(_itemTemplate, _scroll->Content()->GetNode());
            ++_madeCount;
        }
        // The slot is taken before any wait, so a second loader never loads this index again.
        _visibleItems[slot] = item;
        item->SetActive(true);
        PlaceItem(*item, index);
        if (std::optional<Routine> filling = controller->OnItemShown(*item, index)) {
            co_await std::move(*filling);
        } else {
            co_await NextFrame();
        }
    }
}

void UIGridView::Update() {
    if (!_scroll) return;
    const bool dragging = _scroll->Axis().IsDragging();
    // The start of a drag arms the bottom event again, which otherwise fires at most once per
    // content size.
    if (dragging && !_wasDragging) _checkToBottom = true;
    _wasDragging = dragging;
    const float position = _scroll->NormalizedPosition();
    if (position != _lastPosition) ScrollChanged(position);
}

void UIGridView::ScrollChanged(float position) {
    _lastPosition = position;
    UpdateWindow(false);
    CheckToBottom(position);
}

void UIGridView::CheckToBottom(float position) {
    const Vec2 size = ContentSize();
    if (size != _lastContentSize) {
        _checkToBottom = true;
        _lastContentSize = size;
    }
    if (!_checkToBottom) return;
    const bool rows = _startAxis == LayoutAxis::Horizontal;
    const float length = rows ? size.y : size.x;
    if (length <= 0.0f) return;
    const float threshold = kDiffDistanceToBottom / length;
    // Down for rows, to the right for columns: the remaining share is what lies beyond the viewport.
    const float remaining = rows ? position : 1.0f - position;
    if (remaining <= threshold && remaining < 0.0f) {
        _onScrollToBottom();
        _checkToBottom = false;
    }
}

bool UIGridView::IsStickBottom() const {
    if (!_scroll) return true;
    // Content lower than the viewport stands at both ends at once, so IsStickTop holds for it too.
    return _scroll->NormalizedPosition() <= 0.0f || ContentHeight < ViewportSize().y;
}

bool UIGridView::IsStickTop() const {
    if (!_scroll) return true;
    return _scroll->NormalizedPosition() >= 1.0f || ContentHeight < ViewportSize().y;
}

// Null also for an index in range whose item is not loaded yet or has left the window.
Node* UIGridView::ShownItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_visibleItems.size())) return nullptr;
    return _visibleItems[static_cast<std::size_t>(index)].Get();
}

void UIGridView::Disabled() {
    // With the queue cleared as well, a view that is enabled again loads only on the next reload
    // or change of centre line.
    for (const RoutineHandle loader : _loaders) Routines::Get().Stop(loader);
    _loaders.clear();
    _items2Load.clear();
}

}  // namespace zindora
