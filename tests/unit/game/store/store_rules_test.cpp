/*
 * Checks the store's rules at two levels. The plain tests call static functions with hand-made
 * rows: promotion periods, the first page's choice of packs, badges and shown counts. The fixture
 * tests drive the purchase callback and the promotion counters, then read the results from the
 * shared DB tables. Those tables carry state from one step to the next, so the steps inside a
 * fixture test depend on their order.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "engine/core/date_time.h"
#include "framework/scenes/scene_mgr.h"
#include "game/store/store_multiple_ctrl.h"
#include "game/store/store_pop_dialog.h"
#include "game/store/stores_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

// The id joins two product names with a bar, so row 7 gets "p7|ios7". The purchase tests find that
// row by the first half, "p7".
cfbt_Stores Row(int index, const std::string& name, float usd, int sType = 1, int gType = 1) {
    cfbt_Stores row;
    row.index = index;
    row.id = "p" + std::to_string(index) + "|ios" + std::to_string(index);
    row.sType = sType;
    row.gType = gType;
    row.name = name;
    row.usd = usd;
    return row;
}

std::vector<int> Indexes(const std::vector<cfbt_Stores>& rows) {
    std::vector<int> indexes;
    indexes.reserve(rows.size());
    for (const auto& row : rows) indexes.push_back(row.index);
    return indexes;
}

TEST(StorePromotionTest, APeriodIsTwoValidDateTimesOfSixWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<std::pair<DateTime, DateTime>> period;
    };
    const std::pair<DateTime, DateTime> may{DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 8, 12, 30, 15)};
    // Blanks around numbers are accepted, and so is a seventh number, such as the 99, which is
    // ignored. There must be exactly two halves with at least six numbers each, and every number
    // must fit the calendar: 30 February and hour 24 give no period at all.
    for (const Case& c : {
             Case{"2024,5,1,0,0,0|2024,5,8,12,30,15", may},
             Case{" 2024, 5, 1, 0, 0, 0 | 2024,5,8,12,30,15,99", may},
             Case{"2024,5,1,0,0,0", std::nullopt},
             Case{"2024,5,1,0,0,0|2024,5,8,0,0,0|2024,6,1,0,0,0", std::nullopt},
             Case{"2024,5,1,0,0|2024,5,8,0,0,0", std::nullopt},
             Case{"2024,5,1,0,0,x|2024,5,8,0,0,0", std::nullopt},
             Case{"2024,2,30,0,0,0|2024,5,8,0,0,0", std::nullopt},
             Case{"2024,5,1,24,0,0|2024,5,8,0,0,0", std::nullopt},
             Case{"2024-05-01T00:00:00|2024-05-08T00:00:00", std::nullopt},
             Case{"", std::nullopt},
         }) {
        EXPECT_EQ(store::StoreMultipleCtrl::ParsePeriod(c.text), c.period) << c.text;
    }
}

TEST(StoreScreensTest, TheFirstPageTakesTwoSmallPacksBesideTheGiftPacksPrices) {
    // Small coin packs ascend by price.
    const std::vector<cfbt_Stores> small{Row(10, "FISTFUL OF GOLDS", 0.99f),
                                         Row(11, "BUCKET OF GOLDS", 4.99f), Row(12, "CHEST OF GOLDS", 9.99f),
                                         Row(13, "VAULT OF GOLDS", 19.99f)};
    struct Case {
        std::vector<float> gifts;
        std::vector<int> shown;
        const char* what;
    };
    // Each gift price picks the dearest pack that costs no more than it. 5.99 picks 4.99 (row 11),
    // and the next pack, row 12, fills the second place. 1.99 and 12.0 pick rows 10 and 12, so
    // nothing needs filling. 99.0 picks the last pack, which has no next one, so the pack before
    // it is used. The result lists the higher row first.
    for (const Case& c : {
             Case{{}, {11, 10}, "no gift pack: the two named packs"},
             Case{{0.5f}, {11, 10}, "cheaper than every pack: the first two"},
             Case{{5.99f}, {12, 11}, "the pack at or below it and the next one"},
             Case{{99.0f}, {13, 12}, "dearer than every pack: the last two"},
             Case{{1.99f, 12.0f}, {12, 10}, "two packs apart: the higher index first"},
             Case{{5.0f, 6.0f}, {12, 11}, "two packs on one index: that one and the next"},
             Case{{1.0f, 2.0f, 3.0f}, {}, "three gift packs: no small pack"},
         }) {
        EXPECT_EQ(Indexes(store::StoreDialog::FirstPageSmall(small, c.gifts)), c.shown) << c.what;
    }
}

TEST(StoreScreensTest, BadgesAndShownCounts) {
    // The pairs sit on both sides of each limit: 30 is the last discount with badge 0, and 45 the
    // last with badge 1.
    for (const auto& [discount, badge] :
         std::vector<std::pair<int, int>>{{1, 0}, {30, 0}, {31, 1}, {45, 1}, {46, 2}})
        EXPECT_EQ(store::StoreItem::DiscountBadge(discount), badge) << discount;
    EXPECT_EQ(store::StoreItem::ShownCount(1200, 0.0f), 1200);
    EXPECT_EQ(store::StoreItem::ShownCount(1200, 1.0f), 2400);
    // The extra share is added to the base count: 3 * (1 + 0.5) = 4.5, which is cut to 4 and not
    // rounded up.
    EXPECT_EQ(store::StoreItem::ShownCount(3, 0.5f), 4) << "cut to a whole number";
}

class StoresMgrTest : public DataTest {
public:
    // The design table is shared by the whole process, so it is emptied first; row 7 is then the
    // only product that a purchase can match.
    StoresMgrTest() {
        DataCfg::cfbt_Storess.clear();
        // A subscription grants nothing itself, so the bookkeeping shows alone.
        DataCfg::cfbt_Storess.push_back(Row(7, "VIP", 4.99f, 4, 5));
    }
    // Takes down what the tests share, so that rows and manager state do not reach the next test.
    // The Exists check covers a test that never asked for the manager.
    ~StoresMgrTest() override {
        DataCfg::cfbt_Storess.clear();
        if (store::StoresMgr::Exists()) store::StoresMgr::I().Destroy();
        SceneMgr::Reset();
    }
};

// The callback is given a success flag, a product id, a transaction id and a failure text. Five
// calls run on the same tables, so each expected total includes what the earlier calls added.
TEST_F(StoresMgrTest, APurchaseIsCountedByItsTransactionAndSummedOnlyWhenItWasPending) {
    auto& stores = store::StoresMgr::I();
    DB::User->Maxlv = 12;
    stores.BuyCallBack(true, "p7", "", "");
    EXPECT_TRUE(DB::User->IsPayingUsers.Get());
    EXPECT_EQ(DB::User->FirstConsumeLv.Get(), 12);
    EXPECT_EQ(DB::Track->BuyNum.Get(), 0) << "no transaction id: granted, not counted";
    EXPECT_FLOAT_EQ(DB::User->TotalConsume.Get(), 0.0f) << "never recorded as pending";

    DB::User->Maxlv = 20;
    // Marks row 7 as pending. TotalConsume grows only for a pending row, which is why the first
    // purchase left it at 0.
    DB::GiftStalls->AddRecordStoreIndex(7);
    // The transaction id faces two different tests: BuyNum needs it to be non-empty, while
    // PayTotalMoney needs more than blanks. Three spaces pass the first and fail the second.
    stores.BuyCallBack(true, "p7", "   ", "");
    EXPECT_EQ(DB::User->FirstConsumeLv.Get(), 12) << "the first purchase's level stays";
    EXPECT_EQ(DB::Track->BuyNum.Get(), 1) << "blanks count";
    EXPECT_FALSE(DB::Track->BuyInterval.Get().empty());
    EXPECT_FLOAT_EQ(DB::Track->PayTotalMoney.Get(), 0.0f) << "but do not pay";
    EXPECT_FLOAT_EQ(DB::User->TotalConsume.Get(), 4.99f);
    EXPECT_FALSE(DB::GiftStalls->IsRecordStoreIndex(7)) << "the pending row is done";

    // The two sums part here. PayTotalMoney takes its first 4.99 because "T-1" is a real id, while
    // TotalConsume keeps the 4.99 from the call before, whose pending mark is already gone.
    stores.BuyCallBack(true, "p7", "T-1", "");
    EXPECT_EQ(DB::Track->BuyNum.Get(), 2);
    EXPECT_FLOAT_EQ(DB::Track->PayTotalMoney.Get(), 4.99f);
    EXPECT_FLOAT_EQ(DB::User->TotalConsume.Get(), 4.99f) << "no longer pending";

    // The mark is set again so that the failed purchase has a pending row to end.
    DB::GiftStalls->AddRecordStoreIndex(7);
    stores.BuyCallBack(false, "p7", "", "cancelled");
    // The call succeeds and has a usable transaction id, so only the failed product lookup can
    // keep BuyNum at 2.
    stores.BuyCallBack(true, "unknown", "T-2", "");
    EXPECT_EQ(DB::Track->BuyNum.Get(), 2) << "a failure or an unknown product counts nothing";
    EXPECT_FALSE(DB::GiftStalls->IsRecordStoreIndex(7)) << "a failure ends the pending row too";
}

TEST_F(StoresMgrTest, APromotionCountsEachDoubledBuyAndANewOneSavesItsReset) {
    // Item 3 starts with one buy and must go to 2; item 5 has no entry and must start at 1.
    DB::StoreMultipleActivity->StoreItemBuyCount.Set(3, 1);
    store::StoreMultipleCtrl ctrl;
    ctrl.DealBuyCount(3);
    ctrl.DealBuyCount(5);
    EXPECT_EQ(DB::StoreMultipleActivity->StoreItemBuyCount.GetOr(3, 0), 2);
    EXPECT_EQ(DB::StoreMultipleActivity->StoreItemBuyCount.GetOr(5, 0), 1);
    // Raised first, so that the false read below can only come from ResetData.
    DB::StoreMultipleActivity->IsActivityPushed = true;
    ctrl.ResetData();
    EXPECT_TRUE(DB::StoreMultipleActivity->StoreItemBuyCount.Get().empty());
    EXPECT_FALSE(DB::StoreMultipleActivity->IsActivityPushed.Get());
    // What a restart reads back.
    server.Table("StoreMultipleActivity").InitLocalData();
    server.Table("StoreMultipleActivity").ReadLocalData();
    EXPECT_TRUE(DB::StoreMultipleActivity->StoreItemBuyCount.Get().empty()) << "the reset is saved";
}

TEST(StorePromotionTest, OnlyStoreCoinPacksAndConsumablePropPacksTakePart) {
    struct Case {
        int sType;
        int productType;
        bool takes;
    };
    // productType matters for sType 6 only: 1 with productType 1 takes part, 6 with productType 1
    // does not. The other sTypes tried here are refused even with productType 0.
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, true}, Case{6, 0, true}, Case{6, 1, false},
                          Case{2, 0, false}, Case{3, 0, false}, Case{7, 0, false}}) {
        cfbt_Stores row = Row(1, "", 1.0f, c.sType);
        row.productType = c.productType;
        EXPECT_EQ(store::StoreMultipleCtrl::IsCanMultiple(row), c.takes) << c.sType << " " << c.productType;
    }
}

}  // namespace
}  // namespace zindora::test
