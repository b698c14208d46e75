/*
 * Connects the mail box to the home screen, once as an automatic pop-up and once as a toolbar
 * button. Both listen for the dialog's close event: the pop-up ends its turn on it, and the button
 * works out its red dot again, as it also does when new mails arrive.
 */
#include "game/mail/mail_entrance.h"

#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/ui/m_button.h"
#include "game/home/scene_main_tool_bar_vertical.h"
#include "game/mail/mail_mgr.h"
#include "game/mail/mails_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::mail {

ZINDORA_COMPONENT(MailEntrance);
ZINDORA_COMPONENT(MailBtnInit);

void MailEntrance::Declare(Declaration<MailEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
}

void MailEntrance::Created() {
    DispatcherMgr::On(MailsDialog::CloseDialogEventKey, this, &MailEntrance::MailsClosed);
}

void MailEntrance::Destroyed() {
    DispatcherMgr::Off(MailsDialog::CloseDialogEventKey, this, &MailEntrance::MailsClosed);
}

void MailEntrance::Init() {
    MailMgr::I().RequestMailsFormServer();
}

// Judged from the stored system mails alone, so it need not wait for the fetch that Init started.
// After true, the turn ends in MailsClosed.
bool MailEntrance::Eject() {
    if (!MailMgr::I().JudgeNewSysTemMail()) return false;
    MailsDialog::Create("Initiative");
    return true;
}

void MailEntrance::MailsClosed() {
    End(popups::EjectType::Continue);
}

void MailBtnInit::Declare(Declaration<MailBtnInit>& declare) {
    declare.Field("redObj", &MailBtnInit::redObj);
    declare.Field("entranceBtn", &MailBtnInit::entranceBtn);
    declare.Handler("OnClick", &MailBtnInit::OnClick);
}

void MailBtnInit::Created() {
    DispatcherMgr::On(MailsDialog::CloseDialogEventKey, this, &MailBtnInit::Refresh);
    DispatcherMgr::On(MailMgr::GetMailSuccessEventKey, this, &MailBtnInit::Refresh);
    if (entranceBtn) entranceBtn->onClick.Add({this, [this](MButton& /*button*/) { OnClick(); }});
}

void MailBtnInit::Start() {
    // The first look at the dot, since Created only subscribes and stored mails may already be
    // waiting without any event to come.
    Refresh();
}

void MailBtnInit::Refresh() {
    // Asking is not free of effects: JudgeRed stores an unread system mail as Invalid when its
    // window has passed.
    const bool red = MailMgr::I().JudgeRed();
    if (redObj) redObj->SetActive(red);
    if (red) DispatcherMgr::Emit(home::SceneMainToolBarVertical::EventSwitchTopBtn, &GetNode());
}

void MailBtnInit::OnClick() {
    MailsDialog::Create("Click");
    LogEvent::I().Track("Home_Icon_Click").Add("Type", "Mail").CommonAttr(true).Send();
}

}  // namespace zindora::mail
