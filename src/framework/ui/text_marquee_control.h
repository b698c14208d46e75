#pragma once

#include <string_view>

#include "engine/scene/component_type.h"

namespace zindora {

class Label;

/// A one-line label that shows the start of a text too long for it, as a player's name in a
/// ranking row: the label stands shifted so that the text begins at the control's left edge.
class TextMarqueeControl : public Component {
public:
    static void Declare(Declaration<TextMarqueeControl>& declare);

    void SetText(std::string_view text);

protected:
    void Destroyed() override;

private:
    Ref<Label> ttMsg;
};

}  // namespace zindora
