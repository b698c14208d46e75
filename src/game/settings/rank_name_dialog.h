#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class InputField;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::settings {

/// Asks the player for the name that rankings, teams and the settings show. A name with a blocked
/// word is refused with a tip and forgotten, so that OK cannot save it; a blank one does nothing.
/// Exactly one of its callbacks runs when it closes.
class RankNameDialog : public DialogBase {
public:
    static constexpr const char* kTemplate = "Templates/SceneMain/RankNameDialog";
    static constexpr const char* kBlockedTip = "Language153";

    static void Declare(Declaration<RankNameDialog>& declare);

    /// Opens the dialog on the top layer. `okCallback` runs after a name was accepted,
    /// `closeCallback` when the player closed it.
    static RankNameDialog& Show(Callback<> closeCallback, Callback<> okCallback);

    Ref<InputField> nameInputField;
    Ref<MButton> okButton;
    Ref<MButton> closeButton;
    /// Where the refusal of a blocked name shows.
    Ref<Label> textTip;
    Callback<> func_callback_ok;
    Callback<> func_callback_close;
    /// The name typed, trimmed, as it stood when editing ended.
    std::string user_name;

    void OnOkButtonClick();
    void OnCloseButtonClick();
    /// Heard from the field's blocked-word check when editing ends.
    void OnNameValidation(bool valid);

protected:
    void Start() override;

private:
    void EndEdit(const std::string& text);
};

}  // namespace zindora::settings
