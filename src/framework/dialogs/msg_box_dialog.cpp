#include "framework/dialogs/msg_box_dialog.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"

namespace zindora {

ZINDORA_COMPONENT(MsgBoxDialog);
ZINDORA_COMPONENT(RetryDialog);

namespace {

/// The dictionary's text for a key, or the text itself.
std::string Localised(std::string_view text, std::span<const FormatArg> params) {
    if (LanguageManager::HasInstance()) {
        if (const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(text)) {
            return LanguageExtend::TextOf(*entry, params);
        }
    }
    return params.empty() ? std::string(text) : FormatWith(text, params);
}

}  // namespace

void MsgBoxDialog::Declare(Declaration<MsgBoxDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("yesBtn", &MsgBoxDialog::yesBtn);
    declare.Field("noBtn", &MsgBoxDialog::noBtn);
    declare.Field("yesTex", &MsgBoxDialog::yesTex);
    declare.Field("contens", &MsgBoxDialog::contens);
    declare.Field("TextTitle", &MsgBoxDialog::TextTitle);
}

void MsgBoxDialog::Created() {
    DialogBase::Created();
    if (MButton* yes = yesBtn.Get()) yes->onClick.Add({this, &MsgBoxDialog::ClickYes});
    if (MButton* no = noBtn.Get()) no->onClick.Add({this, &MsgBoxDialog::ClickNo});
}

void MsgBoxDialog::ClickYes(MButton& /*button*/) {
    Answer(true);
}

void MsgBoxDialog::ClickNo(MButton& /*button*/) {
    Answer(false);
}

void MsgBoxDialog::Answer(bool yes) {
    // The answer waits until the box has gone, and outlives it.
    Close_(Unowned([answer = cBack, yes] { answer(yes); }));
}

void MsgBoxDialog::Show(std::string_view msg, Callback<bool> callback, bool isTwoBtn,
                        std::string_view title) {
    cBack = std::move(callback);
    if (Label* text = contens.Get()) text->SetText(msg);
    if (Label* heading = TextTitle.Get(); heading != nullptr && !title.empty()) heading->SetText(title);
    if (Label* yesLabel = yesTex.Get())
        LanguageExtend::SetLKey(*yesLabel, isTwoBtn ? "Language50" : "Language27");
    if (!isTwoBtn) {
        if (MButton* no = noBtn.Get()) no->GetNode().SetActive(false);
        if (MButton* yes = yesBtn.Get()) {
            auto& rect = yes->GetNode().GetOrAddComponent<UiRect>();
            rect.SetAnchoredPosition({0.0f, rect.AnchoredPosition().y});
        }
    }
    Open_();
}

void MsgBoxDialog::SetMsg(std::string_view msg, std::span<const FormatArg> params) {
    if (Label* text = contens.Get()) text->SetText(Localised(msg, params));
}

void RetryDialog::Declare(Declaration<RetryDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("msgTex", &RetryDialog::msgTex);
    declare.Handler("ClickClose", &RetryDialog::ClickClose);
    declare.Handler("ClickRetry", &RetryDialog::ClickRetry);
}

void RetryDialog::Show(std::string_view msg) {
    if (Label* text = msgTex.Get()) text->SetText(msg);
    Open_();
}

void RetryDialog::ClickClose(MButton& /*button*/) {
    Answer(false);
}

void RetryDialog::ClickRetry(MButton& /*button*/) {
    Answer(true);
}

void RetryDialog::Answer(bool retry) {
    Close_(Unowned([answer = cback, retry] {
        try {
            answer(retry);
        } catch (const std::exception& error) {
            Log::Warning("retry: the answer failed: {}", error.what());
        }
    }));
}

}  // namespace zindora
