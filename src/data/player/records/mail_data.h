#pragma once

#include <string>

#include "data/design/row.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace zindora::mail {

ZINDORA_ENUM(MailType, System = 0, Energy = 1, ServerReward = 2);
ZINDORA_ENUM(MailStatus, UnRead = 0, Read = 1, Received = 2, Deleted = 3, Invalid = 4);

/// One mail of the mail box, saved and uploaded as an object of its fields in this order.
struct MailData {
    ZINDORA_ROW((std::string, Id), (std::string, Sender), (std::string, Title), (std::string, DefaultTitle),
                (std::string, StartTime), (std::string, EndTime), (std::string, Content),
                (std::string, DefaultContent), (std::string, Rewards), (int, Status), (int, Type));

    /// The window's ends; an empty or unreadable text reads as now.
    [[nodiscard]] DateTime GetStartTime() const;
    [[nodiscard]] DateTime GetEndTime() const;
    [[nodiscard]] MailType GetMailType() const { return static_cast<MailType>(Type); }
    [[nodiscard]] MailStatus GetMailStatus() const { return static_cast<MailStatus>(Status); }
    [[nodiscard]] std::string GetRewards() const;
};

}  // namespace zindora::mail
