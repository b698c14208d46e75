/*
 * Checks the shipped design tables against each other, without running game code. One test walks
 * the difficulty bands for gaps and for levels that would come out empty; the other walks the
 * sixty hand-made levels and compares their toys, special pieces and sizes with the unlock, group
 * and guide tables. The tables refer to each other by id and by level number, so an edit to one
 * can break a rule that shows up in another.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zindora::test {
namespace {

using nlohmann::json;

/// The shipped design tables, read as the designers wrote them; the tests run from the source root.
json Table(const std::string& name) {
    // The path is relative, hence the need to run from the source root. A missing file is reported
    // by name and gives a null value, over which a loop runs zero times.
    std::ifstream file(std::filesystem::path("assets/Json") / (name + ".json"));
    EXPECT_TRUE(file) << name;
    return file ? json::parse(file) : json();
}

constexpr int kOrdinary = 1;
constexpr int kQuestionBlock = 10;

TEST(LevelTablesTest, EveryBandCoversItsPointsAndBuildsBothKindsOfLevel) {
    const json constants = Table("cf_const");
    const int low = constants["DynamicDifficultyMinPoints"];
    const int high = constants["DynamicDifficultyMaxPoints"];
    const json bands = Table("cfgLevelDifficulty");
    const json randoms = Table("cfgLevelRandom");
    // Both ends of a range belong to it, so bands 0 to 49 and 50 to 100 leave no gap, while 0 to
    // 49 and 51 to 100 would fail at 50. Points covered by two bands pass.
    for (int points = low; points <= high; ++points) {
        int found = 0;
        for (const json& band : bands) {
            if (band["PointsRange"].size() == 2 && band["PointsRange"][0] <= points &&
                points <= band["PointsRange"][1])
                ++found;
        }
        EXPECT_GE(found, 1) << points << " points have no band";
    }
    for (const json& band : bands) {
        for (const int type : {1, 2}) {
            bool drawn = false;
            for (const json& row : randoms) {
                if (row["GroupId"] != band["RandomLevelGroupId"] || row["Type"] != type) continue;
                // A row that asks for more groups than it lists does not count as able to build a
                // level: a RandomGroupNumber of 3 with two GroupIds fails.
                drawn = row["Min"].get<int>() > 0 &&
                        row["RandomGroupNumber"].get<std::size_t>() <= row["GroupIds"].size();
            }
            EXPECT_TRUE(drawn) << "band " << band["Id"] << " builds empty levels of type " << type;
        }
        // The first level keeps its nine pieces in every band.
        const float share = band["FixedLevelModelTypeProportion"];
        // Nine pieces are three kinds of three. A share of 0.9 gives 2.7, cut to two kinds, and
        // 1.4 gives 4.2, cut to four, so the share must be at least 1 and below four thirds.
        EXPECT_EQ(static_cast<int>(std::floor(3.0f * share)), 3) << "band " << band["Id"];
    }
}

TEST(LevelTablesTest, HandMadeLevelsTeachOneThingAtATimeWithToysAlreadyOpen) {
    const json models = Table("cfgModel");
    const json levels = Table("cfgLevelFixed");
    const json constants = Table("cf_const");
    // Maps a toy to the level whose row opens it. A toy absent from the map counts as open from
    // the start.
    std::map<int, int> openedBy;
    for (const json& row : Table("cfgLevelUnlock")) {
        EXPECT_LE(row["unlockIds"].size(), 6U)
            << "the unlock row of level " << row["id"] << " shows six at most";
        for (const int id : row["unlockIds"]) {
            EXPECT_FALSE(openedBy.contains(id)) << id << " opens twice";
            openedBy[id] = row["id"];
        }
    }
    // An id missing from cfgModel gives 0, which fails both the check for ordinary toys and the
    // one for special pieces further down.
    const auto typeOf = [&models](int id) {
        return models.contains(std::to_string(id)) ? models[std::to_string(id)]["type"].get<int>() : 0;
    };
    // Held in a variable because items() refers to the object it is called on, and because the
    // draws below look groups up again.
    const json groups = Table("cfgSynthetic");
    for (const auto& [key, group] : groups.items()) {
        for (const int id : group["table"]) EXPECT_NE(typeOf(id), kQuestionBlock) << "group " << key;
    }
    // Each guide row is a pair: the level first, then the id of the piece it explains.
    std::map<int, int> guided;
    for (const json& row : constants["ElementGuide"]) guided[row[0]] = row[1];
    // The loop below looks levels 1 to 60 up by key, so a table of another size stops the test
    // here.
    ASSERT_EQ(levels.size(), 60U);
    const json& first = levels["1"];
    EXPECT_EQ(first["Models"].size(), 3U);
    EXPECT_TRUE(first["RandomModels"].empty());
    EXPECT_TRUE(first["SpecialModels"].empty());
    EXPECT_FALSE(first["IsWaveDivision"]);
    // Carried across levels, so the loop has to go upwards for the first meeting with a piece to
    // be found.
    std::set<int> specialsSeen;
    for (int lv = 1; lv <= 60; ++lv) {
        const json& level = levels[std::to_string(lv)];
        int kinds = 0;
        for (const int id : level["Models"]) {
            EXPECT_EQ(typeOf(id), kOrdinary) << "level " << lv << " lists " << id;
            // A kind still locked would be dropped from the level without a word.
            EXPECT_TRUE(!openedBy.contains(id) || openedBy[id] < lv)
                << "level " << lv << " lists locked " << id;
            ++kinds;
        }
        // Sums the rows that name the same group: two rows asking for two toys each need four open
        // toys in it.
        std::map<int, int> asked;
        for (const auto& row : level["RandomModels"]) {
            kinds += row[1].get<int>();
            asked[row[0]] += row[1].get<int>();
        }
        for (const auto& [group, count] : asked) {
            // A draw short of open toys leaves the level smaller than it was written.
            int open = 0;
            for (const int id : groups[std::to_string(group)]["table"]) {
                const bool listed =
                    std::find(level["Models"].begin(), level["Models"].end(), id) != level["Models"].end();
                // Toys already in Models are not there to be drawn: a group of five open toys with
                // two of them listed can serve three.
                if (!listed && (!openedBy.contains(id) || openedBy[id] < lv)) ++open;
            }
            EXPECT_LE(count, open) << "level " << lv << " draws from group " << group;
        }
        kinds += static_cast<int>(level["SpecialModels"].size());
        // Each kind brings three pieces, so 66 kinds make 198 and pass, while 67 make 201 and
        // fail.
        EXPECT_LE(3 * kinds, 200) << "level " << lv;
        for (const int id : level["SpecialModels"]) {
            const int type = typeOf(id);
            EXPECT_TRUE(type > kOrdinary && type != kQuestionBlock) << "level " << lv << " lists " << id;
            // Each special piece is first met on the level that explains it.
            if (!specialsSeen.contains(id)) {
                EXPECT_EQ(guided[lv], id) << "level " << lv << " brings " << id << " unexplained";
            }
            specialsSeen.insert(id);
        }
        if (guided.contains(lv)) {
            EXPECT_FALSE(level["IsWaveDivision"]) << "the guided level " << lv << " has a wave";
            // The whole list is compared, so a second special piece beside the explained one fails
            // too.
            EXPECT_EQ(level["SpecialModels"], json::array({guided[lv]})) << "level " << lv;
        }
    }
    EXPECT_LE(constants["ElementWholeGuideLevel"].get<int>(), 1);
    // get<bool> throws on a number, so the table must say false and not 0.
    EXPECT_FALSE(constants["isOpenMouseCheck"].get<bool>());
    const int stage = Table("cfgUserLevel_const")["FunctionStage"];
    EXPECT_TRUE(stage == 0 || stage == 1);
}

}  // namespace
}  // namespace zindora::test
