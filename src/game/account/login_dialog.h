#pragma once

#include "engine/core/ref.h"
#include "framework/dialogs/dialog_show.h"

namespace zindora {
class Toggle;
}

namespace zindora::settings {
class LoginControl;
}

namespace zindora::account {

/// The invitation to link a platform account after a purchase: the platform buttons, and a switch
/// that stops the invitations for good.
class LoginDialog : public DialogShow {
public:
    /// Where its buttons say they were tapped.
    static constexpr const char* kTriggerPosition = "PurchaseGuild";

    static void Declare(Declaration<LoginDialog>& declare);

    Ref<settings::LoginControl> loginControl;
    Ref<Toggle> remindToggle;

protected:
    void Created() override;

private:
    void RemindChanged(bool isOn);
};

}  // namespace zindora::account
