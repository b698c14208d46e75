/*
 * Opens the template named by the page field as a top node when the button is tapped, and does
 * nothing while that name is empty.
 */
#include "game/calendar/activity_help_button.h"

#include "framework/dialogs/dialog_show.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora::calendar {

ZINDORA_COMPONENT(ActivityHelpButton);

void ActivityHelpButton::Declare(Declaration<ActivityHelpButton>& declare) {
    declare.Field("page", &ActivityHelpButton::page);
    declare.Handler("ClickHelp", &ActivityHelpButton::ClickHelp);
}

void ActivityHelpButton::ClickHelp() {
    if (page.empty()) return;
    (void)SceneMgr::AddTopNode<DialogShow>(page);
}

}  // namespace zindora::calendar
