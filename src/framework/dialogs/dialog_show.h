#pragma once

#include "framework/dialogs/dialog_base.h"

namespace zindora {

class MButton;

/// The ready-made dialog that opens itself once it is shown: help pages, the pause dialog and
/// store pop-ups that need no code of their own. Its owner sets what happens when it closes.
class DialogShow : public DialogBase {
public:
    static void Declare(Declaration<DialogShow>& declare);

    /// The template's close button; the dialog's operations leave it alone.
    Ref<MButton> closeBtn;
    /// Opens by itself when it starts.
    bool bStartOpen = true;
    /// Run by both closes, once the dialog has gone.
    Callback<> func_callback_close;

    /// Sets the panel's rest height, then opens.
    void Open(float y, Callback<> callback = nullptr);
    /// Takes `button` out of play, so that a second tap cannot close twice, then closes.
    void ClickClose(MButton& button);
    void ClickClose();

protected:
    void Start() override;
};

}  // namespace zindora
