#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/calendar/recall_dialog.h"
#include "game/calendar/recall_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using calendar::RecallEntrance;
using calendar::RecallMgr;

class RecallTest : public DataTest {
public:
    RecallTest() {
        DataCfg::cfgRecallRewards.clear();
        for (const auto& row : {cfgRecallReward{1, 1, 3, {{0, 100}}}, cfgRecallReward{2, 2, 7, {{0, 200}}},
                                cfgRecallReward{3, 3, 14, {{0, 300}}}})
            DataCfg::cfgRecallRewards.push_back(row);
    }
    ~RecallTest() override { DataCfg::cfgRecallRewards.clear(); }

    /// A stamp that makes today `days` whole days away.
    static void Away(int days) {
        DB::Recall->OfflineStartTime = FormatDateTime(DateTime::Today().AddDays(-days));
    }
};

TEST_F(RecallTest, TheLongestAbsenceTheTableRewardsEarnsItsGearAndAShorterOneKeepsIt) {
    struct Case {
        int away;
        int gearBefore;
        int gearAfter;
    };
    const Case cases[] = {
        {2, 0, 0},
        {3, 0, 1},
        {10, 0, 2},
        {14, 0, 3},
        {40, 0, 3},
        // An earned gear stays until taken; a later, shorter absence never lowers it.
        {3, 3, 3},
        // The clock turned back counts no days.
        {-5, 0, 0},
    };
    for (const Case& c : cases) {
        DB::Recall->SatisfiedGear = c.gearBefore;
        Away(c.away);
        RecallMgr::I().Init();
        EXPECT_EQ(DB::Recall->SatisfiedGear.Get(), c.gearAfter) << c.away;
        // Every visit stamps tomorrow, so coming back tomorrow counts no day away.
        EXPECT_EQ(DB::Recall->OfflineStartTime.Get(), FormatDateTime(DateTime::Today().AddDays(1)));
        EXPECT_EQ(RecallMgr::I().OfflineDays(), 0);
    }
    // A first visit, or a stamp nobody can read, counts no days.
    for (const char* stamp : {"", "the day before"}) {
        DB::Recall->SatisfiedGear = 0;
        DB::Recall->OfflineStartTime = stamp;
        EXPECT_EQ(RecallMgr::I().OfflineDays(), 0) << stamp;
    }
}

TEST_F(RecallTest, AGearTheTableLostPopsNothingAndLeavesTheDailyChest) {
    DB::Recall->SatisfiedGear = 9;
    auto& entrance = GetEngine().Tree().Root().AddChild("Recall").AddComponent<RecallEntrance>();
    EXPECT_TRUE(RecallMgr::I().JudgeAutoEject());
    EXPECT_EQ(RecallMgr::I().GetRewards(), nullptr);
    EXPECT_FALSE(entrance.Eject());
    EXPECT_TRUE(DB::SignBoard->LastReceiveTime.Get().empty());
    EXPECT_EQ(DB::Recall->SatisfiedGear.Get(), 9);
}

}  // namespace
}  // namespace zindora::test
