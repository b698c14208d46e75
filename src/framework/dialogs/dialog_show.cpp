#include "framework/dialogs/dialog_show.h"

#include <utility>

#include "engine/scene/node.h"
#include "framework/ui/m_button.h"

namespace zindora {

ZINDORA_COMPONENT(DialogShow);

void DialogShow::Declare(Declaration<DialogShow>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("closeBtn", &DialogShow::closeBtn);
    declare.Field("bStartOpen", &DialogShow::bStartOpen);
    declare.Handler("ClickClose", static_cast<void (DialogShow::*)(MButton&)>(&DialogShow::ClickClose));
}

void DialogShow::Start() {
    if (bStartOpen) Open_();
}

void DialogShow::Open(float y, Callback<> callback) {
    vecOrign.y = y;
    Open_(std::move(callback));
}

void DialogShow::ClickClose(MButton& button) {
    button.SetInteractable(false);
    Close_(func_callback_close);
}

void DialogShow::ClickClose() {
    Close_(func_callback_close);
}

}  // namespace zindora
