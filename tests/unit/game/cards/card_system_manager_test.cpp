/*
 * Plays the card album on small hand-made tables: weighted draws, repeated cards, guarantees, box
 * turns, page turning and cooldowns. Tests write rows into the static DataCfg maps, then take the
 * manager through Album(), which initialises it again. They open boxes and check both the cards
 * returned and the counts saved in DB::CardSystem. In the pool texts the first number is the id,
 * the second the weight and the fourth the guarantee. Outcomes are made certain by lopsided
 * weights, so most tests need no seeded random numbers.
 */
#include "game/cards/card_system_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "framework/extend/date_time_extend.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using cards::CardPoolInfo;
using cards::CardSystemManager;

/// A small album: cards, boxes and the box-group rows written in as the design tables would hold them.
class CardSystemManagerTest : public DataTest {
public:
    // The tables are static, so they are emptied before as well as after each test; rows left by
    // another suite would otherwise join the draws. Level 10 is what the level limits below are
    // measured against.
    CardSystemManagerTest() {
        Clear();
        DB::User->Maxlv = 10;
        cf_const::getCardWeight = 50;
    }
    ~CardSystemManagerTest() override { Clear(); }

    static void Clear() {
        DataCfg::CardSystemCardss.clear();
        DataCfg::CardSystemCardBoxs.clear();
        DataCfg::CardSystemCardBoxGroupss.clear();
        DataCfg::CardSystemGroups.clear();
    }

    // The defaults give a card of page 1 with no level limit and no time window. A second call
    // with the same id replaces the row.
    static void Card(int id, int quality, int group = 1, int level = 0, std::string showTime = {}) {
        CardSystemCards row;
        row.id = id;
        row.group = group;
        row.quality = quality;
        row.level = level;
        row.show_time = std::move(showTime);
        DataCfg::CardSystemCardss.insert_or_assign(id, row);
    }

    // Entry i of qualities draws from entry i of pools, so both lists need the same length and
    // order.
    static void Box(int id, int count, TextList qualities, TextList pools, TextList fixed = {}) {
        CardSystemCardBox row;
        row.id = id;
        row.card_count = count;
        row.random_quality = std::move(qualities);
        row.quality_pool = std::move(pools);
        row.fixed_get_card = std::move(fixed);
        DataCfg::CardSystemCardBoxs.insert_or_assign(id, row);
    }

    static void Page(int id, int level) {
        CardSystemGroup row;
        row.id = id;
        row.level = level;
        DataCfg::CardSystemGroups.insert_or_assign(id, row);
    }

    // The manager is a singleton and InitData runs on each call, so a test that goes on with the
    // same album keeps the returned reference.
    static CardSystemManager& Album() {
        CardSystemManager::I().InitData();
        return CardSystemManager::I();
    }

    static std::vector<int> Ids(const std::vector<CardSystemCards>& cards) {
        std::vector<int> ids;
        ids.reserve(cards.size());
        for (const auto& card : cards) ids.push_back(card.id);
        return ids;
    }
};

TEST_F(CardSystemManagerTest, TheWeightedPickTakesTheFirstEntryWhoseRunningSumReachesTheDraw) {
    // r runs from 0 to the sum less one and r <= sum picks, so a first entry of weight 0 still
    // takes r = 0, and a last entry of weight 0 never comes.
    struct Case {
        int first;
        int second;
        int low;
        int high;
    };
    // For weights 0 and 5 the draw is 0 to 4 and only 0 takes the first entry, so about 200 of
    // 1000 are expected; 150 to 250 leaves room for chance. For 5 and 0 each draw from 0 to 4 is
    // within 5, and for 1 and 1 both 0 and 1 are within 1, so the first entry wins each time.
    for (const Case& c : {Case{0, 5, 150, 250}, Case{5, 0, 1000, 1000}, Case{1, 1, 1000, 1000}}) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        const std::vector<CardPoolInfo> list{{1, {c.first, 0, 0, c.first}}, {2, {c.second, 0, 0, c.second}}};
        int firsts = 0;
        for (int i = 0; i < 1000; ++i) firsts += CardSystemManager::GetCardByWeight(list) == 1 ? 1 : 0;
        EXPECT_GE(firsts, c.low);
        EXPECT_LE(firsts, c.high);
    }
    // An empty list gives id 0 rather than failing.
    EXPECT_EQ(CardSystemManager::GetCardByWeight({}), 0);
}

TEST_F(CardSystemManagerTest, ABoxThatCanOnlyGiveAThirdCopyLeavesTheSlotEmpty) {
    Card(7, 1);
    Box(1, 3, {"1:100:0:0"}, {"7:100:0:0"});
    const auto& cards = Album().OpenCardBox(1);
    // The box asks for three cards but returns two: the slot that could not be filled is left out,
    // not padded with an empty card.
    EXPECT_EQ(Ids(cards), (std::vector<int>{7, 7}));
    // The album holds what the box showed, the discarded redraws taken back.
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(7, 0), 2);
    EXPECT_EQ(DB::CardSystem->OpenCardBoxCount, 1);
}

TEST_F(CardSystemManagerTest, AThirdCopyIsDrawnAgainAndTheAlbumHoldsExactlyTheCardsShown) {
    Card(1, 1);
    Card(2, 1);
    // The second card comes only by its pity, which the discarded redraws of the first keep raising.
    Box(1, 3, {"1:100:0:0"}, {"1:100000:0:0,2:0:0:5"});
    // Card 2 has weight 0 and stands last, so weight alone cannot bring it. Two kept draws and
    // three discarded ones of card 1 raise its count to the guarantee of 5, and the following draw
    // gives it.
    const auto& cards = Album().OpenCardBox(1);
    EXPECT_EQ(Ids(cards), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(1, 0), 2);
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(2, 0), 1);
}

TEST_F(CardSystemManagerTest, FixedCardsFillTheBoxWithoutTouchingACounter) {
    Card(1, 1);
    Card(2, 2);
    // The fixed entry "1:2" means card 1 twice, which fills both slots, so no random draw takes
    // place and no counter entry is created. The quality counters are keyed by box id, the card
    // counters by card id.
    Box(1, 2, {"1:100:10:0"}, {"2:100:10:0"}, {"1:2"});
    const auto& cards = Album().OpenCardBox(1);
    EXPECT_EQ(Ids(cards), (std::vector<int>{1, 1}));
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(1, 0), 2);
    EXPECT_FALSE(DB::CardSystem->CardPoolQualityTimes.Contains(1));
    EXPECT_FALSE(DB::CardSystem->CardPoolCardTimes.Contains(2));
}

TEST_F(CardSystemManagerTest, AQualityMissedUpToItsGuaranteeIsDrawnNextAndItsCounterStartsOver) {
    Card(1, 1);
    Card(3, 3);
    // Quality 3 has weight 0 in last place, so it can come only through its guarantee of 3.
    Box(1, 1, {"1:100000:0:0", "3:0:0:3"}, {"1:100:0:0", "3:100:0:0"});
    Box(2, 1, {"1:100:0:0"}, {"1:100:0:0"});
    CardSystemManager& album = Album();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{1});
    // Another box keeps counters of its own.
    album.OpenCardBox(2);
    // The outer key is the box and the inner one the quality. Three openings of box 1 missed
    // quality 3 three times, and opening box 2 left that count alone.
    EXPECT_EQ(DB::CardSystem->CardPoolQualityTimes.Find(1)->at(3), 3);
    EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{3});
    // The forced draw resets quality 3 and counts as a miss for quality 1, which goes from 0 to 1.
    EXPECT_EQ(DB::CardSystem->CardPoolQualityTimes.Find(1)->at(3), 0);
    EXPECT_EQ(DB::CardSystem->CardPoolQualityTimes.Find(1)->at(1), 1);
}

TEST_F(CardSystemManagerTest, ANegativeGuaranteeForcesOnlyACardNotYetOwned) {
    Card(1, 1);
    Card(2, 1);
    Box(1, 1, {"1:100:0:0"}, {"1:100000:0:0,2:1:0:-2"});
    CardSystemManager& album = Album();
    // The count is set to the size of the guarantee, -2, so card 2 is due at once despite its tiny
    // weight.
    DB::CardSystem->CardPoolCardTimes.Set(2, 2);
    EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{2});
    // Owned now, it competes by weight, halved for an owned card, and loses.
    DB::CardSystem->CardPoolCardTimes.Set(2, 5);
    // The draw cannot exceed 100000, which card 1's weight already covers, so the result does not
    // hang on chance. Card 2 is missed again and its count goes from 5 to 6.
    EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{1});
    EXPECT_EQ(DB::CardSystem->CardPoolCardTimes.GetOr(2, 0), 6);
}

TEST_F(CardSystemManagerTest, ACardOutsideItsWindowOrAboveTheLevelIsNotDrawnButItsDuePityStands) {
    Card(1, 1);
    Card(2, 1, 1, 0, "20000101-20000102");
    Card(3, 1, 1, 99);
    // Card 1 has weight 1 against 100000 for each of the others, so getting it shows they were
    // left out of the draw: card 2 by its past window, card 3 by its level of 99.
    Box(1, 1, {"1:100:0:0"}, {"1:1:0:0,2:100000:0:3,3:100000:0:0"});
    CardSystemManager& album = Album();
    EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{1});
    // A card outside its window does not gather misses. A count already at the guarantee still
    // forces it, as the next opening shows.
    EXPECT_EQ(DB::CardSystem->CardPoolCardTimes.GetOr(2, 0), 0);
    DB::CardSystem->CardPoolCardTimes.Set(2, 3);
    EXPECT_EQ(Ids(album.OpenCardBox(1)), std::vector<int>{2});
}

TEST_F(CardSystemManagerTest, TheBoxesOfAQualityComeInTurnsTheFirstFromTheStartThenFromARandomOne) {
    CardSystemCardBoxGroups row;
    row.id = 1;
    row.groupType = 1;
    row.level = 0;
    row.cardBoxGroup = "11,12,13|21";
    DataCfg::CardSystemCardBoxGroupss.insert_or_assign(1, row);
    CardSystemManager& album = Album();
    std::vector<int> first(3);
    for (int& id : first) id = album.GetCurrentCardBoxIds(1);
    EXPECT_EQ(first, (std::vector<int>{11, 12, 13}));
    std::vector<int> second(3);
    for (int& id : second) id = album.GetCurrentCardBoxIds(1);
    const std::vector<int> ids{11, 12, 13};
    // The second round may begin at any of the three boxes but keeps their order: starting at 12
    // it must go on with 13 and then 11.
    const auto start = std::ranges::find(ids, second[0]) - ids.begin();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(second[static_cast<std::size_t>(i)], ids[static_cast<std::size_t>((start + i) % 3)]);
    // Quality 2 reads the second group, and its turns are separate from those of quality 1.
    EXPECT_EQ(album.GetCurrentCardBoxIds(2), 21);
    EXPECT_EQ(DB::CardSystem->CardBoxRandomGroupType, 1);
}

TEST_F(CardSystemManagerTest, PagesTurnPastTheLastToTheFirstAndBackToTheLastOpenOne) {
    // Pages 1 to 3 are open and page 4 needs level 50, which the player reaches only further down.
    for (int id = 1; id <= 4; ++id) Page(id, id == 4 ? 50 : 0);
    CardSystemManager& album = Album();
    album.SelectedGroup(*CardSystemManager::FindGroup(3));
    album.TurnNextGroup(1);
    EXPECT_EQ(album.SelectedGroup().id, 1);  // page 4 is locked
    album.TurnNextGroup(-1);
    EXPECT_EQ(album.SelectedGroup().id, 3);
    DB::User->Maxlv = 50;
    album.SelectedGroup(*CardSystemManager::FindGroup(4));
    album.TurnNextGroup(1);
    EXPECT_EQ(album.SelectedGroup().id, 1);
}

TEST_F(CardSystemManagerTest, AFreeBoxsCooldownEndsItsMinutesFromNow) {
    CardSystemManager& album = Album();
    // A box that was not refreshed has no end time and reads 0.
    EXPECT_EQ(album.GetCardBoxCD(1), 0);
    album.RefreshCardBoxCD(1, 240);
    const std::int64_t now = DateTimeExtend::TotalSeconds(DateTime::UtcNow());
    // The saved value is the moment the cooldown ends, in UTC seconds, not the time left. 240
    // minutes are 14400 seconds; the tolerance of 2 covers the clock moving between the calls.
    EXPECT_NEAR(static_cast<double>(album.GetCardBoxCD(1) - now), 240.0 * 60.0, 2.0);
}

}  // namespace
}  // namespace zindora::test
