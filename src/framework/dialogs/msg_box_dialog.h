#pragma once

#include <span>
#include <string_view>

#include "engine/core/format.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

class Label;
class MButton;

/// The message box every feature shares: a message with one button ("OK") or two ("Confirm" and
/// a close), whose answer reaches the opener once the box has gone.
class MsgBoxDialog : public DialogBase {
public:
    static void Declare(Declaration<MsgBoxDialog>& declare);

    static constexpr std::string_view kTemplate = "Templates/MsgBoxDialog";

    /// `cBack` hears true for yes and false for no. An empty title keeps the template's.
    void Show(std::string_view msg, Callback<bool> cBack, bool isTwoBtn, std::string_view title = {});
    /// The message from a dictionary key, or the text itself when it is none, with values put in
    /// for "{0}", "{1}"...
    void SetMsg(std::string_view msg, std::span<const FormatArg> params = {});

    Ref<MButton> yesBtn;
    Ref<MButton> noBtn;
    Ref<Label> yesTex;
    Ref<Label> contens;
    Ref<Label> TextTitle;
    Callback<bool> cBack;

protected:
    void Created() override;

private:
    void Answer(bool yes);
    void ClickYes(MButton& button);
    void ClickNo(MButton& button);
};

/// Asks the player to try a failed request again: "Please check the network！" with a retry
/// button and a close. The answer reaches the opener once the dialog has gone; what the opener
/// throws then is dropped, so a broken retry never leaves the screen half closed.
class RetryDialog : public DialogBase {
public:
    static void Declare(Declaration<RetryDialog>& declare);

    static constexpr std::string_view kTemplate = "Templates/RetryDialog";

    void Show(std::string_view msg);
    void ClickClose(MButton& button);
    void ClickRetry(MButton& button);

    Ref<Label> msgTex;
    /// True to retry, false to give up; set by the opener.
    Callback<bool> cback;

private:
    void Answer(bool retry);
};

}  // namespace zindora
