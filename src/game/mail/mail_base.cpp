/*
 * Turns the design table's mail rows into stored mails and settles mails whose claim was accepted.
 * AnalysisConfigure has GetTime read each new row's window and saves the result; Receive later
 * changes the status of those records.
 */
#include "game/mail/mail_base.h"

#include <charconv>
#include <optional>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/mail/mail_mgr.h"

namespace zindora::mail {
namespace {

constexpr int kTimeNumbers = 6;

std::optional<DateTime> ReadTime(std::string_view part) {
    int numbers[kTimeNumbers] = {};
    int count = 0;
    for (const std::string_view piece : Split(part, ',')) {
        // Pieces after the sixth are ignored, while "2024,5,1,0,0" has only five and is rejected
        // below.
        if (count == kTimeNumbers) break;
        const std::string_view digits = Trim(piece);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole piece must be a number: for "5a" the parse stops at the "a", short of the end,
        // and the time is refused.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        numbers[count++] = value;
    }
    if (count < kTimeNumbers) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = numbers;
    if (!DateTime::IsValid(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, DateKind::Local);
}

}  // namespace

void MailBase::Receive(const std::vector<MailPtr>& mails) {
    for (const MailPtr& mail : mails) {
        if (!mail) continue;
        const MailStatus status = mail->GetMailStatus();
        if (status == MailStatus::Received || status == MailStatus::Deleted || status == MailStatus::Invalid)
            continue;
        mail->Status = static_cast<int>(MailStatus::Received);
        // MailMgr copies the store over its shared records at each listing, so a status that is
        // not stored would be lost.
        MailMgr::Store(*mail);
    }
}

void SystemMail::AnalysisConfigure() {
    for (const cfgMail& row : DataCfg::cfgMails) {
        const std::string id = Format("{0}", row.id);
        // This test protects the player's progress: saving the row again would turn a read,
        // claimed or deleted mail back into a new one.
        if (DB::Mail->Mails.Contains(id)) continue;
        MailData mail = MakeSystemMail(row);
        DateTime start;
        DateTime end;
        GetTime(row.time, start, end);
        mail.StartTime = FormatDateTime(start, "G");
        mail.EndTime = FormatDateTime(end, "G");
        DB::Mail->Save(mail.Id, mail);
    }
}

void SystemMail::GetTime(std::string_view time, DateTime& start, DateTime& end) {
    start = DateTime::Now();
    end = start;
    int index = 0;
    for (const std::string_view part : Split(time, '|')) {
        const auto read = ReadTime(part);
        // Values read so far are kept: for "2024,5,1,0,0,0|x" the start is 1 May and the end stays
        // now.
        if (!read) return;
        if (index == 0) start = *read;
        if (index == 1) end = *read;
        ++index;
    }
}

}  // namespace zindora::mail
