/*
 * Switches between the sign-in and sign-out buttons and carries out their presses. `Init` sets
 * what is visible and binds the handlers once; `Start` calls it only when no place has been named
 * yet. Sign-in presses go through `Login` to `OwnServerLogin`, whose result goes to
 * `DataCenterLoginMgr`; sign-out first asks in a message box. `_triggerPosition` goes into the
 * login analytics.
 */
#include "game/settings/login_control.h"

#include "data/sync/data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/own_server_login.h"
#include "game/account/platform_type.h"
#include "services/analytics/log_event.h"

namespace zindora::settings {
namespace {

constexpr const char* kSignOutAsk = "Language101";
constexpr const char* kLoginFailed = "Language124";
/// How long a login button holds the player before it tells them there is no network.
constexpr float kNoNetworkWait = 3.0f;

// Runs when the wait of a login press is over; the overlay is taken down before the box opens.
void TellNoNetwork() {
    SceneMgr::CloseWaiting();
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show("", nullptr, false);
    box.SetMsg(kLoginFailed);
    box.Open_();
}

}  // namespace

ZINDORA_COMPONENT(LoginControl);

void LoginControl::Declare(Declaration<LoginControl>& declare) {
    declare.Field("loginButtonsObj", &LoginControl::loginButtonsObj);
    declare.Field("faceBookButton", &LoginControl::faceBookButton);
    declare.Field("googleButton", &LoginControl::googleButton);
    declare.Field("appleButton", &LoginControl::appleButton);
    declare.Field("signOutButton", &LoginControl::signOutButton);
    declare.Field("signOutIcon", &LoginControl::signOutIcon);
    declare.Field("loginPlatformIcons", &LoginControl::loginPlatformIcons);
    declare.Field("dialog", &LoginControl::dialog);
}

// The settings panel's place, unless the dialog that holds the control has named its own.
void LoginControl::Start() {
    if (_triggerPosition.empty()) Init("Settings");
}

void LoginControl::Init(std::string triggerPosition) {
    _triggerPosition = std::move(triggerPosition);
    const int platform = account::DataCenterLoginMgr::GetPlatformID();
    // A guest can be logged in and still have platform -1, so the sign-in buttons show.
    const bool signedIn = DataManager::I().bLogined() && platform != -1;
    if (loginButtonsObj) loginButtonsObj->SetActive(!signedIn);
    if (signOutButton) signOutButton->GetNode().SetActive(signedIn);
    if (appleButton) appleButton->GetNode().SetActive(false);
    // `signedIn` rules out -1, which the cast would turn into a huge index. Platform 1 takes the
    // second picture; an id past the list leaves the icon as it is.
    if (signedIn && signOutIcon && static_cast<std::size_t>(platform) < loginPlatformIcons.size())
        signOutIcon->SetSprite(loginPlatformIcons[static_cast<std::size_t>(platform)]);
    // `Init` may run again to refresh the buttons; binding again would make one press call its
    // handler twice.
    if (_bound) return;
    _bound = true;
    if (faceBookButton) faceBookButton->onClick.Add({this, &LoginControl::ClickFaceBook_});
    if (googleButton) googleButton->onClick.Add({this, &LoginControl::ClickGoogle_});
    if (signOutButton) signOutButton->onClick.Add({this, &LoginControl::ClickSignOut_});
}

void LoginControl::ClickFaceBook_(MButton& button) {
    Login(button, 0);
}

void LoginControl::ClickGoogle_(MButton& button) {
    Login(button, 1);
}

void LoginControl::Login(MButton& button, int platform) {
    LogEvent::I().Track("LogIn_Click").Add("OpenWay", _triggerPosition).Level(true).Send();
    // Without a network the button stays usable and the dialog open, so the player can retry after
    // the message.
    if (!Util::Helper::IsNetworkReachability()) {
        SceneMgr::OpenWaiting(kNoNetworkWait, 0.0f, Unowned([] { TellNoNetwork(); }));
        return;
    }
    // Stops a second press from starting another login.
    button.SetInteractable(false);
    if (DialogBase* holder = dialog.Get()) holder->Close_();
    const account::PlatformType type =
        platform == 0 ? account::PlatformType::Facebook : account::PlatformType::Google;
    auto& center = account::DataCenterLoginMgr::I();
    // The finish is bound to the login centre rather than to this control, whose dialog has been
    // told to close.
    account::OwnServerLogin::Instance().Login(type, {&center, &account::DataCenterLoginMgr::LoginFinish});
    LogEvent::I()
        .Track("LogIn_choose")
        .Add("LogInType", account::ProviderName(type))
        .Add("OpenWay", _triggerPosition)
        .Level(true)
        .Send();
}

void LoginControl::ClickSignOut_(MButton& button) {
    // Held until the question is answered, so presses cannot stack boxes; a no hands the button
    // back.
    button.SetInteractable(false);
    auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
    box.Show("", {this, &LoginControl::SignOutAnswered}, true);
    box.SetMsg(kSignOutAsk);
    box.Open_();
}

void LoginControl::SignOutAnswered(bool yes) {
    if (!yes) {
        if (signOutButton) signOutButton->SetInteractable(true);
        return;
    }
    account::DataCenterLoginMgr::I().SignOut(true);
    if (DialogBase* holder = dialog.Get()) holder->Close_();
}

}  // namespace zindora::settings
