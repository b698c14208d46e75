/*
 * Works out which rows of a long scrolling list are in view, from row heights that begin as
 * estimates per kind and are replaced as rows are measured. Changes to heights only mark the row
 * tops stale, and Measure rebuilds them at the next question. Update reports which rows enter and
 * leave view and remembers an anchor row, which SetMeasuredHeight uses to tell how far the scroll
 * offset must move so that the view does not jump.
 */
#include "engine/ui/virtual_list.h"

#include <algorithm>

namespace zindora {

void VirtualList::SetEstimatedHeight(int kind, float height) {
    _estimates[kind] = std::max(height, 0.0f);
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        if (_kinds[i] == kind && !_measured[i]) _heights[i] = _estimates[kind];
    }
    _topsStale = true;
}

void VirtualList::Reset(std::span<const int> kinds) {
    _kinds.assign(kinds.begin(), kinds.end());
    _heights.resize(_kinds.size());
    // Earlier measurements are dropped, because an index may now stand for a different row.
    _measured.assign(_kinds.size(), false);
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        const auto estimate = _estimates.find(_kinds[i]);
        _heights[i] = estimate != _estimates.end() ? estimate->second : 0.0f;
    }
    _topsStale = true;
    _shownStale = true;
    _pinned = false;
}

float VirtualList::SetMeasuredHeight(int index, float height) {
    if (index < 0 || index >= Count()) return 0.0f;
    const auto at = static_cast<std::size_t>(index);
    height = std::max(height, 0.0f);
    if (_measured[at] && _heights[at] == height) return 0.0f;

    const auto endOffset = [this] { return std::max(ContentLength() - _viewport, 0.0f); };
    const bool keepEnd = _pinned && _pinnedToEnd;
    const int anchor = std::min(_anchor, Count() - 1);
    // Must be taken before the height changes. If row 1 grows from 40 to 60 while row 3 is the
    // anchor, the top of row 3 moves down by 20 and 20 is returned; growth at or below the anchor
    // returns 0.
    const float before = keepEnd ? endOffset() : TopOf(anchor);
    _heights[at] = height;
    _measured[at] = true;
    _topsStale = true;
    const float shift = (keepEnd ? endOffset() : TopOf(anchor)) - before;
    _offset += shift;
    return shift;
}

bool VirtualList::IsMeasured(int index) const {
    return index >= 0 && index < Count() && _measured[static_cast<std::size_t>(index)];
}

float VirtualList::HeightOf(int index) const {
    return index >= 0 && index < Count() ? _heights[static_cast<std::size_t>(index)] : 0.0f;
}

float VirtualList::TopOf(int index) const {
    Measure();
    return _tops[static_cast<std::size_t>(std::clamp(index, 0, Count()))];
}

float VirtualList::ContentLength() const {
    Measure();
    return _tops.back() + _settings.paddingBottom;
}

RowRange VirtualList::VisibleRange(float offset, float viewport) const {
    if (_kinds.empty()) return {};
    Measure();
    // With rows 100 high, no spacing, padding or overscan, offset 100 and viewport 200 give edges
    // 100 and 300, hence rows 1 to 2: a row that only touches an edge is left out.
    const float top = offset - _settings.overscan;
    const float bottom = offset + viewport + _settings.overscan;
    const auto rows = std::span(_tops).first(_kinds.size());
    // The last row starting at or above the top edge, unless it ends before it.
    int first = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), top) - rows.begin()) - 1;
    first = std::max(first, 0);
    if (TopOf(first) + HeightOf(first) <= top) ++first;
    const int last = static_cast<int>(std::lower_bound(rows.begin(), rows.end(), bottom) - rows.begin()) - 1;
    if (first > last) return {};
    return {first, last};
}

void VirtualList::Update(float offset, float viewport, RowChanges& changes) {
    changes.Clear();
    const RowRange next = VisibleRange(offset, viewport);
    for (int index = _shown.first; index <= _shown.last; ++index) {
        // After a Reset the old rows are all hidden and the new ones all shown, even where indices
        // match. Hidden indices may then exceed the new count.
        if (_shownStale || !next.Contains(index)) changes.hidden.push_back(index);
    }
    for (int index = next.first; index <= next.last; ++index) {
        if (_shownStale || !_shown.Contains(index)) changes.shown.push_back(index);
    }
    _shown = next;
    _shownStale = false;
    _offset = offset;
    _viewport = viewport;
    // While pinned, the anchor stays on the row ScrollTo chose.
    if (!_pinned && !next.IsEmpty()) _anchor = next.first;
}

float VirtualList::ScrollTo(int index, float fromTop, float viewport) {
    if (_kinds.empty()) return 0.0f;
    _anchor = std::clamp(index, 0, Count() - 1);
    _viewport = viewport;
    const float end = std::max(ContentLength() - viewport, 0.0f);
    const float wanted = TopOf(_anchor) - fromTop;
    _pinned = true;
    // With content 1000 long and a viewport of 400 the end is 600; a wanted offset of 700 is
    // clamped to 600 and pins the end instead of the row.
    _pinnedToEnd = wanted >= end;
    return std::clamp(wanted, 0.0f, end);
}

void VirtualList::Measure() const {
    if (!_topsStale) return;
    _tops.resize(_kinds.size() + 1);
    float at = _settings.paddingTop;
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        _tops[i] = at;
        // No spacing follows the last row. Top padding 10, two rows of 50 and spacing 5 give tops
        // 10 and 65, then 115 as the closing entry that ContentLength reads.
        at += _heights[i] + (i + 1 < _kinds.size() ? _settings.spacing : 0.0f);
    }
    _tops[_kinds.size()] = at;
    _topsStale = false;
}

}  // namespace zindora
