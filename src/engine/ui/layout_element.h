#pragma once

#include "engine/ui/layout_group.h"

namespace zindora {

class Node;

/// What a component tells the layout its node stands in: a label its text's preferred size, an
/// image its sprite's, a layout what its children add up to. A node with none asks for its size now.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual LayoutSizes Sizes() = 0;
};

/// A component that places its node's children, or sizes its node, in the interface's layout pass:
/// once a frame, from the canvas down, before rectangles are brought up to date.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void Arrange() = 0;
};

/// What the node asks of a layout around it: its first layout element's, or else its size now.
[[nodiscard]] LayoutSizes LayoutSizesOf(Node& node);

}  // namespace zindora
