/*
 * Shows a long list with few nodes: the virtual list decides which indices are in view and where
 * they stand, and this code supplies nodes for them. Each update passes the scroll offset and
 * viewport length in, returns hidden rows to the pool of their kind, fills newly shown ones, and
 * hands the content length back to the scroll view. `_shown` ties indices to nodes and must stay
 * in step with what the virtual list has reported.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(ListView);

void ListView::Declare(Declaration<ListView>& declare) {
    declare.Field("rowTemplates", &ListView::_rowTemplates);
    declare.Field("spacing", &ListView::_spacing);
    declare.Field("paddingTop", &ListView::_paddingTop);
    declare.Field("paddingBottom", &ListView::_paddingBottom);
    declare.Field("overscan", &ListView::_overscan);
    declare.Field("estimatedHeight", &ListView::_estimatedHeight);
}

void ListView::Created() {
    // The settings are handed over once, here; changing the fields later does not reach the
    // virtual list.
    _list = VirtualList({_paddingTop, _paddingBottom, _spacing, _overscan});
    for (int kind = 0; kind < static_cast<int>(_rowTemplates.size()); ++kind)
        _list.SetEstimatedHeight(kind, _estimatedHeight);
}

ScrollView& ListView::Scroll() const {
    auto* scroll = GetComponent<ScrollView>();
    if (scroll == nullptr || scroll->Content() == nullptr)
        throw Error("{}: a list view needs a scroll view with content on its node", GetNode().Path());
    return *scroll;
}

void ListView::SetRows(std::span<const int> kinds) {
    // All kinds are checked before anything changes, so a bad one throws with the old rows still
    // in place.
    for (const int kind : kinds) {
        if (kind < 0 || kind >= static_cast<int>(_rowTemplates.size()))
            throw Error("{}: no row template for kind {}", GetNode().Path(), kind);
    }
    // The rows shown are of the old list's kinds: they go back to their pools before the kinds
    // change, also those whose places the new list no longer has.
    for (const Shown& shown : _shown) {
        if (!shown.row) continue;
        shown.row->SetActive(false);
        _pool.Give(_list.KindOf(shown.index), shown.row);
    }
    _shown.clear();
    _list.Reset(kinds);
    Refresh();
}

void ListView::ScrollTo(int index, float fromTop, float seconds) {
    ScrollView& scroll = Scroll();
    const float offset = _list.ScrollTo(index, fromTop, scroll.ViewportLength());
    scroll.SetContentLength(_list.ContentLength());
    scroll.Axis().GlideTo(offset, seconds);
}

Node* ListView::RowAt(int index) const {
    const auto found = std::ranges::find(_shown, index, &Shown::index);
    return found == _shown.end() ? nullptr : found->row.Get();
}

void ListView::Update() {
    ScrollView& scroll = Scroll();
    // Done before the refresh, so that this frame's update already runs without the pin.
    if (scroll.Axis().IsDragging()) _list.Unpin();
    Refresh();
}

void ListView::Refresh() {
    ScrollView& scroll = Scroll();
    _list.Update(scroll.Axis().Offset(), scroll.ViewportLength(), _changes);
    // Hiding comes first so that a row leaving at one end can be taken from the pool for one
    // entering at the other, instead of a new one being made.
    for (const int index : _changes.hidden) Hide(index);
    for (const int index : _changes.shown) Show(index);
    // Showing rows measures them, so the length is read only afterwards. All shown rows are then
    // placed again, as a new height can move its neighbours.
    scroll.SetContentLength(_list.ContentLength());
    for (const Shown& shown : _shown) {
        if (shown.row) Place(*shown.row, shown.index);
    }
}

void ListView::Hide(int index) {
    const auto found = std::ranges::find(_shown, index, &Shown::index);
    if (found == _shown.end()) return;
    if (found->row) {
        found->row->SetActive(false);
        _pool.Give(_list.KindOf(index), found->row);
    }
    _shown.erase(found);
}

void ListView::Show(int index) {
    const int kind = _list.KindOf(index);
    Ref<Node> row;
    // A pooled reference may have become empty; such entries are dropped until a live row turns up
    // or the pool for this kind runs out.
    while (!row) {
        auto pooled = _pool.Take(kind);
        if (!pooled) break;
        row = *pooled;
    }
    if (!row) {
        row = &Instantiate(_rowTemplates[static_cast<std::size_t>(kind)], Scroll().Content()->GetNode());
        // Rows of a kind are alike, so the first one made tells the others' height until measured.
        if (++_madeOfKind[kind] == 1) _list.SetEstimatedHeight(kind, LayoutSizesOf(*row).preferred.y);
        ++_made;
    }
    row->SetActive(true);
    // Placed first, so that a text that wraps is measured at the row's real width.
    Place(*row, index);
    // Binding precedes measuring because the content decides the height. The row joins `_shown`
    // only after it, so `RowAt` does not find it from inside the callback.
    bindRow(*row, index);
    _shown.push_back({index, row});
    const float height = LayoutSizesOf(*row).preferred.y;
    Scroll().Axis().Shift(_list.SetMeasuredHeight(index, height));
}

void ListView::Place(Node& row, int index) const {
    auto& rect = row.GetOrAddComponent<UiRect>();
    // Anchored to both top corners with no extra width, the row is as wide as the content. Its
    // pivot is its top edge and y grows upwards, so a top of 250 becomes a position of -250.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, _list.HeightOf(index)});
    rect.SetAnchoredPosition({0.0f, -_list.TopOf(index)});
}

void ListView::Destroyed() {
    _shown.clear();
    (void)_pool.TakeAll();
}

}  // namespace zindora
