/*
 * Checks the daily play allowance and the first-play guide of the park games. The rules read and
 * write one record per game in the player's data, and the tests either go through the rules or
 * plant a record directly, then compare what the rules return with what is stored.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/other.h"
#include "game/park/game_park_tickets_rules.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using park::GameParkTickets;
using park::GameParkTicketsRules;
using park::GameParkType;

class GameParkTicketsTest : public DataTest {
protected:
    // The allowance is a global that one test lowers to 2, so it is set again before each test.
    void SetUp() override { cf_const::parkPlayDayCount = 3; }

    // Records are keyed by the enum's name, which is why the tests can plant one under
    // "MagicCube"; the result is null until a record is stored.
    [[nodiscard]] static const GameParkTickets* Stored(GameParkType type) {
        return DB::Other->ParkTickets.Find(std::string(EnumName(type)));
    }
};

TEST_F(GameParkTicketsTest, ANewDayOfTheYearRefillsAndTheSameDayKeepsWhatWasSpent) {
    EXPECT_EQ(Stored(GameParkType::MagicCube), nullptr);
    EXPECT_EQ(GameParkTicketsRules::Refresh(GameParkType::MagicCube, 40).playCount, 3);
    ASSERT_NE(Stored(GameParkType::MagicCube), nullptr) << "the first refresh stores the record";
    EXPECT_EQ(Stored(GameParkType::BrushstrokeEliminate), nullptr) << "each game has its own";

    // The fields are the plays left, the day of the year and whether the first play is still to
    // come: none left on day 40, with the guide already taken.
    DB::Other->ParkTickets.Set("MagicCube", GameParkTickets{0, 40, false});
    EXPECT_EQ(GameParkTicketsRules::Refresh(GameParkType::MagicCube, 40).playCount, 0);
    // The day of the year alone tells a new day: the same day a year on refills nothing.
    EXPECT_EQ(GameParkTicketsRules::Refresh(GameParkType::MagicCube, 40).playCount, 0);
    EXPECT_EQ(GameParkTicketsRules::Refresh(GameParkType::MagicCube, 41).playCount, 3);
    EXPECT_EQ(Stored(GameParkType::MagicCube)->day, 41);
    EXPECT_FALSE(Stored(GameParkType::MagicCube)->playFirst) << "a refill leaves the guide alone";
}

TEST_F(GameParkTicketsTest, ALoweredAllowanceShowsAsTheMaximumWithoutBeingStored) {
    DB::Other->ParkTickets.Set("MagicCube", GameParkTickets{5, 40, true});
    // Five stored plays exceed the new allowance of 2, so Refresh returns 2 on the same day and
    // the record keeps its 5.
    cf_const::parkPlayDayCount = 2;
    EXPECT_EQ(GameParkTicketsRules::Refresh(GameParkType::MagicCube, 40).playCount, 2);
    EXPECT_EQ(Stored(GameParkType::MagicCube)->playCount, 5);
}

TEST_F(GameParkTicketsTest, PlaysAreSpentToZeroAndTheGuideIsTakenOnce) {
    const int today = GameParkTicketsRules::Today();
    // The first Spend also creates the record with 3 plays, so the counts left run 2, 1, 0.
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(GameParkTicketsRules::Spend(GameParkType::BrushstrokeEliminate));
        EXPECT_EQ(Stored(GameParkType::BrushstrokeEliminate)->playCount, left);
        EXPECT_EQ(Stored(GameParkType::BrushstrokeEliminate)->day, today);
    }
    EXPECT_FALSE(GameParkTicketsRules::Spend(GameParkType::BrushstrokeEliminate));
    EXPECT_EQ(Stored(GameParkType::BrushstrokeEliminate)->playCount, 0);

    // The flag is kept per game, and spending plays doesn't use it up, so the game played above
    // still has its guide.
    EXPECT_TRUE(GameParkTicketsRules::TakeFirstPlay(GameParkType::MagicCube));
    EXPECT_FALSE(GameParkTicketsRules::TakeFirstPlay(GameParkType::MagicCube));
    EXPECT_TRUE(GameParkTicketsRules::TakeFirstPlay(GameParkType::BrushstrokeEliminate));
}

}  // namespace
}  // namespace zindora::test
