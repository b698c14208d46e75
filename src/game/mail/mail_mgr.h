#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/singletons/singleton.h"
#include "game/mail/mail_base.h"
#include "game/mail/mail_records.h"

namespace zindora::teams {
class EnergyMail;
}

namespace zindora::mail {

/// The mail box's one door. Three kinds of mail meet in its list: the game's own system mails, the
/// energy mails of lives that team mates sent, and the server's reward mails. It decides which are
/// new, shown, claimable, deletable and expired, drives each kind's claim, and tells the dialogs
/// every outcome on the bus. It grants nothing itself: the dialogs grant once a claim succeeded.
///
/// Every stored mail has one shared record here for as long as the run lasts, kept in step with
/// the store, so the list, its rows and the open dialog all hold the same mail.
class MailMgr : public Singleton<MailMgr> {
public:
    static constexpr std::string_view GetMailSuccessEventKey = "GameMail_Get_Success";
    static constexpr std::string_view ReceiveMailCompleteEventKey = "GameMail_Receive_Complete";
    static constexpr std::string_view DeleteMailCompleteEventKey = "GameMail_Delete_Complete";

    MailMgr();
    ~MailMgr() override;
    MailMgr(const MailMgr&) = delete;
    MailMgr& operator=(const MailMgr&) = delete;

    std::unique_ptr<teams::EnergyMail> EnergyMailMgr;
    std::unique_ptr<SystemMail> SystemMailMgr;

    /// Once, at boot: the design table's new mails are stored. A failure leaves the rest for the
    /// next start.
    void Init();
    /// Fetches the waiting lives and the server's mails; each announces itself when it arrives.
    void RequestMailsFormServer();
    /// What the mail box shows: open mails within their window, the oldest first.
    [[nodiscard]] std::vector<MailPtr> GetMails();
    /// A new energy or system mail, or any server mail at all.
    [[nodiscard]] bool JudgeRed();
    /// A new system mail: the only kind that pops the mail box up on arrival.
    [[nodiscard]] bool JudgeNewSysTemMail();
    /// Whether the mail may be opened; an unread one is marked read.
    bool Read(const MailPtr& mail);
    /// Claims the mails; always ends in exactly one receive-complete event.
    void Receive(const std::vector<MailPtr>& mails, bool isSingleReceive);
    /// Always ends in one delete-complete event.
    void Delete(const MailPtr& mail);

    /// The shared records of the stored mails of each kind, in the store's order.
    [[nodiscard]] std::vector<MailPtr> EnergyMails();
    [[nodiscard]] std::vector<MailPtr> SystemMails();
    /// The stored energy mail of a life, or null.
    [[nodiscard]] MailPtr FindEnergyMail(const std::string& guid);
    /// A life taken elsewhere (the life tab): its energy mail is settled, so it neither pays again
    /// nor keeps the red dot on.
    void MarkEnergyReceived(const std::string& guid);

    /// Writes a changed record to the store; server mails live only in the mail client's cache.
    static void Store(const MailData& mail);

private:
    [[nodiscard]] static bool JudgeInvalid_(const MailPtr& mail);
    [[nodiscard]] static bool JudgeNewMail_(const MailPtr& mail);
    [[nodiscard]] static bool JudgeCanShowMail_(const MailPtr& mail);
    void ReceiveSystemMails_(const std::vector<MailPtr>& mails, bool isSingleReceive);
    static void SendReceiveCompleteEvent_(bool isSingleReceive, bool isSuccess);

    using Shared = std::unordered_map<std::string, MailPtr>;
    [[nodiscard]] static std::vector<MailPtr> Records(Shared& shared, const auto& stored);

    Shared _energyRecords;
    Shared _systemRecords;
};

}  // namespace zindora::mail
