#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class InputField;
class Label;
}  // namespace zindora

namespace zindora::standins {

/// The desktop's stand-in for a platform's sign-in, plainly marked as a simulation: the player types
/// the name of an account, or cancels, and the sheet answers the login as the platform would. The
/// same name always signs in to the same account. It opens on the super root, above the login's
/// waiting overlay, so that it can be used while the overlay blocks the rest.
class SignInSheet : public DialogBase {
public:
    static constexpr const char* kTemplate = "Templates/Login/SignInSheet";

    static void Declare(Declaration<SignInSheet>& declare);

    /// What the platform's activity runs: "FacebookLogin" and "GoogleLogin" open the sheet.
    static void Activity(const std::string& method);

    Ref<InputField> inputName;
    Ref<Label> textError;
    Ref<Label> textPlatform;

    /// Refuses an empty name and one with "|", which would break the answer's fields.
    void ClickSignIn();
    void ClickCancel();

private:
    void Answer(const std::string& answer);

    std::string _platform;
};

}  // namespace zindora::standins
