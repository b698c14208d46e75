/*
 * Checks the design data from two sides. The shipped JSON files are compared with the constants
 * and row types declared in code, then loaded together through DataCfg::Init. Small files written
 * by the tests then show how the readers treat loose numbers, reloads, keys, defaults and groups,
 * and what their errors say.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "data/design/cf_const.h"
#include "data/design/constant_loader.h"
#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class DesignDataTest : public EngineTest {
public:
    // The tables are static, so rows loaded by one test would otherwise still be there for the
    // next.
    ~DesignDataTest() override { DataCfg::Clear(); }
};

// Compares the names both ways: a constant the file lacks would silently keep its old value, and a
// name found only in the file would set nothing.
template <class Constants>
void ExpectFileMatches(const std::filesystem::path& folder) {
    std::ifstream file(folder / (std::string(Constants::kPath) + ".json"));
    // A failed ASSERT leaves only this function, so the caller still goes on to the other constant
    // sets.
    ASSERT_TRUE(file) << Constants::kPath;
    const Json shipped = Json::parse(file);
    const auto names = ConstantLoader::Names<Constants>();
    const std::set<std::string> declared(names.begin(), names.end());
    for (const std::string& name : names)
        EXPECT_TRUE(shipped.contains(name)) << Constants::kPath << " lacks " << name;
    for (const auto& [name, value] : shipped.items()) {
        EXPECT_TRUE(declared.contains(name)) << Constants::kPath << " has the unknown " << name;
    }
}

Json ReadShipped(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

/// The members of the rows in a table's file that its row type lacks: each would read as 0 or empty.
std::vector<std::string> UnknownMembers(const Json& document, const std::vector<std::string>& columns) {
    const std::set<std::string> known(columns.begin(), columns.end());
    std::vector<std::string> unknown;
    auto checkRow = [&](const Json& row) {
        if (!row.is_object()) return;
        for (const auto& [name, value] : row.items()) {
            // A name is added once for each row that has it, so the same name can appear many
            // times in a failure.
            if (!known.contains(name)) unknown.push_back(name);
        }
    };
    // Takes a single row or a list of rows. A file may be a plain array, or an object whose values
    // are either of these, as in {"1": {...}} or {"1": [{...}, {...}]}.
    auto checkRows = [&](const Json& rows) {
        if (rows.is_array()) {
            for (const Json& row : rows) checkRow(row);
        } else {
            checkRow(rows);
        }
    };
    if (document.is_array()) {
        checkRows(document);
    } else {
        for (const auto& [key, rows] : document.items()) checkRows(rows);
    }
    return unknown;
}

TEST_F(DesignDataTest, TheShippedFilesHoldEveryConstantAndEveryTableReads) {
    const std::filesystem::path shipped = app::BuiltInAssetFolders().back();
    ExpectFileMatches<cf_const>(shipped);
    ExpectFileMatches<cf_festival_const>(shipped);
    ExpectFileMatches<cf_propIceBreakingGift_const>(shipped);
    ExpectFileMatches<cfgSpecialBlockReward_const>(shipped);
    ExpectFileMatches<cfgUserLevel_const>(shipped);
    // Pins the count, because a constant dropped from the code and the file together would pass
    // the comparison above.
    EXPECT_EQ(ConstantLoader::Names<cf_const>().size(), 166U);
    for (const DesignTableBase* table : DesignTableBase::All()) {
        const auto file = shipped / (table->Path() + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << table->Name();
        EXPECT_EQ(UnknownMembers(ReadShipped(file), table->Columns()), std::vector<std::string>{})
            << table->Name();
    }
    EXPECT_EQ(UnknownMembers(ReadShipped(shipped / "Json/cfgModel.json"), ColumnNames<cfgModel>()),
              std::vector<std::string>{});

    // The constant sets stay out: their values would outlive this test.
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "Json")) {
        if (entry.path().stem().string().ends_with("_const")) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // DataCfg::Init reads through the engine's assets, so the shipped tables are copied to
        // where this test's engine finds them.
        WriteAsset("Json/" + entry.path().filename().string(),
                   std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
    try {
        DataCfg::Init();
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
}

// The buy dialogs draw three packs of the prop they sell (the lives dialog: of unlimited lives),
// each of a single good that is the prop its offer kind names, cheaper by the piece as it grows.
TEST_F(DesignDataTest, EveryPropTheBuyDialogsSellHasUpToThreePacksOfItself) {
    const Json rows =
        ReadShipped(std::filesystem::path(app::BuiltInAssetFolders().back()) / "Json/cfbt_Stores.json");
    constexpr int kBuyProp = 6;
    for (const int prop : {10, 11, 12, 14, 15, 21}) {
        std::vector<std::pair<int, double>> packs;
        for (const Json& row : rows) {
            if (row["sType"] != kBuyProp || row["gType"] != prop) continue;
            const std::string item = row["item"];
            // An item reads as prop, bar, amount: "10|3" is three of prop 10. A comma would join a
            // second good to the pack.
            const auto bar = item.find('|');
            ASSERT_NE(bar, std::string::npos) << item;
            EXPECT_EQ(item.find(','), std::string::npos) << item;
            EXPECT_EQ(std::stoi(item.substr(0, bar)), prop) << item;
            packs.emplace_back(std::stoi(item.substr(bar + 1)), row["usd"].get<double>());
        }
        EXPECT_GE(packs.size(), 1U) << prop;
        EXPECT_LE(packs.size(), 3U) << prop;
        // Relies on the file listing a prop's packs from small to large. If 3 pieces cost 0.99, or
        // 0.33 each, a next pack of 10 must cost less than 3.30.
        for (std::size_t i = 1; i < packs.size(); ++i) {
            EXPECT_GT(packs[i].first, packs[i - 1].first) << prop;
            EXPECT_LT(packs[i].second / packs[i].first, packs[i - 1].second / packs[i - 1].first) << prop;
        }
    }
}

TEST_F(DesignDataTest, WholeNumbersReadLooselyAndAReloadKeepsWhatItLacks) {
    WriteAsset("Json/cf_const.json",
               R"({"addEnergyTime": 3.0, "hintAdNum": 2.5, "backAdNum": 3.5, "freezeAdNum": "7",
                   "ElementGuide": [[1, 2], [3, 4]], "cardSystemClose": true})");
    cf_const::Init();
    EXPECT_EQ(cf_const::addEnergyTime, 3);
    // Halves go to the even neighbour, so 2.5 reads as 2 while 3.5 reads as 4. A whole number
    // written as text, such as "7", is taken too.
    EXPECT_EQ(cf_const::hintAdNum, 2);
    EXPECT_EQ(cf_const::backAdNum, 4);
    EXPECT_EQ(cf_const::freezeAdNum, 7);
    EXPECT_EQ(cf_const::ElementGuide, (IntGrid{{1, 2}, {3, 4}}));
    // Absent from the file, so it keeps its initial 0. This holds only while no earlier test in
    // the process has loaded a value for it.
    EXPECT_EQ(cf_const::magnetAdNum, 0);
    // Names a single constant: hintAdNum becomes 9, and addEnergyTime keeps the 3 of the first
    // load.
    WriteAsset("Json/cf_const.json", R"({"hintAdNum": 9})");
    cf_const::Init();
    EXPECT_EQ(cf_const::addEnergyTime, 3);
    EXPECT_EQ(cf_const::hintAdNum, 9);
    WriteAsset("Json/cf_const.json", R"({"cardSystemClose": "yes"})");
    try {
        cf_const::Init();
        FAIL() << "a text for a switch must not read";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("Json/cf_const.json, constant cardSystemClose"),
                  std::string::npos);
    }
}

TEST_F(DesignDataTest, ModelsTakeTheirKeyAndDefaultsAndRankingRewardsGroup) {
    WriteAsset("Json/cfgModel.json", R"({"4": {"id": 9, "template": "Duck"}})");
    WriteAsset("Json/cfgMonthRankingActivityReward.json",
               R"([{"id": 1, "group": 2}, {"id": 2, "group": 1}, {"id": 3, "group": 2}])");
    DataCfg::Init();
    const cfgModel& model = DataCfg::cfgModels.at(4);
    // The key in the file wins over the row's own id: the row under "4" says 9 and still becomes
    // 4.
    EXPECT_EQ(model.id, 4);
    EXPECT_EQ(model.sFile(), "Sketch/Duck");
    // The file gives neither pointScale nor pointPos, so these are the row type's defaults and not
    // zeros.
    EXPECT_FLOAT_EQ(model.pointScale, 0.8f);
    EXPECT_FLOAT_EQ(model.pointPos.x, -2.55f);
    const auto& groups = DataCfg::cfgMonthRankingActivityRewardGroups;
    ASSERT_EQ(groups.size(), 2U);
    // Groups stand in the order the file first names them, so 2 comes before 1; a map sorted by
    // key would fail here. Rows keep their order inside a group, which gives group 2 the ids 1 and
    // 3.
    EXPECT_EQ(groups.begin()->first, 2);
    EXPECT_EQ(groups.at(2).size(), 2U);
    EXPECT_EQ(groups.at(2)[1].id, 3);
}

TEST_F(DesignDataTest, BadDesignDataNamesFileRowAndField) {
    // The message counts rows from 1, so the bad title in the second entry is reported as row 2;
    // the id of that row merely happens to be the same.
    WriteAsset("Json/cfgMail.json", R"([{"id": 1}, {"id": 2, "title": 5}])");
    try {
        DataCfg::Init();
        FAIL() << "a number for a text must not read";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Json/cfgMail.json, row 2, field title: wants a text, not 5");
    }
}

}  // namespace
}  // namespace zindora::test
