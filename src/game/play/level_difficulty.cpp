/*
 * Turns level results into difficulty points kept on the user record. A first win raises the
 * points at once, while a loss only writes a negative entry under the level's number; a later win
 * of that level that is not a new one spends the entry. Point changes go through ModifyPoints,
 * which also stores the matching band id. LevelDifficulty collects the facts of one level and
 * passes them to the static rules.
 */
#include "game/play/level_difficulty.h"

#include <algorithm>
#include <cmath>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/rounding.h"
#include "framework/logging/logs.h"
#include "game/play/level_data.h"

namespace zindora {
namespace {

// Used when no table row holds the points. Its Id of 0 is then what ModifyPoints stores as the
// player's band.
cfgLevelDifficulty FallbackBand() {
    cfgLevelDifficulty band;
    band.Id = 0;
    band.PointsRange = {0, 20};
    band.NormalTimeK = 10;
    band.RapidlyTimeK = 10;
    band.FixedLevelModelTypeProportion = 1;
    band.RandomLevelGroupId = 1;
    return band;
}

// Thresholds and shares are both compared as whole percentages, so float noise cannot decide a
// case. Halves go to the even number: 0.125 becomes 12.5 and then 12.
int Percent(float share) {
    return static_cast<int>(RoundHalfEven(static_cast<double>(share * 100.0f)));
}

}  // namespace

int DynamicDifficultyControl::Share(int part, int whole) {
    if (whole == 0) return 0;
    const float share = static_cast<float>(part) / static_cast<float>(whole);
    // The clamp covers a part below zero or above the whole; 45 of 180 gives 25.
    return std::clamp(Percent(share), 0, 100);
}

int DynamicDifficultyControl::GetCurrentPoints() {
    auto& user = *DB::User;
    // A negative value means the points were never started, so 0 remains a real score.
    if (user.DynamicDifficultyPoints < 0)
        user.DynamicDifficultyPoints = cf_const::DynamicDifficultyDefaultPoints;
    const int points = user.DynamicDifficultyPoints;
    if (points < cf_const::DynamicDifficultyMinPoints || points > cf_const::DynamicDifficultyMaxPoints)
        ModifyPoints(0, true);
    return user.DynamicDifficultyPoints;
}

// Only the adding path clamps. A value that is set is stored as given, so the caller must pass one
// that is already within bounds.
void DynamicDifficultyControl::ModifyPoints(int points, bool isAdd) {
    auto& user = *DB::User;
    const int value =
        isAdd ? std::clamp(user.DynamicDifficultyPoints + points, cf_const::DynamicDifficultyMinPoints,
                           cf_const::DynamicDifficultyMaxPoints)
              : points;
    user.DynamicDifficultyPoints = value;
    const int band = GetConfigByPoints(value).Id;
    if (band != user.DynamicDifficultyLevel) user.DynamicDifficultyLevel = band;
}

cfgLevelDifficulty DynamicDifficultyControl::GetConfigByPoints(int points) {
    for (const cfgLevelDifficulty& row : DataCfg::cfgLevelDifficultys) {
        if (row.PointsRange.size() != 2) continue;
        // Both ends are inclusive, so where two ranges share an end value the earlier row gets it.
        if (row.PointsRange[0] <= points && points <= row.PointsRange[1]) return row;
    }
    Logs::Common().Error("no find dynamic difficulty config. Points:{0}", points);
    return FallbackBand();
}

void DynamicDifficultyControl::Victory(int lv, bool isNewLv, int residueTime, int totalTime) {
    if (lv < cf_const::OpenDynamicDifficultyLevel) return;
    auto& user = *DB::User;
    if (isNewLv) {
        const int share = Share(residueTime, totalTime);
        for (const auto& row : cf_const::DynamicDifficultyIncreasedPointsByVictoryRemainingTimeThreshold) {
            // The first row whose threshold is at or below the share wins, so the row order
            // matters. With 25 percent of the time left, a row of 0.3 is skipped and a row of 0.2
            // is taken.
            if (row.size() < 2 || Percent(row[0]) > share) continue;
            const auto points = static_cast<int>(row[1]);
            ModifyPoints(points, true);
            // The gain is noted under the level too, where the look-back below counts it as a
            // level without a penalty.
            user.DynamicDifficultyPointsChangeValue.Set(lv, points);
            return;
        }
        return;
    }
    const int* entry = user.DynamicDifficultyPointsChangeValue.Find(lv);
    // Only a negative entry, left by Fail, is spent here.
    if (entry == nullptr || *entry >= 0) return;
    const int change = *entry;
    const int current = GetCurrentPoints();
    const cfgLevelDifficulty band = GetConfigByPoints(current);
    const int low = band.PointsRange.size() == 2 ? band.PointsRange[0] : 0;
    // A penalty that stays inside the band is applied in full. In a band of 20 to 40, 25 points
    // and a change of -3 give 22; a change of -8 would give 17 and has to pass the look-back
    // first.
    if (current + change >= low) return ModifyPoints(change, true);
    int looked = 0;
    int penalised = 0;
    for (int k = 0; k < cf_const::DynamicDifficultyDownshiftNeedLevelNumber; ++k) {
        const int* earlier = user.DynamicDifficultyPointsChangeValue.Find(lv - k);
        // The look-back starts at this level and ends at the first one without an entry, so the
        // share covers an unbroken run.
        if (earlier == nullptr) break;
        ++looked;
        if (*earlier < 0) ++penalised;
    }
    // Two penalties in three levels give 67 percent. Below the threshold the points stop at the
    // band's lower end, so the player keeps the band.
    if (Share(penalised, looked) < Percent(cf_const::DynamicDifficultyDownshiftThreshold)) {
        ModifyPoints(low, false);
    } else {
        ModifyPoints(change, true);
    }
}

void DynamicDifficultyControl::Fail(int lv, bool isTimeOut, int residualModelCount, int totalModelCount) {
    if (lv < cf_const::OpenDynamicDifficultyLevel) return;
    const int share = Share(residualModelCount, totalModelCount);
    const auto& grid = isTimeOut ? cf_const::DynamicDifficultyReducedPointsByTimeoutFailResidualModelThreshold
                                 : cf_const::DynamicDifficultyReducedPointsByFullFailResidualModelThreshold;
    auto& changes = DB::User->DynamicDifficultyPointsChangeValue;
    for (const auto& row : grid) {
        // Here the first row at or above the share wins: with 30 of 120 pieces left, 25 percent, a
        // row of 0.2 is skipped and a row of 0.5 is taken.
        if (row.size() < 2 || Percent(row[0]) < share) continue;
        const int penalty = -static_cast<int>(row[1]);
        const int* entry = changes.Find(lv);
        // Repeated losses do not add up; the harshest one stays. A stored -5 survives a new -3 but
        // gives way to -8.
        if (entry == nullptr || penalty < *entry) changes.Set(lv, penalty);
        return;
    }
}

// Keeps a plain pointer without owning the level, so the level must outlive this object. Victory
// and Fail use the pointer unchecked and need this call first.
void LevelDifficulty::Init(LevelData& data) {
    _data = &data;
    _remainingTime = 0;
    _isNewLv = false;
}

void LevelDifficulty::Victory() const {
    DynamicDifficultyControl::Victory(_data->Lv, _isNewLv, _remainingTime, _data->Time);
}

void LevelDifficulty::Fail(bool isTimeOut, int remainingModelNumber, int totalModelNumber) const {
    DynamicDifficultyControl::Fail(_data->Lv, isTimeOut, remainingModelNumber, totalModelNumber);
}

}  // namespace zindora
