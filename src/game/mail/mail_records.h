#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/progress_rows.h"
#include "data/player/records/mail_data.h"
#include "engine/core/json.h"

namespace zindora::mail {

/// One mail as the mail box holds it. The store, the list, a row and the open dialog share one
/// record, so a claim seen by one is seen by all, and a record handed out before the server mails
/// were fetched again stays whole.
using MailPtr = std::shared_ptr<MailData>;

/// One reward of a server mail: a prop and its count.
struct EmailServerRewardInfo {
    int count = 0;
    int id = 0;
};

/// What a server mail carries in its `addition`: its rewards, in order.
struct EmailServerRewardData {
    std::vector<EmailServerRewardInfo> list;

    /// Throws `Error` for a text that is no such object.
    [[nodiscard]] static EmailServerRewardData FromJsonText(std::string_view text);
    /// The rewards as reward text: "2|5,0|100".
    [[nodiscard]] std::string GetEmailRewardDataList() const;
};

/// One mail of the mail service's list. `status` is 0 unread, 1 read, 2 claimed.
struct EmailServerInfo {
    std::string addition;
    std::string content;
    std::int64_t createAt = 0;
    std::int64_t expireAt = 0;
    std::string emailId;
    std::string title;
    int status = 0;
    std::string templateCode;
    std::string vars;

    /// Missing or mistyped members keep their defaults; a value that is no object throws `Error`.
    [[nodiscard]] static EmailServerInfo FromJson(const Json& value);
};

/// The list reply's payload.
struct EmailServerData {
    std::vector<EmailServerInfo> list;
    int total = 0;

    [[nodiscard]] static EmailServerData FromJson(const Json& value);
};

/// One life a team mate sent, waiting on the service; its GUID is also its energy mail's id.
struct EnergyInfo {
    std::string GUID;
    std::string SendUserId;
    std::string SendUserName;

    [[nodiscard]] static EnergyInfo FromJson(const Json& value);
};

/// The sender line of every server mail's record (the list shows the content there instead).
inline constexpr std::string_view kServerMailSender = "Zindora 3D";

/// A system mail from its design row, unread; its window is set by the caller.
[[nodiscard]] MailData MakeSystemMail(const cfgMail& row);
/// The energy mail of one waiting life: one life, no window.
[[nodiscard]] MailData MakeEnergyMail(const EnergyInfo& life);
/// The record of a server mail, its texts filled in, its times turned to local time.
[[nodiscard]] MailData MakeServerMail(const EmailServerInfo& info);

/// Fills a server mail's placeholders: "{UserName}" is the player's name, "{n}" a line break, any
/// other stays as written.
[[nodiscard]] std::string FormatEmailText(std::string_view text);
/// Unix seconds as the local date-time text of a server mail's window.
[[nodiscard]] std::string ServerMailTime(std::int64_t unixSeconds);

/// Whether the mail has rewards at all.
[[nodiscard]] bool HasRewards(const MailData& mail);
/// Rewards not claimed yet: what the claim buttons offer.
[[nodiscard]] bool IsReceivable(const MailData& mail);
/// A title or content: the key's text in the current language, or `fallback` when it is no key.
[[nodiscard]] std::string MailText(const std::string& key, const std::string& fallback);
/// The mail's reward rows; a text that stops reading gives the rows read before.
[[nodiscard]] std::vector<std::vector<int>> MailRewardRows(const MailData& mail);

}  // namespace zindora::mail
