#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

/// Recolours a text's rim and drop by index, so that one label can read as gold, silver or bronze
/// (a rank, a chest's tier) without a label for each.
class ChangeOutlineOrShadowColor : public Component {
public:
    static void Declare(Declaration<ChangeOutlineOrShadowColor>& declare);

    std::vector<Color> color;
    /// The text whose outline and shadow change, each when it has one; the node's own by default.
    Ref<Label> label;

    /// Nothing for an index past the list's end.
    void ChangeColor(int index);
};

}  // namespace zindora
