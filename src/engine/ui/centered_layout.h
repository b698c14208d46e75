#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace zindora {

/// A layout that is asked for now and done on the next frame, once however often it was asked:
/// reward cells added one by one in a frame are laid out together a frame later, and the dialog
/// that added them waits for that moment before it animates them.
///
///     AddItem:  if (_pending.Request(clock.Frame())) ...    // the first request of the frame
///     Update:   if (_pending.TakeDue(clock.Frame())) LayOut();
class PendingLayout {
public:
    /// True when this asks for a layout; false when one is already waiting.
    bool Request(std::int64_t frame) {
        if (_pending) return false;
        _pending = true;
        _requestedOn = frame;
        return true;
    }

    /// True once, on the first frame after the request: the layout is due now.
    [[nodiscard]] bool TakeDue(std::int64_t frame) {
        if (!_pending || frame <= _requestedOn) return false;
        _pending = false;
        return true;
    }

    [[nodiscard]] bool IsPending() const { return _pending; }
    void Cancel() { _pending = false; }

private:
    bool _pending = false;
    std::int64_t _requestedOn = 0;
};

/// Where the centred grid puts its items, and how tall that makes it.
struct CenteredRows {
    /// Each item's anchored position; items stand on their top-left corner.
    std::vector<Vec2> positions;
    float height = 0.0f;
};

/// Items in rows that wrap at `width`, each row centred, rows running down from the top: the reward
/// cells of a reward dialog, the stars of a task. `spacing` is the gap between items (x) and rows (y).
/// An item wider than the layout gets a row of its own.
[[nodiscard]] CenteredRows LayOutCenteredRows(float width, Vec2 spacing, std::span<const Vec2> itemSizes);

/// The width in which exactly `columns` items of `itemWidth` fit in a row.
[[nodiscard]] float WidthForColumns(float itemWidth, float spacingX, int columns);

/// The centres along x of items in one row centred on 0, with `spacing` between them.
[[nodiscard]] std::vector<float> LayOutCenteredRow(float spacing, std::span<const float> widths);

}  // namespace zindora
