#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/popups/eject_item.h"

namespace zindora {
class MButton;
}

namespace zindora::mail {

/// The mail box's turn in the home screen's pop-ups. Each refresh fetches the waiting lives and the
/// server's mails; only a new system mail pops the mail box up. Whenever the mail box closes, the
/// turn goes on.
class MailEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<MailEntrance>& declare);

    void Init() override;
    bool Eject() override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void MailsClosed();
};

/// The mail button of the home screen's toolbar, with a red dot while something new waits. A dot
/// brings the button into the toolbar's visible slot.
class MailBtnInit : public Component {
public:
    static void Declare(Declaration<MailBtnInit>& declare);

    Ref<Node> redObj;
    Ref<MButton> entranceBtn;

    void Refresh();
    void OnClick();

protected:
    void Created() override;
    void Start() override;
};

}  // namespace zindora::mail
