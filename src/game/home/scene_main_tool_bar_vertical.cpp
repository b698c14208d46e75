/*
 * Moves feature buttons between the visible slot and the pull-down list, and opens and closes that
 * list. A bus event carries the button that wants the slot to SwitchTopBtn, which swaps it with
 * the one recorded in tfCurTopBtn. The two cursor handlers change only how the list is shown, not
 * which buttons are in it.
 */
#include "game/home/scene_main_tool_bar_vertical.h"

#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "framework/bus/dispatcher_mgr.h"

namespace zindora::home {

ZINDORA_COMPONENT(SceneMainToolBarVertical);

void SceneMainToolBarVertical::Declare(Declaration<SceneMainToolBarVertical>& declare) {
    declare.Field("tfLayoutShow", &SceneMainToolBarVertical::tfLayoutShow);
    declare.Field("canvasGroupPullDown", &SceneMainToolBarVertical::canvasGroupPullDown);
    declare.Field("objCursorUp", &SceneMainToolBarVertical::objCursorUp);
    declare.Field("tfCurTopBtn", &SceneMainToolBarVertical::tfCurTopBtn);
    declare.Handler("ClickCursorUp", &SceneMainToolBarVertical::ClickCursorUp);
    declare.Handler("ClickCursorDown", &SceneMainToolBarVertical::ClickCursorDown);
}

void SceneMainToolBarVertical::Created() {
    DispatcherMgr::On(EventSwitchTopBtn, this, &SceneMainToolBarVertical::SwitchTopBtn);
}

void SceneMainToolBarVertical::Destroyed() {
    DispatcherMgr::Off(EventSwitchTopBtn, this, &SceneMainToolBarVertical::SwitchTopBtn);
}

void SceneMainToolBarVertical::SwitchTopBtn(Node* button) {
    // A button already in the slot has nothing to swap, and both parents must exist before
    // anything moves, so a swap is never left half done.
    if (button == nullptr || button == tfCurTopBtn.Get() || !tfLayoutShow || !canvasGroupPullDown) return;
    if (Node* current = tfCurTopBtn.Get()) {
        current->SetParent(canvasGroupPullDown->GetNode(), Keep::LocalPose);
        current->SetSiblingIndex(0);
    }
    button->SetParent(*tfLayoutShow, Keep::LocalPose);
    button->SetSiblingIndex(0);
    tfCurTopBtn = button;
}

void SceneMainToolBarVertical::ClickCursorUp() {
    if (canvasGroupPullDown) {
        // The list is shown and hidden by alpha rather than SetActive, so its buttons stay active
        // while unseen. Taps are switched along with it, or the invisible list would still catch
        // them.
        canvasGroupPullDown->SetAlpha(1);
        canvasGroupPullDown->SetBlocksTaps(true);
    }
    if (objCursorUp) objCursorUp->SetActive(false);
}

void SceneMainToolBarVertical::ClickCursorDown() {
    if (canvasGroupPullDown) {
        canvasGroupPullDown->SetAlpha(0);
        canvasGroupPullDown->SetBlocksTaps(false);
    }
    if (objCursorUp) objCursorUp->SetActive(true);
}

}  // namespace zindora::home
