/*
 * Sends signed requests to the mail service and keeps the open reward mails it answers with.
 * GetEmails asks for the list, ListResult reads the envelope and merges it into CacheEmails, and
 * the success event then tells listeners to look again. Account changes, the timer in Update,
 * answered reads and accepted claims all lead back to GetEmails, so the cache follows the service.
 * The list and claim paths take reply code 1 alone as success: anything else empties the cache or
 * fails the claim.
 */
#include "game/mail/email_manager.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/core/clock.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_manager.h"
#include "framework/logging/logs.h"
#include "game/mail/mail_mgr.h"
#include "services/analytics/log_event.h"
#include "services/clock/server_date_time_mgr.h"
#include "services/http/requests_mgr.h"
#include "services/server_config.h"

namespace zindora::mail {
namespace {

constexpr int kClaimedStatus = 2;

/// The reply's code and its list, when the text is an envelope at all.
struct ListReply {
    // Stays 0 when the reply carries no integer code, and 0 fails the callers' test for 1, so such
    // a reply counts as refused.
    int code = 0;
    std::optional<EmailServerData> data;
};

// Nothing comes back for a failed request, a missing body, text that does not parse or JSON that
// is not an object. A missing list still yields a reply, because a claim needs the code alone
// while ListResult tests the data itself.
std::optional<ListReply> ReadReply(const ResultInfo& info) {
    if (info.State != RequestState::Success || !info.Response) return std::nullopt;
    try {
        const Json value = ParseJson(info.Response->body);
        if (!value.is_object()) return std::nullopt;
        ListReply reply;
        if (const auto code = value.find("code"); code != value.end() && code->is_number_integer())
            reply.code = code->get<int>();
        if (const auto data = value.find("data"); data != value.end() && data->is_object())
            reply.data = EmailServerData::FromJson(*data);
        return reply;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Url(std::string_view path) {
    return ServerConfig::Get().serviceUrl + std::string(path);
}

}  // namespace

std::string EmailManager::CMD_GET() {
    return Url(kFindPath);
}
std::string EmailManager::CMD_READ() {
    return Url(kReadPath);
}
std::string EmailManager::CMD_CLAIM() {
    return Url(kClaimPath);
}

void EmailManager::Init() {
    // The uid is part of each request body, so a changed account needs a list of its own.
    DispatcherMgr::On("Update_Account", this, &EmailManager::GetEmails);
}

bool EmailManager::IsLogin() {
    return !DB::Account->Token.Get().empty();
}

void EmailManager::Post(const std::string& url, const SignParams& body,
                        Callback<const ResultInfo&> callback) {
    const auto http = OwnHttp::RequestsMgr::I().Create(HttpMethod::Post, url, std::move(callback));
    std::vector<HttpHeader> headers = ServerCommonSign::GetCommonHeaders(true);
    // The signature covers the same body that is sent below, and has to be made before the headers
    // are handed to the request. A parameter added to only one of the two would no longer match.
    ServerCommonSign::Sign(headers, body);
    http->AddHeader(headers)
        .AddParameter(ServerCommonSign::ParamBody(body))
        .AddCustomTimeout(kRequestTimeout)
        .Send();
}

void EmailManager::GetEmails() {
    if (!IsLogin()) return;
    const SignParams body{{"pullReceived", true},
                          {"pullClaimed", false},
                          {"uid", DB::Account->Userid.Get()},
                          {"lang", GetCurrentI18N()}};
    Post(CMD_GET(), body, {this, &EmailManager::ListResult});
    // Stamped when the request leaves, not when its answer arrives, so a slow or failed fetch also
    // waits out the interval.
    LastEmailListReqTime = DateTime::Now();
}

void EmailManager::ListResult(const ResultInfo& info) {
    if (info.State != RequestState::Success) {
        CacheEmails.clear();
        return;
    }
    // Only the size: the reply names the player.
    Logs::Net().Info("{0}: {1} bytes", CMD_GET(), info.Response ? info.Response->body.size() : 0);
    const auto reply = ReadReply(info);
    if (!reply || reply->code != 1 || !reply->data) {
        CacheEmails.clear();
        return;
    }
    std::vector<MailPtr> fresh = ParseServerEmailList(&reply->data->list);
    // A mail already held keeps its record, so the row and the dialog that show it see the news.
    for (MailPtr& mail : fresh) {
        for (const MailPtr& held : CacheEmails) {
            if (held->Id != mail->Id) continue;
            *held = *mail;
            mail = held;
            break;
        }
    }
    // Mails that the reply no longer lists leave the cache here, but a row or dialog that still
    // holds the pointer keeps its mail alive. The event follows the swap so that listeners read
    // the new list.
    CacheEmails = std::move(fresh);
    DispatcherMgr::Emit(MailMgr::GetMailSuccessEventKey);
}

std::vector<MailPtr> EmailManager::ParseServerEmailList(const std::vector<EmailServerInfo>* list) {
    std::vector<MailPtr> mails;
    if (list == nullptr) return mails;
    // Expiry is compared in whole seconds since the Unix epoch, from the server clock rather than
    // the device's: one minute past the epoch gives 60. A mail whose expireAt equals this second
    // is still kept.
    const std::int64_t now = ServerDateTimeMgr::I().NetTimeUtc().Ticks() / TimeSpan::kTicksPerSecond -
                             DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    std::unordered_set<std::string> taken;
    for (const EmailServerInfo& info : *list) {
        if (info.status == kClaimedStatus || info.status < 0) continue;
        if (taken.contains(info.emailId)) continue;
        if (info.expireAt < now) continue;
        // An id is taken only once its entry has passed the tests. If a claimed entry and then a
        // live one share an id, the live one is shown; of two live ones the first wins.
        taken.insert(info.emailId);
        mails.push_back(std::make_shared<MailData>(MakeServerMail(info)));
    }
    return mails;
}

void EmailManager::EmailTagRead(const MailPtr& mail) {
    if (!IsLogin() || !mail || mail->GetMailStatus() != MailStatus::UnRead) return;
    // Changed before the request goes out, so a second tap finds the mail no longer unread and
    // sends nothing.
    mail->Status = static_cast<int>(MailStatus::Read);
    const SignParams body{
        {"lang", GetCurrentI18N()}, {"emailId", mail->Id}, {"uid", DB::Account->Userid.Get()}};
    const std::string id = mail->Id;
    Post(CMD_READ(), body, {this, [this, id](const ResultInfo& info) {
                                if (info.State != RequestState::Success || !info.Response) return;
                                Logs::Net().Info("{0}: {1} bytes", CMD_READ(), info.Response->body.size());
                                LogEvent::Mail_Click(id);
                                GetEmails();
                            }});
}

void EmailManager::EmailClaimReward(const MailPtr& mail, Callback<bool> callback) {
    // Refused before anything is sent, so the callback can run inside this very call.
    if (!IsLogin() || !mail || mail->GetRewards().empty()) {
        callback(false);
        return;
    }
    const SignParams body{
        {"lang", GetCurrentI18N()}, {"emailId", mail->Id}, {"uid", DB::Account->Userid.Get()}};
    // The claim's outcome must reach the mail box even if this client were gone: no owner.
    Post(CMD_CLAIM(), body, Unowned([mail, callback = std::move(callback)](const ResultInfo& info) mutable {
             if (info.State != RequestState::Success || !info.Response) {
                 callback(false);
                 return;
             }
             Logs::Net().Info("{0}: {1} bytes", CMD_CLAIM(), info.Response->body.size());
             const auto reply = ReadReply(info);
             if (!reply || reply->code != 1) {
                 callback(false);
                 return;
             }
             // Settled before anyone hears of it, so its row reads as claimed at once.
             mail->Status = static_cast<int>(MailStatus::Received);
             callback(true);
             LogEvent::Mail_Receive(mail->Id, mail->Rewards);
             // With no owner to drop it, this lambda can run after the client is gone, hence the
             // test. The captured mail pointer likewise keeps the record valid if the cache was
             // replaced meanwhile.
             if (Exists()) Instance().GetEmails();
         }));
}

void EmailManager::Update() {
    time += Clock::Get().Delta();
    if (time < 1.0f) return;
    // Subtracting keeps the remainder, so the checks do not drift: 1.25 leaves 0.25 for the next
    // second. While logged out GetEmails returns without a new stamp, so an overdue fetch is tried
    // at each check until a token exists.
    time -= 1.0f;
    if ((DateTime::Now() - LastEmailListReqTime).TotalSeconds() > AutoReqEmailListIntervalTime) GetEmails();
}

std::string EmailManager::GetCurrentI18N() {
    return I18NOf(LanguageManager::HasInstance() ? LanguageManager::Instance().Language() : std::string());
}

// The name must match exactly, capitals included: "French" gives "fr-FR", but "french" falls
// through to "en-US", as does any name outside the table.
std::string EmailManager::I18NOf(std::string_view language) {
    struct Code {
        std::string_view language;
        std::string_view code;
    };
    static constexpr Code kCodes[] = {
        {"Chinese", "zh-CN"},
        {"ChineseSimplified", "zh-CN"},
        {"ChineseTraditional", "zh-TW"},
        {"French", "fr-FR"},
        {"German", "de-DE"},
        {"Japanese", "ja-JP"},
        {"Korean", "ko-KR"},
        {"Portuguese", "pt-PT"},
        {"Russian", "ru-RU"},
        {"Spanish", "es-ES"},
    };
    for (const Code& one : kCodes)
        if (one.language == language) return std::string(one.code);
    return "en-US";
}

}  // namespace zindora::mail
