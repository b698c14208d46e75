#pragma once

#include <optional>

#include "engine/core/math.h"

namespace zindora {

/// The rectangle that rectangular masks above a node leave visible, in canvas space: a scroll
/// view's viewport clips its rows, and a list inside a clipped panel is clipped by both. What lies
/// outside is neither drawn nor tapped. Masks are upright; a turned mask clips by its upright bounds.
class ClipState {
public:
    /// Nothing clips.
    ClipState() = default;

    /// The state below a mask that covers `mask` in canvas space.
    [[nodiscard]] ClipState Under(const Rect& mask) const {
        ClipState inner;
        inner._rect = _rect ? _rect->Intersect(mask) : mask;
        return inner;
    }

    [[nodiscard]] bool Clips() const { return _rect.has_value(); }
    /// The rectangle for the renderer's scissor; only when `Clips`.
    [[nodiscard]] const std::optional<Rect>& ClipRect() const { return _rect; }

    /// Whether a tap at this canvas point may reach what lies here.
    [[nodiscard]] bool Shows(Vec2 point) const { return !_rect || _rect->Contains(point); }
    /// Whether something with these canvas bounds can be skipped altogether.
    [[nodiscard]] bool Hides(const Rect& bounds) const { return _rect && _rect->Intersect(bounds).IsEmpty(); }

    bool operator==(const ClipState&) const = default;

private:
    std::optional<Rect> _rect;
};

}  // namespace zindora
