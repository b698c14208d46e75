/*
 * Draws the mail box and runs the claim of many mails at once. MailsDialog takes the list from
 * MailMgr, keeps it in _mails and hands a copy to MailScroll, which binds each visible row to a
 * MailItem by index. A tap on a row marks the mail as read and opens SingleMailDialog, whose close
 * callback redraws the row. Claims and deletions finish through dispatcher events, not return
 * values, so the dialog refreshes in its event handlers. The mail records are shared pointers, so
 * these copies of the list still point to the same mails.
 */
#include "game/mail/mails_dialog.h"

#include <algorithm>

#include "engine/core/date_text.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/string_extend.h"
#include "framework/extend/util_helper.h"
#include "framework/language/countdown_text.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/mail/mail_mgr.h"
#include "game/mail/single_mail_dialog.h"
#include "game/rewards/global_messages.h"
#include "game/rewards/global_rewards.h"
#include "game/teams/life_energy_mail.h"
#include "services/analytics/log_event.h"

namespace zindora::mail {
namespace {

constexpr std::string_view kNoRoomForLives = "Language238";
constexpr std::string_view kFailed = "Language55";
constexpr std::string_view kMailPlace = "Mail";
constexpr std::string_view kDayFormat = "yyyy-MM-dd";
/// Seconds enough for any mail's period, which may run for years, as a count that stays in range.
constexpr double kLongest = 1.0e9;

}  // namespace

ZINDORA_COMPONENT(MailItem);
ZINDORA_COMPONENT(MailScroll);
ZINDORA_COMPONENT(MailsDialog);

// --- one row ------------------------------------------------------------------------------------

void MailItem::Declare(Declaration<MailItem>& declare) {
    declare.Field("readBtn", &MailItem::readBtn);
    declare.Field("readBgObj", &MailItem::readBgObj);
    declare.Field("unReadObj", &MailItem::unReadObj);
    declare.Field("newObj", &MailItem::newObj);
    declare.Field("titleTex", &MailItem::titleTex);
    declare.Field("senderTex", &MailItem::senderTex);
    declare.Field("sendingTimeTex", &MailItem::sendingTimeTex);
    declare.Field("effectiveTimeTex", &MailItem::effectiveTimeTex);
    declare.Handler("OnClickRead", &MailItem::OnClickRead);
}

// Runs when a row is bound and again when the mail's dialog closes. Rows are reused, so the three
// state objects are switched on or off explicitly each time; one left alone would keep the look of
// the row's previous mail.
void MailItem::Init(const MailPtr& mail) {
    _mail = mail;
    if (!mail) return;
    const MailStatus status = mail->GetMailStatus();
    // The open look means there is still something to do: the mail is unread, or it is read with
    // rewards left to claim. A read mail without rewards and a received one both take the other
    // background.
    const bool open = status == MailStatus::UnRead || (status == MailStatus::Read && HasRewards(*mail));
    if (unReadObj) unReadObj->SetActive(open);
    if (readBgObj) readBgObj->SetActive(!open);
    if (newObj) newObj->SetActive(status == MailStatus::UnRead);
    // Names and texts from outside are shown as written, never as markup.
    if (titleTex) titleTex->SetText(MailText(mail->Title, mail->DefaultTitle));
    if (senderTex)
        senderTex->SetText(mail->GetMailType() == MailType::ServerReward ? mail->Content : mail->Sender);
    const DateTime start = mail->GetStartTime();
    const DateTime end = mail->GetEndTime();
    if (sendingTimeTex) sendingTimeTex->SetText(FormatDateTime(start, kDayFormat));
    // This is the whole length of the mail's window, end minus start, and not the time left from
    // now. The cap is applied while the value is still a double, because converting a double
    // beyond int's range is undefined. Ten years are about 315 million seconds and pass unchanged.
    if (effectiveTimeTex)
        effectiveTimeTex->SetText(
            CountdownText(static_cast<int>(std::min((end - start).TotalSeconds(), kLongest))));
}

void MailItem::OnClickRead() {
    // Read has to succeed before the dialog opens; when it returns false the tap does nothing.
    if (!_mail || !MailMgr::I().Read(_mail)) return;
    SingleMailDialog& dialog = SingleMailDialog::Create();
    // Set before Show, so that the callback is in place by the time the dialog can be closed.
    dialog.CloseCallback = {this, &MailItem::Closed};
    dialog.Show(_mail);
}

void MailItem::Closed([[maybe_unused]] int how) {
    // Draws the mail the row holds now, with the status the shared record has by then. Init
    // assigns _mail to itself here, which shared_ptr allows.
    Init(_mail);
}

// --- the list -----------------------------------------------------------------------------------

void MailScroll::Declare(Declaration<MailScroll>& declare) {
    declare.Field("list", &MailScroll::list);
}

void MailScroll::Created() {
    if (list) list->bindRow = {this, &MailScroll::BindRow};
}

// Mails handed over before this point were only stored, and this first reset puts them on screen.
void MailScroll::Start() {
    _isInit = true;
    ResetRows();
}

// Safe to call at any time: before Start it just replaces the stored mails, afterwards it also
// resets the rows.
void MailScroll::RefreshItems(std::vector<MailPtr> mails) {
    _mails = std::move(mails);
    if (_isInit) ResetRows();
}

void MailScroll::ResetRows() {
    if (!list) return;
    // One entry per mail, all of the same kind 0: three mails give {0, 0, 0}. The number of
    // entries sets the row count, and BindRow uses the row's index directly in _mails, so both
    // must come from the same list.
    const std::vector<int> kinds(_mails.size(), 0);
    list->SetRows(kinds);
}

void MailScroll::BindRow(Node& row, int index) {
    // The negative test comes first because a negative index cast to size_t would turn into a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= _mails.size()) return;
    // Named after their place, so that a script finds a row while rows are reused.
    row.SetName(Format("Mail{0}", index));
    if (auto* item = row.GetComponentInChildren<MailItem>())
        item->Init(_mails[static_cast<std::size_t>(index)]);
}

// --- the mail box -------------------------------------------------------------------------------

void MailsDialog::Declare(Declaration<MailsDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("scroll", &MailsDialog::scroll);
    declare.Field("closeBtn", &MailsDialog::closeBtn);
    declare.Field("oneKeyReceiveBtn", &MailsDialog::oneKeyReceiveBtn);
    declare.Field("noMailDescObj", &MailsDialog::noMailDescObj);
    declare.Field("noMailBgObj", &MailsDialog::noMailBgObj);
    declare.Handler("OnClickOneKeyReceive", &MailsDialog::OnClickOneKeyReceive);
    declare.Handler("OnClickClose", &MailsDialog::OnClickClose);
}

// The dialog is already filled and opened when it is returned, so callers need not call Show.
MailsDialog& MailsDialog::Create(std::string_view openType) {
    auto& dialog = SceneMgr::AddTopNode<MailsDialog>(kTemplate);
    dialog.Show(openType);
    return dialog;
}

// The three subscriptions are mirrored in Destroyed; a key added or dropped here needs the same
// change there.
void MailsDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On(MailMgr::ReceiveMailCompleteEventKey, this, &MailsDialog::OnReceiveComplete);
    DispatcherMgr::On(MailMgr::GetMailSuccessEventKey, this, &MailsDialog::RefreshUI_);
    DispatcherMgr::On(MailMgr::DeleteMailCompleteEventKey, this, &MailsDialog::OnDeleteComplete);
}

void MailsDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(MailMgr::ReceiveMailCompleteEventKey, this, &MailsDialog::OnReceiveComplete);
    DispatcherMgr::Off(MailMgr::GetMailSuccessEventKey, this, &MailsDialog::RefreshUI_);
    DispatcherMgr::Off(MailMgr::DeleteMailCompleteEventKey, this, &MailsDialog::OnDeleteComplete);
}

void MailsDialog::Show(std::string_view openType) {
    // The list is filled before the dialog opens, so it never opens on an old or empty view.
    RefreshUI_();
    Open_();
    LogEvent::I().Track("Mail_Open").Add("OpenType", openType).CommonAttr(true).Send();
}

// Takes a fresh copy of the manager's list and derives everything visible from it. It runs from
// Show, after a fetch, after a successful claim of many and after a successful deletion.
// OneKeyReceive works on this same copy.
void MailsDialog::RefreshUI_() {
    _mails = MailMgr::I().GetMails();
    const bool empty = _mails.empty();
    if (noMailDescObj) noMailDescObj->SetActive(empty);
    if (noMailBgObj) noMailBgObj->SetActive(empty);
    const bool anyReceivable =
        std::any_of(_mails.begin(), _mails.end(), [](const MailPtr& mail) { return IsReceivable(*mail); });
    const bool serverReceivable = std::any_of(_mails.begin(), _mails.end(), [](const MailPtr& mail) {
        return IsReceivable(*mail) && mail->GetMailType() == MailType::ServerReward;
    });
    // One claimable server mail is enough to hide the button. With a system mail and a server mail
    // both waiting, both flags are true and the button stays off until the server mail is no
    // longer receivable.
    if (oneKeyReceiveBtn) oneKeyReceiveBtn->GetNode().SetActive(anyReceivable && !serverReceivable);
    if (scroll) scroll->RefreshItems(_mails);
}

// The reward texts are parsed before anything is sent, so an Error from that parse ends the
// attempt with no mail claimed.
void MailsDialog::OnClickOneKeyReceive() {
    try {
        OneKeyReceive();
    } catch (const Error& error) {
        SceneMgr::CloseWaiting();
        Logs::Common().Warning("the one-key claim stopped: {0}", error.what());
    }
}

// Builds one claim from two passes over _mails. System mails go first because they are taken in
// any case and may use up room for lives; energy mails then fill what remains. With room for 3 and
// a system mail giving 2 lives, room drops to 1, so the first energy mail is claimed and the
// second goes to leftOver.
void MailsDialog::OneKeyReceive() {
    LogEvent::I().Track("Mail_Receive").Add("Type", "All").CommonAttr(true).Send();
    // Starts from nothing, so that rewards of an earlier claim are not shown again.
    _mailRewards.clear();
    int room = teams::EnergyMail::GetCanReceiveEnergyMaxNum();
    std::vector<MailPtr> claim;
    std::vector<MailPtr> leftOver;
    for (const MailPtr& mail : _mails) {
        if (mail->GetMailType() != MailType::System || !IsReceivable(*mail)) continue;
        const IntGrid rows = StringExtend::ToInt(mail->GetRewards(), 2, ',', '|');
        _mailRewards = Util::Helper::MergerReward(_mailRewards, rows);
        // System mails are claimed whatever the room; their first life row takes from it.
        for (const std::vector<int>& row : rows) {
            // Room may already have gone below zero through an earlier mail, hence the test for
            // zero or less.
            if (room <= 0) break;
            if (row[0] == static_cast<int>(PropID::Energy)) {
                room -= row[1];
                break;
            }
            if (row[0] == static_cast<int>(PropID::EnergyTime)) {
                // A row of this prop leaves no room at all, so the second pass claims no energy
                // mail.
                room = 0;
                break;
            }
        }
        claim.push_back(mail);
    }
    for (const MailPtr& mail : _mails) {
        if (mail->GetMailType() != MailType::Energy || !IsReceivable(*mail)) continue;
        if (room <= 0) {
            leftOver.push_back(mail);
            continue;
        }
        _mailRewards =
            Util::Helper::MergerReward(_mailRewards, StringExtend::ToInt(mail->GetRewards(), 2, ',', '|'));
        claim.push_back(mail);
        --room;
    }
    if (!claim.empty()) {
        SceneMgr::OpenWaiting(kOneKeyWaitSeconds, kSpinnerAfter);
        // The false is the counterpart of the true that SingleMailDialog passes; OnReceiveComplete
        // below ignores events whose flag is true.
        MailMgr::I().Receive(claim, false);
    } else if (!leftOver.empty()) {
        Global::CreateMsgBoxDialog(kNoRoomForLives);
    }
}

// Claims of one mail belong to SingleMailDialog, which hears the same event, so they are dropped
// before the waiting screen is touched.
void MailsDialog::OnReceiveComplete(bool isSingleReceive, bool isSuccess) {
    if (isSingleReceive) return;
    SceneMgr::CloseWaiting();
    if (!isSuccess) {
        Global::CreateMsgBoxDialog(kFailed);
        return;
    }
    RefreshUI_();
    // The rows merged by OneKeyReceive are passed on as a copy, so the member itself stays as it
    // was.
    IntGrid rewards = _mailRewards;
    Global::CreateReward(rewards, RewardType::None, REWARD_PLACE::None, std::string(kMailPlace), false);
}

void MailsDialog::OnDeleteComplete(bool isSuccess) {
    if (isSuccess) RefreshUI_();
}

void MailsDialog::OnClickClose() {
    // The lambda captures nothing, so emitting the event does not depend on this dialog's members.
    Close_(Unowned([] { DispatcherMgr::Emit(CloseDialogEventKey); }));
}

}  // namespace zindora::mail
