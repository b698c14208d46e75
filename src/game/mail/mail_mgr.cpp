/*
 * Joins the stored energy and system mails with the mail client's cache into one list and drives
 * reading, claiming and deleting. The store is the source for the first two kinds: Records copies
 * it into lasting shared records, and each status change is written back through Store. Claims may
 * finish later, in callbacks, so their outcome travels as an event and not as a return value.
 */
#include "game/mail/mail_mgr.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/core/error.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "game/mail/email_manager.h"
#include "game/teams/life_energy_mail.h"

namespace zindora::mail {
namespace {

bool IsSettled(MailStatus status) {
    return status == MailStatus::Received || status == MailStatus::Deleted || status == MailStatus::Invalid;
}

/// Open: unread, or read with rewards still to claim.
bool IsOpen(const MailData& mail) {
    const MailStatus status = mail.GetMailStatus();
    return status == MailStatus::UnRead || (status == MailStatus::Read && HasRewards(mail));
}

}  // namespace

// Constructor and destructor are defined here because the header only declares EnergyMail, and
// destroying its unique_ptr needs the full type.
MailMgr::MailMgr() = default;
MailMgr::~MailMgr() = default;

void MailMgr::Init() {
    try {
        EnergyMailMgr = std::make_unique<teams::EnergyMail>();
        SystemMailMgr = std::make_unique<SystemMail>();
        // Comes after both managers exist, so an Error thrown by the table still leaves them ready
        // for claims.
        SystemMailMgr->AnalysisConfigure();
    } catch (const Error& error) {
        Logs::Common().Warning("the mail table stopped reading: {0}", error.what());
    }
}

void MailMgr::RequestMailsFormServer() {
    // This event covers the lives only; the server's mails send the same one from
    // EmailManager::ListResult.
    if (EnergyMailMgr) EnergyMailMgr->GetEnergy(Unowned([] { DispatcherMgr::Emit(GetMailSuccessEventKey); }));
    EmailManager::Instance().GetEmails();
}

std::vector<MailPtr> MailMgr::Records(Shared& shared, const auto& stored) {
    std::vector<MailPtr> records;
    records.reserve(stored.size());
    for (const auto& [id, data] : stored) {
        // A first meeting inserts a null entry, filled below; later calls write into the same
        // object. A field changed on a record without a Store call is therefore undone by the next
        // listing.
        MailPtr& record = shared[id];
        // The store holds the truth (a cloud save may have replaced it); the record keeps its identity.
        if (!record) {
            record = std::make_shared<MailData>(data);
        } else {
            *record = data;
        }
        records.push_back(record);
    }
    return records;
}

std::vector<MailPtr> MailMgr::EnergyMails() {
    return Records(_energyRecords, DB::Mail->EnergyMails.Get());
}

std::vector<MailPtr> MailMgr::SystemMails() {
    return Records(_systemRecords, DB::Mail->Mails.Get());
}

MailPtr MailMgr::FindEnergyMail(const std::string& guid) {
    for (const MailPtr& mail : EnergyMails())
        if (mail->Id == guid) return mail;
    return nullptr;
}

void MailMgr::MarkEnergyReceived(const std::string& guid) {
    const MailPtr mail = FindEnergyMail(guid);
    // An already settled mail keeps its status, so calling this twice for one life is harmless.
    if (!mail || IsSettled(mail->GetMailStatus())) return;
    mail->Status = static_cast<int>(MailStatus::Received);
    Store(*mail);
}

void MailMgr::Store(const MailData& mail) {
    DB::Mail->Save(mail.Id, mail);
}

// More than a test: a mail past its end is marked Invalid and stored. One whose start is still
// ahead also gives true but keeps its status, so it can appear later. Both bounds belong to the
// window: with an end of 8 May 23:59:59 the mail is valid in that second and expired after it.
// Energy mails have no window.
bool MailMgr::JudgeInvalid_(const MailPtr& mail) {
    if (mail->GetMailType() == MailType::Energy) return false;
    const DateTime now = DateTime::Now();
    if (now < mail->GetStartTime()) return true;
    if (now <= mail->GetEndTime()) return false;
    mail->Status = static_cast<int>(MailStatus::Invalid);
    Store(*mail);
    return true;
}

bool MailMgr::JudgeNewMail_(const MailPtr& mail) {
    // The window is tested last, so only unread mails can be marked expired from here.
    return mail && mail->GetMailStatus() == MailStatus::UnRead && !JudgeInvalid_(mail);
}

bool MailMgr::JudgeCanShowMail_(const MailPtr& mail) {
    if (!mail) return false;
    const MailStatus status = mail->GetMailStatus();
    // Must come before the window test, which would otherwise overwrite Received or Deleted with
    // Invalid once the mail's time is up.
    if (IsSettled(status)) return false;
    if (status == MailStatus::Read && !HasRewards(*mail)) return false;
    return !JudgeInvalid_(mail);
}

std::vector<MailPtr> MailMgr::GetMails() {
    std::vector<MailPtr> all = EnergyMails();
    for (MailPtr& mail : SystemMails()) all.push_back(std::move(mail));
    for (const MailPtr& mail : EmailManager::Instance().CacheEmails) all.push_back(mail);
    // Walking from the back means an erase moves only mails already checked. Counting forward
    // would skip the one after each removal.
    for (std::size_t i = all.size(); i-- > 0;) {
        if (!JudgeCanShowMail_(all[i])) all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Each mail's key is read once: an energy mail's start reads the clock, and a key that moves
    // while the sort runs would break its order.
    struct Keyed {
        bool open;
        DateTime start;
        MailPtr mail;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(all.size());
    // Braced values are evaluated from left to right, so both keys are read before the pointer is
    // moved away. Putting the mail first in Keyed would leave them reading a null pointer.
    for (MailPtr& mail : all) keyed.push_back({IsOpen(*mail), mail->GetStartTime(), std::move(mail)});
    // Stable, so mails with equal keys stay in the order they were gathered: energy, system,
    // server.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.open != b.open) return a.open;
        return a.start < b.start;
    });
    std::vector<MailPtr> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& one : keyed) sorted.push_back(std::move(one.mail));
    return sorted;
}

bool MailMgr::JudgeRed() {
    const auto anyNew = [](const std::vector<MailPtr>& mails) {
        return std::any_of(mails.begin(), mails.end(),
                           [](const MailPtr& mail) { return JudgeNewMail_(mail); });
    };
    // A cached server mail counts even after it was read, because it leaves the cache only when a
    // later list drops it or a fetch fails.
    return anyNew(EnergyMails()) || anyNew(SystemMails()) || !EmailManager::Instance().CacheEmails.empty();
}

bool MailMgr::JudgeNewSysTemMail() {
    const std::vector<MailPtr> mails = SystemMails();
    return std::any_of(mails.begin(), mails.end(), [](const MailPtr& mail) { return JudgeNewMail_(mail); });
}

bool MailMgr::Read(const MailPtr& mail) {
    if (!mail) return false;
    if (mail->GetMailType() == MailType::ServerReward) {
        // EmailTagRead ignores a mail that is not unread, so opening a server mail again sends
        // nothing and still succeeds.
        EmailManager::Instance().EmailTagRead(mail);
        return true;
    }
    const MailStatus status = mail->GetMailStatus();
    if (status == MailStatus::Deleted || status == MailStatus::Invalid) return false;
    if (status == MailStatus::UnRead) {
        mail->Status = static_cast<int>(MailStatus::Read);
        Store(*mail);
    }
    return true;
}

void MailMgr::Receive(const std::vector<MailPtr>& mails, bool isSingleReceive) {
    if (mails.empty() || !mails.front()) {
        SendReceiveCompleteEvent_(isSingleReceive, false);
        return;
    }
    // The first mail decides for the whole list. A server mail is claimed on its own, and others
    // passed along with it are not claimed, so callers must send it alone.
    if (mails.front()->GetMailType() == MailType::ServerReward) {
        EmailManager::Instance().EmailClaimReward(mails.front(), Unowned([isSingleReceive](bool success) {
                                                      SendReceiveCompleteEvent_(isSingleReceive, success);
                                                  }));
        return;
    }
    // A mail claimed already pays nothing more: a claim of nothing but such mails fails.
    std::vector<MailPtr> energyMails;
    std::vector<MailPtr> systemMails;
    for (const MailPtr& mail : mails) {
        // Settled mails are dropped one by one: with one claimed and one open mail the claim goes
        // on for the open one.
        if (!mail || IsSettled(mail->GetMailStatus())) continue;
        if (mail->GetMailType() == MailType::Energy) energyMails.push_back(mail);
        if (mail->GetMailType() == MailType::System) systemMails.push_back(mail);
    }
    if (energyMails.empty() && systemMails.empty()) {
        SendReceiveCompleteEvent_(isSingleReceive, false);
        return;
    }
    if (energyMails.empty() || !EnergyMailMgr) {
        ReceiveSystemMails_(systemMails, isSingleReceive);
        return;
    }
    // The lives go first; when the service refuses them the whole claim fails and nothing is
    // marked, since the mail box grants the merged rows, lives included, only on success.
    EnergyMailMgr->ReceiveEnergy(energyMails, Unowned([systemMails, isSingleReceive](bool success) {
                                     if (!success) {
                                         SendReceiveCompleteEvent_(isSingleReceive, false);
                                         return;
                                     }
                                     // Reached only after the lives were accepted. With two lives
                                     // and one gift, a refusal leaves the gift open for another
                                     // try, while acceptance marks it received and reports once
                                     // for all three. The gift list is captured by value because
                                     // this may run after Receive has returned.
                                     I().ReceiveSystemMails_(systemMails, isSingleReceive);
                                 }));
}

void MailMgr::ReceiveSystemMails_(const std::vector<MailPtr>& mails, bool isSingleReceive) {
    if (!mails.empty() && SystemMailMgr) SystemMailMgr->Receive(mails);
    // An empty list still reports success, since a claim of lives alone ends here too.
    SendReceiveCompleteEvent_(isSingleReceive, true);
}

void MailMgr::SendReceiveCompleteEvent_(bool isSingleReceive, bool isSuccess) {
    DispatcherMgr::Emit(ReceiveMailCompleteEventKey, isSingleReceive, isSuccess);
}

void MailMgr::Delete(const MailPtr& mail) {
    const auto done = [](bool success) { DispatcherMgr::Emit(DeleteMailCompleteEventKey, success); };
    if (!mail) return done(false);
    const MailStatus status = mail->GetMailStatus();
    if (status == MailStatus::Deleted || status == MailStatus::Invalid) return done(false);
    const bool rewards = HasRewards(*mail);
    // A mail with unclaimed rewards cannot be deleted, or they would be lost: a gift that is
    // merely Read is refused.
    if (rewards && status != MailStatus::Received) return done(false);
    // An announcement without rewards has to be read first, so an unread one is refused.
    if (!rewards && status != MailStatus::Read) return done(false);
    // The mail stays in the store with a new status. Removing it would let AnalysisConfigure store
    // its table row again as new at the next start.
    mail->Status = static_cast<int>(MailStatus::Deleted);
    Store(*mail);
    done(true);
}

}  // namespace zindora::mail
