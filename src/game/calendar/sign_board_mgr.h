#pragma once

#include "data/design/activity_rows.h"
#include "engine/core/date_time.h"

namespace zindora::calendar {

/// The daily gift chest. Once a local calendar day, past its unlock level, the chest pops up on
/// arrival at home; taking it stamps the day. The returning-player gift stamps it too, so that a
/// player who comes back gets one present that day, not two. Nothing is kept here: the day lives
/// in the sign board's table.
class SignBoardMgr {
public:
    [[nodiscard]] static SignBoardMgr& I();

    void Init() {}
    /// The chest is due: the player is past its level and has not taken it today.
    [[nodiscard]] bool JudgeAutoEject();
    /// Whole days from the day last taken to today; 0 when never taken or taken "later" (the clock
    /// was turned back). An unreadable day is replaced by today.
    [[nodiscard]] int Days();
    /// Marks today as taken.
    void ResetData();
    /// One of the table's rewards at random; none when the table is empty.
    [[nodiscard]] const cfgSignBoardReward* GetRewardCfg() const;

    /// The day as the table keeps it: local midnight written in the en-US way.
    [[nodiscard]] static std::string DayText(const DateTime& day);
};

}  // namespace zindora::calendar
