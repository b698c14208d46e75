#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/json.h"

namespace zindora::test {
namespace {

Json Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(app::BuiltInAssetFolders().back()) / "Json" / name);
    return Json::parse(in);
}

// The track the main pass ships: ordinary grades from 0 up with nothing to climb past the last,
// the paid-only extras after them at the top grade, grade 0's paid reward the activation (a medal,
// an energy cap above the usual one and the mates' coin share), a cell without a chest showing a
// single reward, chest pictures named by one digit, and an offer in the store.
TEST(RoyalPassContent, TheShippedTrackClimbsFromGradeZeroAndItsPurchaseIsOnSale) {
    const Json rows = Shipped("cfgRoyalPassActivityReward.json");
    const Json constants = Shipped("cf_const.json");
    ASSERT_TRUE(rows.is_array());
    std::set<int> ids;
    int nextGrade = 0;
    int topGrade = -1;
    bool specials = false;
    for (const Json& row : rows) {
        EXPECT_TRUE(ids.insert(row["id"].get<int>()).second) << row;
        const int type = row["type"];
        if (type == 2) {
            EXPECT_FALSE(specials) << "an ordinary row after an extra: " << row;
            EXPECT_EQ(row["grade"], nextGrade++) << row;
            topGrade = row["grade"];
        } else {
            ASSERT_EQ(type, 3) << row;
            specials = true;
            EXPECT_EQ(row["grade"], topGrade) << row;
        }
        for (const char* side : {"free", "paid"}) {
            const int chest = row[std::string(side) + "ChestIcon"];
            const Json& reward = row[std::string(side) + "Reward"];
            const bool activation = row["grade"] == 0 && std::string(side) == "paid" && type == 2;
            if (type == 3 && std::string(side) == "free") continue;
            EXPECT_TRUE(chest == -1 || (chest >= 0 && chest <= 9)) << row;
            if (chest == -1 && !activation) {
                EXPECT_EQ(reward.size(), 1U) << side << " " << row;
            }
        }
    }
    EXPECT_GT(nextGrade, 1);
    EXPECT_EQ(rows[static_cast<std::size_t>(nextGrade - 1)]["exp"], 0) << "nothing to climb past the top";

    std::set<int> kinds;
    for (const Json& cell : rows[0]["paidReward"]) {
        kinds.insert(cell[0].get<int>());
        if (cell[0] == 24) {
            EXPECT_GT(cell[1].get<int>(), constants["maxEnergyRecover"].get<int>());
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 23, 24}));

    int offers = 0;
    for (const Json& row : Shipped("cfbt_Stores.json"))
        offers += row["sType"] == 5 && row["gType"] == 6 ? 1 : 0;
    EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace zindora::test
