/*
 * Shows one mail with its reward cells and lets the player claim, delete or close it. The opener
 * calls Create, sets CloseCallback and then calls Show, which picks the button and keeps the
 * parsed rewards in _mailRewards. A claim or deletion goes to MailMgr, and the dispatcher event
 * that follows drives the next step. The claim, delete and close paths all end in CloseWith, which
 * tells the opener how the dialog was left.
 */
#include "game/mail/single_mail_dialog.h"

#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/mail/mail_mgr.h"
#include "game/rewards/global_messages.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/ordinary_reward_item.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/teams/life_energy_mail.h"
#include "services/analytics/log_event.h"

namespace zindora::mail {
namespace {

constexpr std::string_view kNoRoomForLives = "Language238";
constexpr std::string_view kFailed = "Language55";
constexpr std::string_view kMailPlace = "Mail";
constexpr float kSpinnerAfter = 1.0f;

}  // namespace

ZINDORA_COMPONENT(SingleMailDialog);

void SingleMailDialog::Declare(Declaration<SingleMailDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("contentTex", &SingleMailDialog::contentTex);
    declare.Field("items", &SingleMailDialog::items);
    declare.Field("itemsObj", &SingleMailDialog::itemsObj);
    declare.Field("closeBtn", &SingleMailDialog::closeBtn);
    declare.Field("receiveBtn", &SingleMailDialog::receiveBtn);
    declare.Field("deleteBtn", &SingleMailDialog::deleteBtn);
    declare.Handler("OnClickReceive", &SingleMailDialog::OnClickReceive);
    declare.Handler("OnClickDelete", &SingleMailDialog::OnClickDelete);
    declare.Handler("OnClickClose", &SingleMailDialog::OnClickClose);
}

// Unlike MailsDialog::Create this does not show anything yet, which leaves the opener time to set
// CloseCallback.
SingleMailDialog& SingleMailDialog::Create() {
    return SceneMgr::AddTopNode<SingleMailDialog>(kTemplate);
}

// Both subscriptions have their match in Destroyed, so the two lists must change together.
void SingleMailDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On(MailMgr::ReceiveMailCompleteEventKey, this, &SingleMailDialog::OnReceiveComplete);
    DispatcherMgr::On(MailMgr::DeleteMailCompleteEventKey, this, &SingleMailDialog::OnDeleteComplete);
}

void SingleMailDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(MailMgr::ReceiveMailCompleteEventKey, this, &SingleMailDialog::OnReceiveComplete);
    DispatcherMgr::Off(MailMgr::DeleteMailCompleteEventKey, this, &SingleMailDialog::OnDeleteComplete);
}

// A null mail is stored but the dialog is not opened, and the click handlers for claim and delete
// then return at once.
void SingleMailDialog::Show(const MailPtr& mail) {
    _mail = mail;
    if (!mail) return;
    // The mail's text is shown as written: never markup, never a pattern.
    if (contentTex) contentTex->SetText(MailText(mail->Content, mail->DefaultContent));
    const bool rewards = HasRewards(*mail);
    const bool claimable = rewards && mail->GetMailStatus() != MailStatus::Received;
    if (receiveBtn) receiveBtn->GetNode().SetActive(claimable);
    // The two buttons exclude each other: a mail can be deleted here only when it has no rewards
    // or they have been received.
    if (deleteBtn) deleteBtn->GetNode().SetActive(!claimable);
    if (itemsObj) itemsObj->SetActive(rewards);
    // Cleared first, so that a mail without rewards does not keep the rows of one shown before.
    _mailRewards.reset();
    if (rewards) {
        // Gives the rows read before a bad one, where the claim of many mails stops with an Error
        // instead.
        const IntGrid rows = MailRewardRows(*mail);
        _mailRewards = rows;
        for (std::size_t i = 0; i < items.size(); ++i) {
            rewards::OrdinaryRewardItem* cell = items[i].Get();
            if (cell == nullptr) continue;
            // Cells are matched to rows by index. Two rows and four cells show cells 0 and 1 and
            // hide 2 and 3, which may still hold an earlier mail's rewards.
            const bool shown = i < rows.size();
            cell->GetNode().SetActive(shown);
            if (shown) cell->Init(rows[i][0], rows[i][1]);
        }
    }
    Open_();
    LogEvent::I().Track("Mail_Click").Add("MailType", EnumName(mail->GetMailType())).CommonAttr(true).Send();
}

void SingleMailDialog::OnClickReceive() {
    // While a claim is under way further taps are ignored, so one mail is not sent twice.
    if (!_mail || _waitingClaim) return;
    LogEvent::I().Track("Mail_Receive").Add("Type", "One").CommonAttr(true).Send();
    // Only energy mails need room for lives. The tap has been logged by now, so refused attempts
    // are counted too.
    if (_mail->GetMailType() == MailType::Energy && teams::EnergyMail::GetCanReceiveEnergyMaxNum() <= 0) {
        Global::CreateMsgBoxDialog(kNoRoomForLives);
        return;
    }
    // Set before Receive is called, because OnReceiveComplete ignores the event while this is
    // false, and an event emitted during the call would be lost.
    _waitingClaim = true;
    SceneMgr::OpenWaiting(-1.0f, kSpinnerAfter);
    MailMgr::I().Receive({_mail}, true);
}

void SingleMailDialog::OnReceiveComplete(bool isSingleReceive, bool isSuccess) {
    // The event reaches any listener, so both tests are needed: the claim must be of a single mail
    // and this dialog must be waiting for one.
    if (!isSingleReceive || !_waitingClaim) return;
    // Cleared on failure as well, which lets the player try the claim again after the message.
    _waitingClaim = false;
    SceneMgr::CloseWaiting();
    if (!isSuccess) {
        Global::CreateMsgBoxDialog(kFailed);
        return;
    }
    // Paid once: the button takes no more taps while the dialog leaves.
    if (receiveBtn) receiveBtn->SetInteractable(false);
    // With no rows to present there is no reward display to wait for, so the dialog closes
    // directly.
    if (!_mailRewards || _mailRewards->empty()) {
        CloseWith(kReceived);
        return;
    }
    // Here closing waits until the reward display reports completion, and the row behind is
    // redrawn only after that.
    IntGrid rows = *_mailRewards;
    Global::CreateReward(rows, RewardType::None, REWARD_PLACE::None, std::string(kMailPlace), false)
        .SetComplete({this, [this](bool /*isAd*/) { CloseWith(kReceived); }});
}

void SingleMailDialog::OnClickDelete() {
    if (!_mail) return;
    // The dialog stays open after this call and closes in OnDeleteComplete.
    MailMgr::I().Delete(_mail);
}

void SingleMailDialog::OnDeleteComplete([[maybe_unused]] bool isSuccess) {
    CloseWith(kDeleted);
}

void SingleMailDialog::OnClickClose() {
    CloseWith(kClosed);
}

void SingleMailDialog::CloseWith(int how) {
    // The opener hears even when this dialog goes first, since its row must redraw.
    Callback<int> callback = std::move(CloseCallback);
    // The lambda owns the callback and the close reason by value and does not capture this, so it
    // needs none of the dialog's members when it runs.
    Close_(Unowned([callback = std::move(callback), how] { callback(how); }));
}

}  // namespace zindora::mail
