/*
 * Stands in for a platform's login by asking the player for a name. Activity opens the sheet for
 * the platform that the method names; a valid name or a cancel ends in Answer, which closes the
 * sheet and passes one line of text to the login listener.
 */
#include "standins/sign_in/sign_in_sheet.h"

#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/own_server_login.h"
#include "game/account/sdk_login_listener.h"

namespace zindora::standins {

ZINDORA_COMPONENT(SignInSheet);

void SignInSheet::Declare(Declaration<SignInSheet>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("inputName", &SignInSheet::inputName);
    declare.Field("textError", &SignInSheet::textError);
    declare.Field("textPlatform", &SignInSheet::textPlatform);
    declare.Handler("ClickSignIn", &SignInSheet::ClickSignIn);
    declare.Handler("ClickCancel", &SignInSheet::ClickCancel);
}

void SignInSheet::Activity(const std::string& method) {
    const std::string platform = method == "FacebookLogin" ? "facebook"
                                 : method == "GoogleLogin" ? "google"
                                                           : "";
    // Any other method opens no sheet and sends no answer.
    if (platform.empty()) return;
    auto& sheet = SceneMgr::AddSuperNode<SignInSheet>(kTemplate);
    sheet._platform = platform;
    if (sheet.textPlatform) sheet.textPlatform->SetText(platform == "google" ? "Google" : "Facebook");
    if (sheet.textError) sheet.textError->SetText("");
    sheet.Open_();
}

void SignInSheet::ClickSignIn() {
    const std::string name(Trim(inputName ? inputName->Text() : std::string()));
    // The bar separates the parts of the answer, so a name containing one would be split. The
    // sheet stays open for another try.
    if (name.empty() || name.find('|') != std::string::npos) {
        if (textError) LanguageExtend::SetLKey(*textError, name.empty() ? "SignIn_Empty" : "SignIn_Bar");
        return;
    }
    // For Ann on Google this is "login|succ|google|Ann".
    Answer("login|succ|" + _platform + "|" + name);
}

void SignInSheet::ClickCancel() {
    Answer("login|fail|" + _platform);
}

void SignInSheet::Answer(const std::string& answer) {
    Close_();
    if (account::OwnServerLogin::Exists()) account::OwnServerLogin::Instance().Listener().LoginCall(answer);
}

}  // namespace zindora::standins
