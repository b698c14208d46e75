#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zindora {

class Node;
class UiCanvas;

/// Finds the graphic that a tap at a canvas point lands on: canvases and their nodes are searched
/// from the last drawn to the first, so the topmost graphic wins. A graphic takes the tap when it is
/// a raycast target, the point lies in it (and, for an image with a threshold, on an opaque enough
/// part of its picture), no clip above cuts the point off, and every group above blocks taps.
/// Group alpha plays no part: a dialog faded to nothing still blocks.
class UiHitTest {
public:
    /// The node of the graphic hit, or null when the point lies over no interface.
    [[nodiscard]] static Node* At(std::span<const Ref<UiCanvas>> canvases, Vec2 point);
};

}  // namespace zindora
