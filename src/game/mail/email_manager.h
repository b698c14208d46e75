#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "framework/singletons/singleton_mono.h"
#include "game/mail/mail_records.h"
#include "services/http/server_common_sign.h"

namespace zindora {
struct ResultInfo;
}

namespace zindora::mail {

/// The client of the mail service, where reward mails addressed to this player wait. It fetches
/// the open mails into a cache that the mail box merges into its list, marks a mail read and claims
/// its rewards; every request is signed. It works only while the account holds a token, fetches
/// again every five minutes and after each read or claim, and lives for the whole run, so its cache
/// outlasts scenes and account changes.
class EmailManager : public SingletonMono<EmailManager> {
public:
    static constexpr std::string_view kFindPath = "/mail/api/v1/app/appFindEmail";
    static constexpr std::string_view kReadPath = "/mail/api/v1/app/appGetEmail";
    static constexpr std::string_view kClaimPath = "/mail/api/v1/app/appClaimEmail";
    static constexpr int AutoReqEmailListIntervalTime = 300;
    static constexpr float kRequestTimeout = 50.0f;

    [[nodiscard]] static std::string CMD_GET();
    [[nodiscard]] static std::string CMD_READ();
    [[nodiscard]] static std::string CMD_CLAIM();

    /// The server mails of the last list that read; empty at start and after a failed fetch.
    std::vector<MailPtr> CacheEmails;
    DateTime LastEmailListReqTime = DateTime::MinValue();

    [[nodiscard]] static bool IsLogin();
    void GetEmails();
    /// Marks an unread server mail read, locally at once and then on the service.
    void EmailTagRead(const MailPtr& mail);
    /// Reports once whether the service accepted the claim; a claimed mail is marked received first.
    void EmailClaimReward(const MailPtr& mail, Callback<bool> callback);
    /// The mails of a reply worth showing, in its order: not claimed, not expired, each id once.
    [[nodiscard]] static std::vector<MailPtr> ParseServerEmailList(const std::vector<EmailServerInfo>* list);
    /// The mail service's code of the player's language.
    [[nodiscard]] static std::string GetCurrentI18N();
    /// The same for a language's name.
    [[nodiscard]] static std::string I18NOf(std::string_view language);

protected:
    void Init() override;
    void Update() override;

private:
    void Post(const std::string& url, const SignParams& body, Callback<const ResultInfo&> callback);
    void ListResult(const ResultInfo& info);

    float time = 0.0f;
};

}  // namespace zindora::mail
