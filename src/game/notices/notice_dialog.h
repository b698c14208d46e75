#pragma once

#include "engine/core/ref.h"
#include "framework/dialogs/dialog_show.h"

namespace zindora {
class Label;
}

namespace zindora::notices {

/// The login notice in the home screen's pop-ups: the operators' text on the skin's dialog, shown
/// once a run.
class NoticeDialog : public DialogShow {
public:
    static constexpr const char* kTemplate = "NoticeDialog";

    static void Declare(Declaration<NoticeDialog>& declare);

    /// Opens the login notice when one has come and not been shown yet; null otherwise.
    static NoticeDialog* Create();

    Ref<Label> _text;
};

}  // namespace zindora::notices
