/*
 * Shows the saved opt-out in the dialog's switch, tells the platform buttons which trigger
 * position they report, and hands each change of the switch to LoginMgr, which writes it to the
 * Login table.
 */
#include "game/account/login_dialog.h"

#include "data/player/db.h"
#include "data/player/modules/login.h"
#include "engine/ui/toggle.h"
#include "game/account/login_mgr.h"
#include "game/settings/login_control.h"

namespace zindora::account {

ZINDORA_COMPONENT(LoginDialog);

void LoginDialog::Declare(Declaration<LoginDialog>& declare) {
    declare.Inherit<DialogShow>();
    declare.Field("loginControl", &LoginDialog::loginControl);
    declare.Field("remindToggle", &LoginDialog::remindToggle);
}

void LoginDialog::Created() {
    DialogShow::Created();
    if (loginControl) loginControl->Init(kTriggerPosition);
    if (remindToggle) {
        // The saved value goes in before the handler is added, so restoring the switch does not
        // run RemindChanged.
        remindToggle->SetIsOn(DB::Login->IsNotRemindAgainLogin.Get());
        remindToggle->onValueChanged.Add({this, &LoginDialog::RemindChanged});
    }
}

void LoginDialog::RemindChanged(bool isOn) {
    LoginMgr::I().SetNotRemindAgainLoginState(isOn);
}

}  // namespace zindora::account
