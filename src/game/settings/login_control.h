#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {
class DialogBase;
class Image;
class MButton;
class Node;
}  // namespace zindora

namespace zindora::settings {

/// The account buttons wherever the game offers them (the settings first): a guest or a player
/// signed out sees the platform sign-in buttons, a linked player the sign-out button instead.
/// Signing in or out closes the dialog that holds the control.
class LoginControl : public Component {
public:
    static void Declare(Declaration<LoginControl>& declare);

    Ref<Node> loginButtonsObj;
    Ref<MButton> faceBookButton;
    Ref<MButton> googleButton;
    Ref<MButton> appleButton;
    Ref<MButton> signOutButton;
    /// The sign-out button's picture of the linked platform, from `loginPlatformIcons` by its id
    /// (0 Facebook, 1 Google, 2 Apple).
    Ref<Image> signOutIcon;
    std::vector<std::string> loginPlatformIcons;
    Ref<DialogBase> dialog;

    /// Shows the buttons that fit the saved account; `triggerPosition` says where the control is.
    void Init(std::string triggerPosition);

protected:
    void Start() override;

private:
    void ClickFaceBook_(MButton& button);
    void ClickGoogle_(MButton& button);
    void ClickSignOut_(MButton& button);
    void Login(MButton& button, int platform);
    void SignOutAnswered(bool yes);

    std::string _triggerPosition;
    bool _bound = false;
};

}  // namespace zindora::settings
