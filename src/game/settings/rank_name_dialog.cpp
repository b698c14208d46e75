/*
 * Collects a typed name, keeps a trimmed copy in user_name, and writes it to the account only when
 * OK is pressed. Start subscribes EndEdit to the input field; EndEdit and OnNameValidation both
 * work on user_name and the tip. The OK and close handlers finish through Close_, each with its
 * own stored callback.
 */
#include "game/settings/rank_name_dialog.h"

#include "data/player/db.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"

namespace zindora::settings {

ZINDORA_COMPONENT(RankNameDialog);

void RankNameDialog::Declare(Declaration<RankNameDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("nameInputField", &RankNameDialog::nameInputField);
    declare.Field("okButton", &RankNameDialog::okButton);
    declare.Field("closeButton", &RankNameDialog::closeButton);
    declare.Field("textTip", &RankNameDialog::textTip);
    declare.Handler("OnOkButtonClick", &RankNameDialog::OnOkButtonClick);
    declare.Handler("OnCloseButtonClick", &RankNameDialog::OnCloseButtonClick);
    declare.Handler("OnNameValidation", &RankNameDialog::OnNameValidation);
}

RankNameDialog& RankNameDialog::Show(Callback<> closeCallback, Callback<> okCallback) {
    auto& dialog = SceneMgr::AddTopNode<RankNameDialog>(kTemplate);
    dialog.func_callback_close = std::move(closeCallback);
    dialog.func_callback_ok = std::move(okCallback);
    return dialog;
}

void RankNameDialog::Start() {
    if (nameInputField)
        nameInputField->onEndEdit.Add(Callback<const std::string&>(this, &RankNameDialog::EndEdit));
    Open_();
}

void RankNameDialog::EndEdit(const std::string& /*text*/) {
    // The field, not the edit's text: a blocked name has been emptied by the time this may run.
    user_name = std::string(Trim(nameInputField ? nameInputField->Text() : std::string()));
    // An empty name leaves the tip alone. If the check has already emptied the field, its refusal
    // stays visible; if this runs first, OnNameValidation clears user_name and sets the tip
    // afterwards, so either order ends the same.
    if (textTip && !user_name.empty()) textTip->SetText("");
    Log::Info("RankNameDialog name: {}", user_name);
}

void RankNameDialog::OnOkButtonClick() {
    if (user_name.empty()) return;
    // Stored before closing, because the callback may read it back: SettingsControl::Renamed
    // decides from the account's name whether the rename button stays.
    DB::Account->Name.Set(user_name);
    Close_(func_callback_ok);
}

void RankNameDialog::OnCloseButtonClick() {
    Close_(func_callback_close);
}

void RankNameDialog::OnNameValidation(bool valid) {
    if (valid) return;
    user_name.clear();
    if (nameInputField) nameInputField->SetText("");
    if (textTip) LanguageExtend::SetLKey(*textTip, kBlockedTip);
}

}  // namespace zindora::settings
