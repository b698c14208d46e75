/*
 * Checks that an unfinished level is saved in two stored parts and comes back from them, or is
 * dropped when they do not fit. WriteRecord puts a fixed part (the level's make-up) and a changing
 * part (the board, tray and time left) into storage, and LevelMgr::SetLevelData then either
 * replays them through RecordMgr or builds the level from the tables. RecordMgr and the settings
 * are shared between tests, so SetUp and TearDown reset them around each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/modules/user.h"
#include "framework/resources/storage_mgr.h"
#include "game/play/level_data.h"
#include "game/play/record_mgr.h"
#include "services/server_config.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class RecordTest : public DataTest {
protected:
    void SetUp() override {
        WriteAsset("Json/cfgModel.json",
                   R"({"1": {"type": 1, "template": "apple"}, "2": {"type": 1, "template": "duck"},
                       "3": {"type": 1, "template": "car"}, "4": {"type": 1, "template": "bus"}})");
        WriteAsset("Json/cfgLevelDifficulty.json",
                   R"([{"Id": 1, "PointsRange": [0, 100], "NormalTimeK": 10, "RapidlyTimeK": 5,
                        "FixedLevelModelTypeProportion": 1, "RandomLevelGroupId": 1}])");
        // Level 5 lists four kinds here while the record written below holds 2 and 1, so the
        // models of a built level tell which source it came from.
        WriteAsset("Json/cfgLevelFixed.json", R"({"5": {"Models": [1, 2, 3, 4], "Time": 200},
                                                  "6": {"Models": [3, 4], "Time": 100}})");
        DataCfg::Init();
        cf_const::IsOpenLevelRecord = true;
        cf_const::WavePercentage = 0.5f;
        cf_const::DynamicDifficultyDefaultPoints = 50;
        cf_const::DynamicDifficultyMinPoints = 0;
        cf_const::DynamicDifficultyMaxPoints = 100;
        ServerConfig config;
        // Records are matched against this version, so it has to equal the default one in
        // WriteRecord.
        config.appVersion = "1.4.0";
        ServerConfig::Set(config);
        // Drops what an earlier test left in the shared manager, so that a record can come from
        // storage alone.
        RecordMgr::I().Destroy();
        // With level 4 as the highest reached, level 5 is the next new one, which is the level the
        // default record describes.
        DB::User->Maxlv = 4;
    }

    void TearDown() override {
        RecordMgr::I().Destroy();
        ServerConfig::Set({});
    }

    /// A record of level 5 with two pieces on the board, one of them in the tray, and a wave to come.
    static void WriteRecord(int lv = 5, const std::string& version = "1.4.0") {
        RecordFixed fixed{.Version = version,
                          .Lv = lv,
                          .Time = 200,
                          .LevelType = 0,
                          .OrdinaryLevelType = 1,
                          .Models = {2, 1},
                          .Wave = {1},
                          .RemainingModels = {4}};
        // The two parts of the data agree: the single tray entry, 2, is the displayed piece of id
        // 2 with IsPlaced at 1.
        RecordData data{
            .StarNumber = 3,
            .ResidueTime = 87,
            .ElementTotalNumber = 6,
            .PlatformData = {2},
            .WaveData = {{1, 1, 1}},
            .DisplayedData = {{.Id = 2, .IsPlaced = 1, .Position = {0.5f, 3, 4.25f}, .Angle = {0, 90, 0}},
                              {.Id = 2, .IsPlaced = 0, .Position = {-1, 1, 0}, .Angle = {10, 0, 0}}}};
        StorageMgr::SetObject(RecordMgr::KeyFixedDataKey, RecordMgr::ToJson(fixed));
        StorageMgr::SetObject(RecordMgr::KeyLevelDataKey, RecordMgr::ToJson(data));
    }
};

TEST_F(RecordTest, TheNextNewLevelIsRebuiltFromItsRecordWithoutWritingANewOne) {
    WriteRecord();
    // Kept to show further down that a replay leaves the stored fixed part exactly as it was.
    const std::string fixedText = StorageMgr::GetString(RecordMgr::KeyFixedDataKey);
    // An index of -1 asks for the next new level, Maxlv + 1, and that is the request that takes up
    // a record.
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, -1);
    const LevelData& level = *LevelMgr::Data;
    EXPECT_TRUE(RecordMgr::I().IsLoading);
    EXPECT_EQ(level.Lv, 5);
    EXPECT_EQ(level.Time, 200);
    EXPECT_EQ(level.Models, (std::vector<int>{2, 1}));
    EXPECT_EQ(level.Wave, (std::vector<int>{1}));
    EXPECT_EQ(level.RemainingModels, (std::vector<int>{4}));
    // The record written here carries no model configs; they are looked up again for the two
    // recorded kinds.
    EXPECT_EQ(level.ModelConfigs.size(), 2u);
    EXPECT_EQ(StorageMgr::GetString(RecordMgr::KeyFixedDataKey), fixedText);
    const RecordData& data = *RecordMgr::I().Data;
    EXPECT_EQ(data.ResidueTime, 87);
    EXPECT_EQ(data.PlatformData, (std::vector<int>{2}));
    // The lines below index into the list, so a wrong size has to stop the test here.
    ASSERT_EQ(data.DisplayedData.size(), 2u);
    EXPECT_EQ(data.DisplayedData[0].Position, (Vec3{0.5f, 3, 4.25f}));
    EXPECT_EQ(data.DisplayedData[0].IsPlaced, 1);
    EXPECT_EQ(data.DisplayedData[1].Angle, (Vec3{10, 0, 0}));
}

TEST_F(RecordTest, ARecordThatDoesNotFitIsThrownAwayAndTheLevelBuiltAfresh) {
    struct Case {
        const char* what;
        int maxLv;
        int recordLv;
        const char* version;
        const char* levelText;
    };
    // A null levelText keeps the good changing part from WriteRecord, an empty one deletes it, and
    // other text replaces it. In the first case the record does match the next level, 0 + 1 = 1,
    // so the rejection comes from the rule about the first level and not from a mismatch. In the
    // second the next level is 6 while the record is for 5.
    const std::vector<Case> cases{
        {"the first level is never resumed", 0, 1, "1.4.0", nullptr},
        {"a record of another level than the next new one", 5, 5, "1.4.0", nullptr},
        {"a record of another version", 4, 5, "1.3.9", nullptr},
        {"a changing part that is not JSON", 4, 5, "1.4.0", "{\"StarNumber\": 3,"},
        {"a changing part of the wrong shape", 4, 5, "1.4.0", R"({"StarNumber": "three"})"},
        {"a tray with more pieces than slots", 4, 5, "1.4.0",
         R"({"StarNumber": 0, "ResidueTime": 9, "ElementTotalNumber": 24, "PlatformData": [1, 1, 2, 2, 3, 3, 4, 4],
             "WaveData": [], "DisplayedData": []})"},
        {"no changing part", 4, 5, "1.4.0", ""},
    };
    for (const Case& item : cases) {
        // Clears what the case before loaded; the new record must be written after this and before
        // the level is set.
        RecordMgr::I().Destroy();
        DB::User->Maxlv = item.maxLv;
        WriteRecord(item.recordLv, item.version);
        if (item.levelText != nullptr) {
            if (std::string(item.levelText).empty()) {
                StorageMgr::DelKey(RecordMgr::KeyLevelDataKey);
            } else {
                // Stored as raw text, since broken JSON could not be written through SetObject.
                StorageMgr::SetString(RecordMgr::KeyLevelDataKey, item.levelText);
            }
        }
        LevelMgr::SetLevelData(LevelType::Ordinary, 0, -1);
        EXPECT_FALSE(RecordMgr::I().IsLoading) << item.what;
        EXPECT_EQ(LevelMgr::Data->Lv, item.maxLv + 1) << item.what;
        // The changing part must be gone even where it was good in itself, as with a wrong
        // version; left behind, it would sit beside the fixed part of a different build.
        EXPECT_FALSE(StorageMgr::IsHave(RecordMgr::KeyLevelDataKey)) << item.what;
        // The fresh build writes its own fixed part.
        const auto fixed = RecordMgr::FixedFromJson(StorageMgr::GetObject(RecordMgr::KeyFixedDataKey));
        ASSERT_TRUE(fixed.has_value()) << item.what;
        EXPECT_EQ(fixed->Lv, item.maxLv + 1) << item.what;
        EXPECT_EQ(fixed->Version, "1.4.0") << item.what;
    }
}

TEST_F(RecordTest, WithRecordsSwitchedOffTheFixedPartIsWrittenButNeverReplayed) {
    // Set before the level is built; SetUp switches it on again for the next test.
    cf_const::IsOpenLevelRecord = false;
    WriteRecord();
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, -1);
    EXPECT_FALSE(RecordMgr::I().IsLoading);
    // The stored record is a fitting one, so the table's four kinds in place of its 2 and 1 show
    // that it was passed over.
    EXPECT_EQ(LevelMgr::Data->Models, (std::vector<int>{1, 2, 3, 4}));
    // The new fixed part has replaced the one WriteRecord stored, even with records off.
    const auto fixed = RecordMgr::FixedFromJson(StorageMgr::GetObject(RecordMgr::KeyFixedDataKey));
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(fixed->Models, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RecordTest, PlayingAnEarlierLevelAgainBuildsItAfresh) {
    WriteRecord();
    // An index of zero or more names the level outright, here 5 for level 6, and the record
    // waiting for level 5 is not taken up.
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, 5);
    EXPECT_FALSE(RecordMgr::I().IsLoading);
    EXPECT_EQ(LevelMgr::Data->Lv, 6);
    EXPECT_EQ(LevelMgr::Data->Models, (std::vector<int>{3, 4}));
}

TEST_F(RecordTest, ClearingDeletesBothPartsAndSavingNeedsAPlayScene) {
    WriteRecord();
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, -1);
    // The load is ended first, so that a replay still under way cannot be the reason SaveData
    // writes nothing.
    RecordMgr::I().LoadEnd();
    // No play scene: nothing is written, and the stored part stays as it was.
    const std::string before = StorageMgr::GetString(RecordMgr::KeyLevelDataKey);
    RecordMgr::I().SaveData();
    EXPECT_EQ(StorageMgr::GetString(RecordMgr::KeyLevelDataKey), before);
    // Clearing has to reach memory as well as storage, or the old fixed part would live on in the
    // manager.
    RecordMgr::I().Clear();
    EXPECT_FALSE(StorageMgr::IsHave(RecordMgr::KeyFixedDataKey));
    EXPECT_FALSE(StorageMgr::IsHave(RecordMgr::KeyLevelDataKey));
    EXPECT_FALSE(RecordMgr::I().Fixed.has_value());
}

}  // namespace
}  // namespace zindora::test
