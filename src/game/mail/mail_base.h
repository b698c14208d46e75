#pragma once

#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/mail/mail_records.h"

namespace zindora::mail {

/// What every kind of mail does once its claim has been accepted: the mails still open are marked
/// received and stored.
class MailBase {
public:
    virtual ~MailBase() = default;

    virtual void Receive(const std::vector<MailPtr>& mails);
};

/// The game's own mails, written in the design table: announcements and gifts with a time window.
/// Each row becomes a stored mail once, the first time the game starts with it, and keeps its
/// status and window from then on, whatever the table says later.
class SystemMail : public MailBase {
public:
    /// Stores the rows that are not stored yet.
    void AnalysisConfigure();
    /// "2024,5,1,0,0,0|2024,5,8,23,59,59": the local start and end. Both start as now, and the
    /// reading stops silently at the first part that does not read, so a broken row closes at once.
    static void GetTime(std::string_view time, DateTime& start, DateTime& end);
};

}  // namespace zindora::mail
