/*
 * Turns design rows, waiting lives and the mail service's JSON into MailData records, and holds
 * the rules for reading one. The FromJson functions first copy a reply into plain structs, then
 * the Make functions build the record the mail box shows. Rewards of the three kinds of mail end
 * up as the same text, rows of "id|count" joined by commas, which MailRewardRows later splits
 * again. Titles and contents may be language keys or finished text, so screens pass them through
 * MailText with the default text as fallback.
 */
#include "game/mail/mail_records.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "framework/extend/string_extend.h"
#include "framework/language/language_manager.h"
#include "framework/logging/logs.h"

namespace zindora::mail {
namespace {

// Texts, switches and numbers are read as every reply of the service is; the rest here.
using zindora::ReadMember;

// Gives null when the member is absent, so callers test the pointer before they look at the
// value's type.
const Json* Member(const Json& object, std::string_view key) {
    return FindMemberIgnoringCase(object, key);
}

// These two are language keys, not texts. MakeEnergyMail stores them in the record as they are,
// and MailText looks them up only when a screen draws the mail, so the current language applies.
constexpr std::string_view kEnergyTitle = "Language263";
constexpr std::string_view kEnergyContent = "Mail_Life";
constexpr std::string_view kServerTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// The value of one placeholder, braces and all.
std::string PlaceholderValue(std::string_view placeholder) {
    std::string key;
    for (const char c : placeholder)
        if (c != '{' && c != '}') key += c;
    // The comparison is case-sensitive: "{username}" matches neither name and comes back as
    // "{username}".
    if (key == "UserName") return DB::Account->GetName();
    if (key == "n") return "\n\r";
    return "{" + key + "}";
}

}  // namespace

// Stricter than the list reply below: a missing or null list means no rewards, but a list of
// another type, or one row that is no object, throws and drops the rows already read.
// MakeServerMail relies on that to give a mail its whole reward list or none.
EmailServerRewardData EmailServerRewardData::FromJsonText(std::string_view text) {
    const Json value = ParseJson(text);
    if (!value.is_object()) throw Error("a mail's rewards are an object");
    EmailServerRewardData data;
    const Json* list = Member(value, "list");
    if (list == nullptr || list->is_null()) return data;
    if (!list->is_array()) throw Error("a mail's reward list is an array");
    for (const Json& row : *list) {
        if (!row.is_object()) throw Error("a mail's reward is an object");
        EmailServerRewardInfo info;
        ReadMember(row, "count", info.count);
        ReadMember(row, "id", info.id);
        data.list.push_back(info);
    }
    return data;
}

std::string EmailServerRewardData::GetEmailRewardDataList() const {
    std::string text;
    for (const EmailServerRewardInfo& row : list) {
        // The comma goes before each row but the first, so an empty list gives an empty text and
        // there is no trailing comma to split on later.
        if (!text.empty()) text += ',';
        text += Format("{0}|{1}", row.id, row.count);
    }
    return text;
}

// The texts stay raw here. Placeholders, times and the JSON text inside addition are worked out in
// MakeServerMail.
EmailServerInfo EmailServerInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a server mail is an object");
    EmailServerInfo info;
    ReadMember(value, "addition", info.addition);
    ReadMember(value, "content", info.content);
    ReadMember(value, "createAt", info.createAt);
    ReadMember(value, "expireAt", info.expireAt);
    ReadMember(value, "emailId", info.emailId);
    ReadMember(value, "title", info.title);
    ReadMember(value, "status", info.status);
    ReadMember(value, "templateCode", info.templateCode);
    ReadMember(value, "vars", info.vars);
    return info;
}

EmailServerData EmailServerData::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("the mail list is an object");
    EmailServerData data;
    // A list that is missing or no array leaves the result empty without an error. An element that
    // is no object still throws from EmailServerInfo::FromJson and ends the whole read.
    if (const Json* list = Member(value, "list"); list != nullptr && list->is_array()) {
        for (const Json& one : *list) data.list.push_back(EmailServerInfo::FromJson(one));
    }
    ReadMember(value, "total", data.total);
    return data;
}

EnergyInfo EnergyInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a waiting life is an object");
    EnergyInfo info;
    ReadMember(value, "GUID", info.GUID);
    ReadMember(value, "SendUserId", info.SendUserId);
    ReadMember(value, "SendUserName", info.SendUserName);
    return info;
}

MailData MakeSystemMail(const cfgMail& row) {
    MailData mail;
    mail.Id = Format("{0}", row.id);
    mail.Sender = row.sender;
    mail.Title = row.title;
    mail.DefaultTitle = row.defaultTitle;
    mail.Content = row.content;
    mail.DefaultContent = row.defaultContent;
    // Trimmed so that a cell holding only spaces counts as no rewards in HasRewards.
    mail.Rewards = std::string(Trim(row.rewards));
    mail.Status = static_cast<int>(MailStatus::UnRead);
    mail.Type = static_cast<int>(MailType::System);
    return mail;
}

MailData MakeEnergyMail(const EnergyInfo& life) {
    MailData mail;
    mail.Id = life.GUID;
    mail.Sender = life.SendUserName;
    mail.Title = std::string(kEnergyTitle);
    mail.Content = std::string(kEnergyContent);
    // Written in the same "id|count" form as design rewards, so that the claim and the reward
    // cells need no special case for lives.
    mail.Rewards = Format("{0}|{1}", static_cast<int>(PropID::Energy), 1);
    mail.Status = static_cast<int>(MailStatus::UnRead);
    mail.Type = static_cast<int>(MailType::Energy);
    return mail;
}

MailData MakeServerMail(const EmailServerInfo& info) {
    MailData mail;
    mail.Id = info.emailId;
    mail.Sender = std::string(kServerMailSender);
    mail.Title = FormatEmailText(info.title);
    // The filled-in text serves as key and as fallback. MailText finds no language entry for
    // ordinary text and then returns this default.
    mail.DefaultTitle = mail.Title;
    mail.Content = FormatEmailText(info.content);
    mail.DefaultContent = mail.Content;
    mail.StartTime = ServerMailTime(info.createAt);
    mail.EndTime = ServerMailTime(info.expireAt);
    mail.Status = info.status;
    mail.Type = static_cast<int>(MailType::ServerReward);
    // An empty addition skips the parse. One that cannot be read costs the mail only its rewards:
    // the Error is caught here, so the mail's title, content and window still reach the player.
    if (!info.addition.empty()) {
        try {
            mail.Rewards = EmailServerRewardData::FromJsonText(info.addition).GetEmailRewardDataList();
        } catch (const Error&) {
            mail.Rewards.clear();
            Logs::Common().Warning("A server mail's rewards do not read; it comes without them");
        }
    }
    return mail;
}

// Works in two passes: it first collects the placeholders from the untouched text, then replaces
// them in a copy.
std::string FormatEmailText(std::string_view text) {
    // Every placeholder in order of appearance: a brace, at least one character of any kind (line
    // breaks too), as few as may be, and the closing brace.
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) break;
        // The search starts two past the opening brace, so at least one character lies between the
        // braces and "{}" alone is no placeholder. In "Hi {UserName}{n}" the first brace is at 3
        // and its partner at 12, so the next search starts at 13 and finds "{n}".
        const std::size_t close = open + 2 <= text.size() ? text.find('}', open + 2) : std::string_view::npos;
        if (close == std::string_view::npos) break;
        found.emplace_back(text.substr(open, close - open + 1));
        at = close + 1;
    }
    std::string result(text);
    // A placeholder that occurs twice is listed twice, but ReplaceAll has already handled both
    // places in the first round.
    for (const std::string& placeholder : found)
        result = ReplaceAll(result, placeholder, PlaceholderValue(placeholder));
    return result;
}

std::string ServerMailTime(std::int64_t unixSeconds) {
    // The local offset is the gap between the two clocks at the moment of the call. It is added to
    // the seconds before they are counted from the start of 1970.
    const auto offset = static_cast<std::int64_t>((DateTime::Now() - DateTime::UtcNow()).TotalSeconds());
    const DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateKind::Local);
    return FormatDateTime(epoch.AddSeconds(static_cast<double>(unixSeconds + offset)), kServerTimeFormat);
}

bool HasRewards(const MailData& mail) {
    return !mail.GetRewards().empty();
}

// Having been read does not matter: a mail in status Read can still be claimed.
bool IsReceivable(const MailData& mail) {
    return HasRewards(mail) && mail.GetMailStatus() != MailStatus::Received;
}

std::string MailText(const std::string& key, const std::string& fallback) {
    if (key.empty() || !LanguageManager::HasInstance()) return fallback;
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
    return entry != nullptr ? entry->value : fallback;
}

std::vector<std::vector<int>> MailRewardRows(const MailData& mail) {
    std::vector<std::vector<int>> rows;
    // Kept in a named string because the rows in the loop are views and need text that outlives
    // them.
    const std::string rewards = mail.GetRewards();
    for (const std::string_view row : Split(rewards, ',')) {
        try {
            // Each row is parsed on its own so that an Error loses only that row and those after
            // it. If the second of three rows throws, the caller gets the first one alone.
            const IntGrid one = StringExtend::ToInt(row, 2, ',', '|');
            rows.insert(rows.end(), one.begin(), one.end());
        } catch (const Error&) {
            break;
        }
    }
    return rows;
}

}  // namespace zindora::mail
