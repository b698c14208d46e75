#pragma once

#include "data/design/activity_rows.h"

namespace zindora::calendar {

/// The returning-player gift. Every arrival at home stamps the day after the visit; a player who
/// comes back after whole days away earns the gear of the longest absence the table rewards, and
/// keeps it until he takes it (a later, longer absence can only raise it). Nothing is kept here:
/// the stamp and the gear live in the gift's table.
class RecallMgr {
public:
    [[nodiscard]] static RecallMgr& I();

    /// Counts the days away since the last visit, raises the gear they earn and stamps this visit.
    void Init();
    /// Whole days from the day after the last visit to today; 0 without a visit, for an unreadable
    /// stamp or a clock turned back.
    [[nodiscard]] int OfflineDays() const;
    [[nodiscard]] bool JudgeAutoEject() const;
    /// The row of the earned gear; none when the table has no such gear any more.
    [[nodiscard]] const cfgRecallReward* GetRewards() const;
    /// The gear is taken.
    void Receive();
};

}  // namespace zindora::calendar
