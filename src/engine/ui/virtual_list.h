#pragma once

#include <span>
#include <unordered_map>
#include <vector>

namespace zindora {

/// A run of row indexes, `first` to `last` inclusive; empty when `last < first`.
struct RowRange {
    int first = 0;
    int last = -1;

    [[nodiscard]] bool IsEmpty() const { return last < first; }
    [[nodiscard]] bool Contains(int index) const { return index >= first && index <= last; }
    bool operator==(const RowRange&) const = default;
};

/// The rows that a virtualised list must hide and show after a scroll or a reset. The list view
/// gives each hidden row back to the pool of its kind, then takes one for each shown index.
struct RowChanges {
    std::vector<int> hidden;
    std::vector<int> shown;

    void Clear() {
        hidden.clear();
        shown.clear();
    }
};

/// A long vertical list that only makes the rows near its viewport: the team board, the mail box,
/// the pass rewards, the ranking. Rows are of several kinds, each with its own template and so its
/// own estimated height, until the row is laid out and its real height measured. Offsets count down
/// from the content's top, as in `ScrollAxis`.
///
/// Each frame the view calls `Update` with the scroll offset and applies the changes; after laying
/// out a new row it reports `SetMeasuredHeight` and passes what that returns to `ScrollAxis::Shift`,
/// so that the rows in view stay where the player sees them.
class VirtualList {
public:
    struct Settings {
        float paddingTop = 0.0f;
        float paddingBottom = 0.0f;
        float spacing = 0.0f;
        /// Rows this far beyond the viewport's edges are made too, so that a fast fling shows no gap.
        float overscan = 0.0f;
    };

    explicit VirtualList(const Settings& settings) : _settings(settings) {}
    VirtualList() : VirtualList(Settings{}) {}

    /// The height that rows of a kind are taken to have until measured: their template's.
    void SetEstimatedHeight(int kind, float height);

    /// Starts over with these rows, one kind each. Every row shown until now is hidden at the next
    /// `Update`, and the rows in view are shown afresh.
    void Reset(std::span<const int> kinds);
    [[nodiscard]] int Count() const { return static_cast<int>(_kinds.size()); }
    [[nodiscard]] int KindOf(int index) const { return _kinds.at(static_cast<std::size_t>(index)); }

    /// Records a row's real height. Returns how far the scroll offset must move to keep the anchored
    /// row in place: the row that `ScrollTo` aimed at, or else the first row in view.
    float SetMeasuredHeight(int index, float height);
    [[nodiscard]] bool IsMeasured(int index) const;
    [[nodiscard]] float HeightOf(int index) const;
    /// The row's top, from the content's top.
    [[nodiscard]] float TopOf(int index) const;
    [[nodiscard]] float ContentLength() const;

    /// The rows that overlap the viewport at this offset, the overscan included.
    [[nodiscard]] RowRange VisibleRange(float offset, float viewport) const;

    /// Records what to hide and show for this offset; `changes` is cleared first.
    void Update(float offset, float viewport, RowChanges& changes);
    [[nodiscard]] RowRange Shown() const { return _shown; }

    /// The offset that puts the row's top `fromTop` units below the viewport's top, kept within the
    /// content's ends; the row stays anchored there while heights are measured, until `Unpin`.
    [[nodiscard]] float ScrollTo(int index, float fromTop, float viewport);
    /// The player took over: the first row in view is the anchor again.
    void Unpin() { _pinned = false; }

private:
    void Measure() const;

    Settings _settings;
    std::unordered_map<int, float> _estimates;
    std::vector<int> _kinds;
    std::vector<float> _heights;
    std::vector<bool> _measured;
    /// The tops of all rows and, last, the content's length; rebuilt when a height changes.
    mutable std::vector<float> _tops;
    mutable bool _topsStale = true;
    RowRange _shown;
    bool _shownStale = false;
    float _offset = 0.0f;
    float _viewport = 0.0f;
    int _anchor = 0;
    bool _pinned = false;
    bool _pinnedToEnd = false;
};

}  // namespace zindora
