#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Group;
}

namespace zindora::home {

/// A column of feature buttons on the home page of which one stands in the always-visible slot and
/// the rest wait in a pull-down list behind an arrow. A feature with news (the mail box, say) asks
/// for the visible slot through the bus, and the button there goes back to the top of the list.
class SceneMainToolBarVertical : public Component {
public:
    static void Declare(Declaration<SceneMainToolBarVertical>& declare);
    static constexpr std::string_view EventSwitchTopBtn = "SceneMainToolBarVertical_EventSwitchTopBtn";

    Ref<Node> tfLayoutShow;
    Ref<Group> canvasGroupPullDown;
    Ref<Node> objCursorUp;
    Ref<Node> tfCurTopBtn;

    void SwitchTopBtn(Node* button);
    void ClickCursorUp();
    void ClickCursorDown();

protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace zindora::home
