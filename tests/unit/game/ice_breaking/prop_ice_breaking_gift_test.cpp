/*
 * These tests cover when the next offer may come and which table row it is made from. The fixture
 * sets the constants, three store rows and an empty offer table; each test then fills in the
 * player's record, bag and table and asks the manager. CooldownOver looks at the time and the
 * levels passed since the last offer, while ChooseGift picks the row. With coins at the limit it
 * looks among the coin rows, below it on the paid ladder, whose current step GetConfigs finds from
 * a type and its purchases. Tables and constants are static, so the fixture sets them up for each
 * test and empties the tables afterwards.
 */
#include "data/player/modules/prop_ice_breaking_gift.h"

#include <vector>

#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "framework/extend/date_time_extend.h"
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using ice_breaking::IceBreakingGiftType;
using ice_breaking::PropIceBreakingGiftManager;

/// A row of the offer's table: a coin row when `bundle` is -1.
cfgPropIceBreakingGift Row(int id, int type, int prop, int count, int bundle, int limit, int upgrade,
                           int priority) {
    // The row is filled by position, so the values must follow the field order of
    // cfgPropIceBreakingGift. `limit` is the number of purchases after which `type` gives way to
    // the type in `upgrade`; -1 never runs out, and an upgrade of 0 ends the ladder.
    return {id, type, prop, count, {{prop, 3}}, 300, bundle, limit, upgrade, priority};
}

cfbt_Stores Bundle(int index) {
    // Only the index differs between these rows. It is what an offer's `bundle` is matched
    // against: 402 finds a row, 499 finds none.
    return {index, "bundle|bundle", 0, 9, 23, "BUNDLE", "", 0, "", "10|3", 0.99f};
}

class IceBreakingTest : public DataTest {
public:
    // Set in the constructor and not once for the suite, because the cooldown test overwrites two
    // of these constants.
    IceBreakingTest() {
        cf_propIceBreakingGift_const::PropIceBreakingGiftCoinLimit = 500;
        cf_propIceBreakingGift_const::PropIceBreakingGiftTimeCD = 3600;
        cf_propIceBreakingGift_const::PropIceBreakingGiftLevelCD = 3;
        DataCfg::cfbt_Storess.clear();
        for (int index : {401, 402, 403}) DataCfg::cfbt_Storess.push_back(Bundle(index));
        DataCfg::cfgPropIceBreakingGifts.clear();
    }
    ~IceBreakingTest() override {
        DataCfg::cfgPropIceBreakingGifts.clear();
        DataCfg::cfbt_Storess.clear();
    }

    // Replaces the whole table, so one test can lay out several ladders in turn.
    static void Table(const std::vector<cfgPropIceBreakingGift>& rows) {
        DataCfg::cfgPropIceBreakingGifts.assign(rows.begin(), rows.end());
    }
    static std::vector<int> Ids(const std::vector<cfgPropIceBreakingGift>& rows) {
        std::vector<int> ids;
        ids.reserve(rows.size());
        for (const auto& row : rows) ids.push_back(row.Id);
        return ids;
    }
};

TEST_F(IceBreakingTest, EitherCooldownRunningOutLetsTheNextOfferComeAndBothOffStopIt) {
    auto& gift = *DB::PropIceBreakingGift;
    const auto shownAgo = [&gift](int seconds) {
        // The shown times, 1800 and 3700 seconds ago, lie well to either side of the 3600 limit,
        // so the moments spent between storing and checking can't change a result.
        gift.LastShowTime = DateTimeExtend::ToStringFull(DateTime::Now().AddSeconds(-seconds));
    };
    struct Case {
        int timeCD;
        int levelCD;
        int shownSecondsAgo;
        int levelsSince;
        bool over;
    };
    // A cooldown of -1 is switched off. With both on, one is enough: 3 levels passed end the wait
    // though only 1800 of 3600 seconds have gone. With both off the answer is false however long
    // ago the offer was, so no further offer comes.
    const Case cases[] = {
        {3600, -1, 1800, 0, false}, {3600, -1, 3700, 0, true}, {-1, 3, 10, 2, false},
        {-1, 3, 10, 3, true},       {3600, 3, 1800, 3, true},  {3600, 3, 3700, 0, true},
        {-1, -1, 99999, 99, false},
    };
    for (const Case& c : cases) {
        cf_propIceBreakingGift_const::PropIceBreakingGiftTimeCD = c.timeCD;
        cf_propIceBreakingGift_const::PropIceBreakingGiftLevelCD = c.levelCD;
        shownAgo(c.shownSecondsAgo);
        gift.AfterShowPassLevelCount = c.levelsSince;
        EXPECT_EQ(PropIceBreakingGiftManager::CooldownOver(), c.over) << c.timeCD << " " << c.levelCD;
    }
    // Never shown: both run out at once.
    cf_propIceBreakingGift_const::PropIceBreakingGiftTimeCD = 3600;
    cf_propIceBreakingGift_const::PropIceBreakingGiftLevelCD = -1;
    gift.LastShowTime = std::string();
    EXPECT_TRUE(PropIceBreakingGiftManager::CooldownOver());
}

// A new record holds -1. The first clear only lifts it to 0, whatever was added, and counting
// starts with the second.
TEST_F(IceBreakingTest, TheFirstClearCountsFromNoOfferYet) {
    auto& count = DB::PropIceBreakingGift->AfterShowPassLevelCount;
    EXPECT_EQ(count.Get(), -1);
    PropIceBreakingGiftManager::I().AddPassLevelCount(1);
    EXPECT_EQ(count.Get(), 0);
    PropIceBreakingGiftManager::I().AddPassLevelCount(1);
    EXPECT_EQ(count.Get(), 1);
}

TEST_F(IceBreakingTest, ThePaidLadderClimbsOnceATypeIsBoughtUpAndEndsWhereATypeComesRoundAgain) {
    Table(
        {Row(11, 1, 10, 5, 401, 2, 2, 0), Row(21, 2, 10, 5, 402, 1, 3, 0), Row(31, 3, 10, 5, 403, -1, 0, 0)});
    // The purchases count only against the type asked for. With 1 bought, row 11 and its limit of
    // 2 still stands; with 2, type 1 gives way to type 2, and row 21 is offered although its own
    // limit is 1. An unknown type such as 7 gives an empty list.
    EXPECT_EQ(Ids(PropIceBreakingGiftManager::GetConfigs(1, 1)), std::vector<int>{11});
    EXPECT_EQ(Ids(PropIceBreakingGiftManager::GetConfigs(1, 2)), std::vector<int>{21});
    EXPECT_EQ(Ids(PropIceBreakingGiftManager::GetConfigs(2, 1)), std::vector<int>{31});
    EXPECT_EQ(Ids(PropIceBreakingGiftManager::GetConfigs(3, 50)), std::vector<int>{31});
    EXPECT_TRUE(PropIceBreakingGiftManager::GetConfigs(7, 0).empty());

    // 1 upgrades to 2 and 2 back to 1, neither with a purchase left: no offer, and no endless climb.
    Table({Row(11, 1, 10, 5, 401, 0, 2, 0), Row(21, 2, 10, 5, 402, 0, 1, 0)});
    EXPECT_TRUE(PropIceBreakingGiftManager::GetConfigs(1, 0).empty());
    // A ladder's end.
    Table({Row(11, 1, 10, 5, 401, 1, 0, 0)});
    EXPECT_TRUE(PropIceBreakingGiftManager::GetConfigs(1, 1).empty());
}

TEST_F(IceBreakingTest, TheOfferIsTheHighestPriorityRowOfAPropThePlayerIsShortOf) {
    auto& bag = *DB::Bag;
    bag.SetProp("Money", 500);
    for (const char* prop : {"Hint", "Freeze", "Back"}) bag.SetProp(prop, 5);
    // A row qualifies while the bag holds no more of its prop than the row's count, 5 here. Rows 2
    // and 3 share priority 20, so row 2 wins by its place; row 1 gets its turn once both others
    // are stocked up.
    Table({Row(1, -1, 10, 5, -1, -1, 0, 10), Row(2, -1, 11, 5, -1, -1, 0, 20),
           Row(3, -1, 14, 5, -1, -1, 0, 20)});
    // Coins at the limit buy with coins; equal priorities keep the table's order.
    auto info = PropIceBreakingGiftManager::I().ChooseGift();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->GiftType, IceBreakingGiftType::Coin);
    EXPECT_EQ(info->IceBreakingGiftConfig.Id, 2);
    EXPECT_FALSE(info->StoreConfig.has_value());

    // Six freezes are more than the row asks: it goes; five hints stay.
    bag.SetProp("Freeze", 6);
    bag.SetProp("Back", 6);
    info = PropIceBreakingGiftManager::I().ChooseGift();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->IceBreakingGiftConfig.Id, 1);
    bag.SetProp("Hint", 6);
    EXPECT_FALSE(PropIceBreakingGiftManager::I().ChooseGift().has_value());
    // One coin below the limit: the paid ladder, which has no row here.
    bag.SetProp("Hint", 0);
    // The hints are back at 0, so the prop is short again and the single missing coin is the sole
    // reason for there being no offer.
    bag.SetProp("Money", 499);
    EXPECT_FALSE(PropIceBreakingGiftManager::I().ChooseGift().has_value());
}

TEST_F(IceBreakingTest, APaidRowWithoutItsStoreRowIsNeverOffered) {
    // Row 11 has the highest priority but names store row 499, which isn't in the catalogue, and
    // row 12 names none. Both are passed over, and row 13 wins with the lowest priority. The bag
    // is left below the coin limit so that the paid ladder is asked.
    Table({Row(11, 1, 10, 5, 499, -1, 0, 30), Row(12, 1, 10, 5, -1, -1, 0, 20),
           Row(13, 1, 10, 5, 402, -1, 0, 10)});
    auto info = PropIceBreakingGiftManager::I().ChooseGift();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->GiftType, IceBreakingGiftType::Paid);
    EXPECT_EQ(info->IceBreakingGiftConfig.Id, 13);
    ASSERT_TRUE(info->StoreConfig.has_value());
    EXPECT_EQ(info->StoreConfig->index, 402);
}

}  // namespace
}  // namespace zindora::test
