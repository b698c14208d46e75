/*
 * Checks how gift packs are chosen for the button slots, priced, timed and marked as bought. Tests
 * build packs with Pack, attach them to a trigger kind with Offer, and let GetTriggerMain fill the
 * slots. DealBuyGift then records purchases in DB::GiftStalls, from which an item's bought or
 * locked state follows. The design tables and the manager's lists are shared between tests, so the
 * fixture empties them, and packs must be in place before the slots are filled.
 */
#include "game/gifts/gift_data_mgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "game/gifts/gift_prop_dialog.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using gifts::GiftDataMgr;
using gifts::GiftTriggerType;

// A window wide enough that the day the tests run on does not matter.
constexpr const char* kAlways = "1/1/2000 00:00:00-12/31/2099 23:59:59";

class GiftDataMgrTest : public DataTest {
public:
    // Tiers run from 1 to 5 and a player starts at 2, the tier Offer writes its rows for. With
    // four button slots the quota tests have a fixed number to fill.
    GiftDataMgrTest() {
        cf_const::giftStallsMin = 1;
        cf_const::giftStallsMax = 5;
        cf_const::giftStallsDefault = 2;
        cf_const::giftStallsDownTime = "72|72|72|72|72";
        cf_const::giftStallsUpCondition = "2|2|2|2|2";
        cf_const::giftStallsUpDirectly = "5,3|10,4";
        cf_const::showGiftButtonNum = 4;
        DataCfg::cfbt_Gifts.clear();
        DataCfg::cfbt_GiftStallss.clear();
        DataCfg::cfbt_Storess.clear();
        // The manager is a singleton, so packs shown by an earlier test would still be on its
        // lists.
        GiftDataMgr& gifts = GiftDataMgr::ins();
        gifts.buttonShowGifts.clear();
        gifts.popGifts.clear();
        gifts.isShowPopGift = true;
    }
    ~GiftDataMgrTest() override {
        DataCfg::cfbt_Gifts.clear();
        DataCfg::cfbt_GiftStallss.clear();
        DataCfg::cfbt_Storess.clear();
    }

    /// A pack of `items` store rows numbered from ten times its id, each worth `usd`.
    static cfbt_Gift& Pack(int id, int items, bool unlockAll = false, float usd = 1.99f) {
        // Pack(1, 3) adds store rows 10, 11 and 12 and the index text "10,11,12". More than ten
        // items would run into the numbers of the next pack.
        std::string indexes;
        for (int i = 0; i < items; ++i) {
            cfbt_Stores row;
            row.index = id * 10 + i;
            row.id = "gift." + std::to_string(row.index);
            row.sType = 3;
            row.gType = 4;
            row.item = "0|100";
            row.usd = usd;
            DataCfg::cfbt_Storess.push_back(row);
            indexes += (i == 0 ? "" : ",") + std::to_string(row.index);
        }
        cfbt_Gift gift;
        gift.id = id;
        gift.storeIndex = indexes;
        gift.popTemplate = "GiftPop";
        gift.showTime = kAlways;
        // "-1" sets no limit on the weekday, while an empty text matches no day at all.
        gift.showWeek = "-1";
        gift.continueTime = 24;
        gift.isLoop = true;
        gift.isUnlockAll = unlockAll;
        gift.popCycle = 1;
        DataCfg::cfbt_Gifts.push_back(gift);
        return DataCfg::cfbt_Gifts.back();
    }
    // Attaches packs, given as ids parted by bars, to one trigger kind.
    static void Offer(GiftTriggerType type, const std::string& ids) {
        cfbt_GiftStalls row;
        row.stalls = 2;
        row.triggerType = static_cast<int>(type);
        row.giftIds = ids;
        DataCfg::cfbt_GiftStallss.push_back(row);
    }
    /// The kinds that filled the slots, slot by slot.
    static std::vector<int> SlotKinds() {
        std::vector<int> kinds;
        kinds.reserve(static_cast<std::size_t>(cf_const::showGiftButtonNum));
        for (int slot = 0; slot < cf_const::showGiftButtonNum; ++slot)
            kinds.push_back(DB::GiftStalls->GetShowButtonTypeDataByIndex(slot));
        return kinds;
    }
};

TEST(GiftTexts, OldPriceMultipliesThePriceBehindItsPrefix) {
    struct Case {
        const char* price;
        float sale;
        const char* old;
    };
    // The text before the number is kept and the number multiplied: 4.99 * 3 gives $14.97. A price
    // without a number, such as "free" or a bare "$", gives "0".
    for (const Case& c : {Case{"$4.99", 3.0f, "$14.97"}, Case{"US$1.99", 2.0f, "US$3.98"},
                          Case{"free", 2.0f, "0"}, Case{"$", 2.0f, "0"}, Case{"€0.99", 1.0f, "€0.99"}}) {
        EXPECT_EQ(GiftDataMgr::MoneyStrSale(c.price, c.sale), c.old) << c.price;
    }
}

TEST(GiftTexts, CountdownReadsDaysPastADayAndRoundsHalvesToEven) {
    // From a day upwards the minutes and seconds are dropped, so 30 hours, 5 minutes and 9 seconds
    // read "1d 06h".
    EXPECT_EQ(GiftDataMgr::CountdownText(30 * 3600 + 5 * 60 + 9), "1d 06h");
    EXPECT_EQ(GiftDataMgr::CountdownText(23 * 3600 + 5 * 60 + 9), "23:05:09");
    EXPECT_EQ(GiftDataMgr::CountdownText(0), "00:00:00");
    const DateTime now(2026, 12, 18, 12, 0, 0);
    // 2.5 seconds round down to 2 and 3.5 round up to 4, each to the even neighbour. An end
    // already past gives 0, not a negative time.
    EXPECT_EQ(GiftDataMgr::SecondsLeft(now.AddSeconds(2.5), now), 2);
    EXPECT_EQ(GiftDataMgr::SecondsLeft(now.AddSeconds(3.5), now), 4);
    EXPECT_EQ(GiftDataMgr::SecondsLeft(now.AddSeconds(-10), now), 0);
}

TEST_F(GiftDataMgrTest, TimeWindowsReadWeekdaysAndUsDatesOnly) {
    // A copy, so changing its times leaves the row in the table as Pack wrote it.
    cfbt_Gift gift = Pack(1, 1);
    const DateTime saturday(2026, 12, 19, 10, 0, 0);
    const DateTime monday(2026, 12, 21, 10, 0, 0);
    gift.showWeek = "1|2|3|4|5";
    EXPECT_FALSE(GiftDataMgr::IsValidTime(gift, saturday));
    EXPECT_TRUE(GiftDataMgr::IsValidTime(gift, monday));
    gift.showWeek = "-1";
    // Windows are parted by bars and one match is enough. Monday 10:00 is both the end of the
    // first and the start of the second.
    gift.showTime = "12/21/2026 09:00:00-12/21/2026 10:00:00|12/21/2026 10:00:00-12/22/2026 00:00:00";
    EXPECT_TRUE(GiftDataMgr::IsValidTime(gift, monday));
    EXPECT_FALSE(GiftDataMgr::IsValidTime(gift, saturday));
    // The window splits on its dash, so a date written with dashes never reads.
    gift.showTime = "2026-12-01 00:00:00-2026-12-31 00:00:00";
    EXPECT_FALSE(GiftDataMgr::IsValidTime(gift, monday));
    gift.showTime = kAlways;
    gift.showWeek = "";
    EXPECT_FALSE(GiftDataMgr::IsValidTime(gift, monday));
}

TEST_F(GiftDataMgrTest, ConditionsFailOnAnUnknownKindOrAPlayerTooLow) {
    DB::User->Maxlv = 5;
    DB::GiftStalls->OfflineDays = 1;
    EXPECT_TRUE(GiftDataMgr::JudgeConfigCondition("", false));
    // Conditions are pairs of kind and value parted by bars, and one failing pair fails the whole
    // text. Kind 1 compares the player's level: 5 meets "1,5" but not "1,6". Kinds 2, 3 and 4 do
    // not block here.
    EXPECT_TRUE(GiftDataMgr::JudgeConfigCondition("1,5|2,9|3,9|4,9", false));
    EXPECT_FALSE(GiftDataMgr::JudgeConfigCondition("1,6", false));
    EXPECT_FALSE(GiftDataMgr::JudgeConfigCondition("7,1", false));
    EXPECT_FALSE(GiftDataMgr::JudgeConfigCondition("1,x", false));
    // Kind 6 fails for a player one day offline when 3 are asked, yet passes once the second
    // argument is true.
    EXPECT_FALSE(GiftDataMgr::JudgeConfigCondition("6,3", false));
    EXPECT_TRUE(GiftDataMgr::JudgeConfigCondition("6,3", true));
    // A kind without a value passes, unlike "1,x" above, whose value cannot be read.
    EXPECT_TRUE(GiftDataMgr::JudgeConfigCondition("1", false));
}

TEST_F(GiftDataMgrTest, SlotsFillByKindWithTheirQuotas) {
    for (int id = 1; id <= 8; ++id) Pack(id, 1);
    Offer(GiftTriggerType::Recall, "1");
    Offer(GiftTriggerType::Cheap, "2|3");
    Offer(GiftTriggerType::Expensive, "4|5|6");
    Offer(GiftTriggerType::Random, "7|8");
    GiftDataMgr::ins().GetTriggerMain();
    // One recall pack (12), one of the two cheap ones (2) and two of the three expensive ones (3)
    // use up the four slots, so no random pack (13) gets in.
    EXPECT_EQ(SlotKinds(), (std::vector<int>{12, 2, 3, 3}));
    EXPECT_EQ(GiftDataMgr::ins().buttonShowGifts.size(), 4U);
    EXPECT_EQ(GiftDataMgr::ins().popGifts.size(), 4U);
}

TEST_F(GiftDataMgrTest, RandomPacksTakeTheSlotsOthersLeave) {
    for (int id = 1; id <= 4; ++id) Pack(id, 1);
    Offer(GiftTriggerType::Expensive, "1");
    Offer(GiftTriggerType::Random, "2|3|4");
    GiftDataMgr::ins().GetTriggerMain();
    // One expensive pack leaves three slots, and the random kind has no quota that stops it from
    // taking them all.
    EXPECT_EQ(SlotKinds(), (std::vector<int>{3, 13, 13, 13}));
}

TEST_F(GiftDataMgrTest, AStepPackCountsItsStepsFreesItsSlotAndRaisesTheTier) {
    Pack(1, 3, false, 6.99f);
    Offer(GiftTriggerType::Cheap, "1");
    GiftDataMgr& gifts = GiftDataMgr::ins();
    gifts.GetTriggerMain();
    ASSERT_EQ(DB::GiftStalls->GetShowGiftButtonDataByIndex(0), 1);
    // A copy, because the pack leaves buttonShowGifts once it is complete, while its item states
    // are still asked for by value.
    const cfbt_Gift pack = gifts.buttonShowGifts.front();

    gifts.DealBuyGift(*GiftDataMgr::GetStoreCfgByIndex(10));
    // One purchase moves the step to 1: position 0 is bought, position 1 is on sale and position 2
    // is locked. The price of 6.99 reaches the 5 in "5,3" but not the 10 in "10,4", so the tier
    // becomes 3.
    EXPECT_EQ(DB::GiftStalls->GetGiftUnlockData(1), 1);
    EXPECT_EQ(DB::GiftStalls->GetStalls(), 3);
    using Item = gifts::GiftPropDialogItem;
    EXPECT_TRUE(Item::StatusOf(pack, 10, 0).bought);
    EXPECT_FALSE(Item::StatusOf(pack, 11, 1).bought);
    EXPECT_FALSE(Item::StatusOf(pack, 11, 1).locked);
    EXPECT_TRUE(Item::StatusOf(pack, 12, 2).locked);

    // Row 12 is the pack's last item, and buying it completes the pack: it is marked as bought,
    // its slot goes back to 0 and it leaves the button list.
    gifts.DealBuyGift(*GiftDataMgr::GetStoreCfgByIndex(12));
    EXPECT_TRUE(DB::GiftStalls->GetGiftDataById(1)->isBuy);
    EXPECT_EQ(DB::GiftStalls->GetShowGiftButtonDataByIndex(0), 0);
    EXPECT_TRUE(gifts.buttonShowGifts.empty());
}

TEST_F(GiftDataMgrTest, AnUnlockAllPackSellsItsItemsInAnyOrderAndIsCompleteWhenEveryOneIsBought) {
    Pack(1, 2, true);
    Offer(GiftTriggerType::Cheap, "1");
    // A purchase left over from an earlier showing. Putting the pack on a slot again wipes it, or
    // row 11 would open as already bought.
    DB::GiftStalls->AddGiftBuyData(1, 11);
    GiftDataMgr& gifts = GiftDataMgr::ins();
    gifts.GetTriggerMain();
    EXPECT_FALSE(DB::GiftStalls->GiftBuyData.Find("1"));
    // Every item is on sale at once, none bought yet, and any may be bought first.
    using Item = gifts::GiftPropDialogItem;
    const cfbt_Gift pack = gifts.buttonShowGifts.front();
    for (const int index : {10, 11}) {
        EXPECT_FALSE(Item::StatusOf(pack, index, index - 10).bought);
        EXPECT_FALSE(Item::StatusOf(pack, index, index - 10).locked);
    }
    gifts.DealBuyGift(*GiftDataMgr::GetStoreCfgByIndex(11));
    EXPECT_TRUE(Item::StatusOf(pack, 11, 1).bought);
    EXPECT_FALSE(Item::StatusOf(pack, 10, 0).bought);
    // One of two items is not enough: the pack stays on its slot until the other is bought too.
    EXPECT_FALSE(GiftDataMgr::IsComplete(gifts.buttonShowGifts.front()));
    gifts.DealBuyGift(*GiftDataMgr::GetStoreCfgByIndex(10));
    EXPECT_TRUE(DB::GiftStalls->GetGiftDataById(1)->isBuy);
    // A pack on no slot records nothing.
    gifts.DealBuyGift(*GiftDataMgr::GetStoreCfgByIndex(10));
    // The indexes stand in the order of purchase, and the repeated buy of row 10 added nothing
    // because the pack had already left its slot.
    EXPECT_EQ(*DB::GiftStalls->GiftBuyData.Find("1"), "11,10");
}

}  // namespace
}  // namespace zindora::test
