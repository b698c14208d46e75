/*
 * Interprets a mail's texts afresh at each call: the window's ends become date-times, and the
 * rewards lose their surrounding blanks.
 */
#include "data/player/records/mail_data.h"

#include "engine/core/strings.h"
#include "framework/extend/date_time_extend.h"

namespace zindora::mail {

DateTime MailData::GetStartTime() const {
    return MDateTime::Parse(StartTime);
}

DateTime MailData::GetEndTime() const {
    return MDateTime::Parse(EndTime);
}

std::string MailData::GetRewards() const {
    return std::string(Trim(Rewards));
}

}  // namespace zindora::mail
