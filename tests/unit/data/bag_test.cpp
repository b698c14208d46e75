/*
 * Tests the player's bag of counted props through DB::Bag, on the fake data server of DataTest.
 * The fixture sets the energy limits and records bus events in `heard`, so that a change's return
 * value, stored count and announcements can be checked together. Further tests cover timed
 * unlimited energy, medals, the energy cap and the storage hooks of the "Bag" table.
 */
#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "framework/bus/dispatcher_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class BagTest : public DataTest {
public:
    BagTest() {
        cf_const::maxEnergyUpperLimit = 30;
        cf_const::maxEnergyRecover = 5;
        cf_const::unlimitedEnergyLv = 0;
        for (const char* name : {"UpdateEnergy", "UpdateMoney", "UpdateHint"}) {
            DispatcherMgr::On(name, Callback<int, int>(Unowned([this, name](int old, int now) {
                                  heard.push_back(std::string(name) + " " + std::to_string(old) + ">" +
                                                  std::to_string(now));
                              })));
        }
        // Only the place is kept of a tracking event, so in the expected lists a bare "Play" is
        // tracking and "UpdateHint 5>3" a change of count.
        DispatcherMgr::On("TrackUpdateItem",
                          Callback<PropID, int, int, std::string>(Unowned(
                              [this](PropID, int, int, std::string place) { heard.push_back(place); })));
    }
    // The callbacks point at this fixture without owning it, so they must leave the bus before its
    // members are destroyed.
    ~BagTest() override { DispatcherMgr::Clear(); }

    std::vector<std::string> heard;
};

TEST_F(BagTest, AFreshBagHoldsItsStartingCounts) {
    EXPECT_EQ(DB::Bag->GetProp(PropID::Energy), 5);
    for (const PropID kind : {PropID::Hint, PropID::Freeze, PropID::Magnet, PropID::Back, PropID::Refresh}) {
        EXPECT_EQ(DB::Bag->GetProp(kind), 3);
    }
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 0);
    EXPECT_EQ(DB::Bag->GetProp(PropID::ExtraTime), 0);
}

TEST_F(BagTest, ModifyAppliesTheRulesOfEachKind) {
    struct Case {
        PropID kind;
        int start;
        int change;
        // False silences the kind's own Update event, but a place that is named is still tracked,
        // as the second Money row shows.
        bool update;
        std::string place;
        // The count before the change, not after it: 28 energy plus 5 returns 28 and stores 30,
        // the upper limit.
        int returned;
        int stored;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {PropID::Energy, 0, -1, true, "Level", 0, 0, {}},
        {PropID::Energy, 28, 5, true, "", 28, 30, {"UpdateEnergy 28>30"}},
        {PropID::Energy, 40, 1, true, "", 40, 30, {"UpdateEnergy 40>30"}},
        {PropID::Hint, 5, -2, true, "Play", 5, 3, {"UpdateHint 5>3", "Play"}},
        {PropID::Money, 0, 100, true, "", 0, 100, {"UpdateMoney 0>100"}},
        {PropID::Money, 0, 100, false, "Stores", 0, 100, {"Stores"}},
        {PropID::EnergyRecoverUpLimit, 0, 10, true, "Stores", 0, 0, {}},
    };
    for (const Case& c : cases) {
        DB::Bag->SetProp(EnumName(c.kind), c.start);
        // Drops what the previous case and the setting of the start count announced, so that only
        // Modify's events are compared.
        heard.clear();
        EXPECT_EQ(DB::Bag->Modify(c.kind, c.change, c.update, c.place), c.returned) << EnumName(c.kind);
        EXPECT_EQ(DB::Bag->GetProp(c.kind), c.stored) << EnumName(c.kind);
        EXPECT_EQ(Store().GetInt("Bag.prop." + EnumName(c.kind)), c.stored) << EnumName(c.kind);
        EXPECT_EQ(heard, c.heard) << EnumName(c.kind);
    }
    // Only the Hint row really spends something, 5 down to 3, so both counters stand at 2; the
    // energy taken from an empty count was refused.
    EXPECT_EQ(DB::Bag->GetUseNum(PropID::Hint), 2);
    EXPECT_EQ(DB::Bag->GetTotalUseNum(PropID::Hint), 2);
}

TEST_F(BagTest, UnlimitedEnergyKeepsTheCountAndPeriodsAddUp) {
    DB::Bag->SetProp("Energy", 3);
    DB::Bag->AddEnergyUnlimitedTime(600.0f);
    // Starting an unlimited period also lifts the count from 3 to the recovery cap of 5.
    EXPECT_EQ(DB::Bag->GetProp(PropID::Energy), 5);
    EXPECT_EQ(DB::Bag->Modify(PropID::Energy, -1, "Level"), 5);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Energy), 5);
    // A period added while another runs extends it: 600 + 3600 = 4200 seconds.
    DB::Bag->AddEnergyUnlimitedTime(3600.0f);
    EXPECT_NEAR(DB::Bag->GetEnergyUnlimitedTime(), 4200, 1);
    // With the end put at this fixed date no time is left to extend, so the next period counts
    // from now and gives 3600.
    DB::Bag->EnergyUnlimitedTime = "1/1/2026 12:00:00 AM";
    DB::Bag->AddEnergyUnlimitedTime(3600.0f);
    EXPECT_NEAR(DB::Bag->GetEnergyUnlimitedTime(), 3600, 1);
}

TEST_F(BagTest, AMedalIsGainedOnce) {
    int red = 0;
    DispatcherMgr::On("Update_User_MedalRed", Callback<>(Unowned([&red] { ++red; })));
    EXPECT_EQ(DB::Bag->Modify(PropID::Medal, 7, ""), 0);
    EXPECT_EQ(DB::Bag->Modify(PropID::Medal, 7, ""), 0);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(DB::Bag->NewGetMedals.Get(), std::vector<int>{7});
    EXPECT_EQ(Store().GetString("Bag.medal"), "[7]");
}

// Mend: the cap's event went out before the cap was stored, so the counter showed the old one.
TEST_F(BagTest, TheEnergyCapIsStoredBeforeItsEvent) {
    int shown = -1;
    DispatcherMgr::On("Update_EnergyRecoverUpLimit_Change",
                      Callback<>(Unowned([&shown] { shown = DB::Bag->GetMaxEnergyRecover(); })));
    EXPECT_EQ(DB::Bag->ModifyEnergyRecoverUpLimit(10), 10);
    EXPECT_EQ(shown, 10);
    DB::Bag->RestoreEnergyRecoverUpLimit();
    // `shown` changes only inside the callback, so this also proves that restoring the cap
    // announces itself.
    EXPECT_EQ(shown, 5);
}

// Mend: the hooks walked a map that had just been reset, so props with no default entry survived.
TEST_F(BagTest, ClearingTheAccountRemovesEveryStoredCount) {
    Store().SetInt("Bag.prop.ExtraTime", 4);
    server.Table("Bag").ReadLocalData();
    EXPECT_EQ(DB::Bag->GetProp(PropID::ExtraTime), 4);

    // Resets the values in memory only; the write that follows must both drop the stored ExtraTime
    // and put Energy back at 5.
    server.Table("Bag").InitLocalData();
    server.Table("Bag").WriteLocalData();
    EXPECT_FALSE(Store().Has("Bag.prop.ExtraTime"));
    EXPECT_EQ(Store().GetInt("Bag.prop.Energy"), 5);

    // Put into the store behind the table's back: memory has no such entry, so deleting must go by
    // the stored keys.
    Store().SetInt("Bag.prop.ExtraTime", 4);
    server.Table("Bag").DelLocalData();
    EXPECT_TRUE(Store().KeysWithPrefix("Bag.prop.").empty());
}

}  // namespace
}  // namespace zindora::test
