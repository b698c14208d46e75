/*
 * Holds the shipped card tables to the limits the drawing code depends on: page order, assets on
 * disk, texts in each language, and boxes that can fill their slots. Before a test runs, the
 * fixture copies the real JSON tables into the test's assets and loads them into the static
 * DataCfg maps and cf_const fields. The tests then walk those maps and compare rows with each
 * other and with files under assets. The maps outlive a single test, so TearDown clears them.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "engine/core/files.h"
#include "framework/extend/string_extend.h"
#include "game/cards/card_system_manager.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using cards::CardSystemManager;

/// The album the game ships, read as the game reads it at boot.
class CardContentTest : public DataTest {
protected:
    void SetUp() override {
        // The tests run from the source root; the game's tables are laid into the test's assets.
        for (const char* table : {"CardSystemCards", "CardSystemCardBox", "CardSystemCardBoxGroups",
                                  "CardSystemGroup", "cf_const"}) {
            const auto text = ReadFile(std::string("assets/Json/") + table + ".json");
            // A fatal failure here ends SetUp and keeps the test body from running, so a missing
            // table is reported by name instead of through checks on empty maps. It also guards
            // the dereference of text below.
            ASSERT_TRUE(text) << table;
            WriteAsset(std::string("Json/") + table + ".json", *text);
        }
        // Both loads have to follow the copying, since they read the files just written.
        DataCfg::Init();
        cf_const::Init();
    }
    void TearDown() override { DataCfg::Clear(); }

    /// The level from which a box-group row deals its boxes: above its own level, and no box
    /// comes before the album opens.
    static int DealtFrom(const CardSystemCardBoxGroups& row) {
        // With an unlock level of 12, a row of level 0 deals from 12 and a row of level 20 deals
        // from 21.
        return std::max(row.level + 1, cf_const::cardSystemUnlockLevel);
    }
};

TEST_F(CardContentTest, TheAlbumIsOpenWithRealNumbers) {
    EXPECT_FALSE(cf_const::cardSystemClose);
    EXPECT_GT(cf_const::cardSystemUnlockLevel, 0);
    EXPECT_LT(cf_const::cardSystemUnlockLevel, 100);
    EXPECT_GT(cf_const::getCardWeight, 0);
    ASSERT_FALSE(cf_const::shopCardBoxQuality.empty());
    // A row has exactly three numbers. The second and third must be positive or -1, so a 0 there
    // fails.
    for (const auto& row : cf_const::shopCardBoxQuality) {
        ASSERT_EQ(row.size(), 3U);
        EXPECT_TRUE(row[1] > 0 || row[1] == -1);
        EXPECT_TRUE(row[2] > 0 || row[2] == -1);
    }
}

TEST_F(CardContentTest, PagesRunFromOneInOrderOfLevelEachWithCardsAndRoomForItsReward) {
    // The page view holds one reward cell for each of these.
    const auto page = ReadFile("assets/Templates/CardSystem/CardSystemCardsBox.xml");
    // Counts how often the cell path occurs in the page template; the search resumes one character
    // past each hit. Adding a reward to a group beyond that count needs another cell in the
    // template first.
    ASSERT_TRUE(page);
    std::size_t rewardCells = 0;
    for (std::size_t at = page->find("Content/Reward/Cells/R"); at != std::string::npos;
         at = page->find("Content/Reward/Cells/R", at + 1))
        ++rewardCells;
    ASSERT_FALSE(DataCfg::CardSystemGroups.empty());
    int id = 0;
    int level = 0;
    // Ids must run 1, 2, 3 without a gap in the map's order. Levels may repeat but not fall: 5, 5,
    // 9 passes and 5, 4 fails.
    for (const auto& [key, group] : DataCfg::CardSystemGroups) {
        EXPECT_EQ(group.id, ++id);
        EXPECT_GE(group.level, level);
        level = group.level;
        EXPECT_LE(group.reward.size(), rewardCells) << group.id;
        EXPECT_TRUE(std::filesystem::exists("assets/CardSystem/" + group.icon + ".svg")) << group.icon;
        int cards = 0;
        for (const auto& [cardId, card] : DataCfg::CardSystemCardss) cards += card.group == group.id ? 1 : 0;
        EXPECT_GT(cards, 0) << group.id;
    }
}

TEST_F(CardContentTest, CardsHaveTheirToyAQualityAndATextInEachLanguage) {
    std::set<int> qualities;
    for (const auto& [key, card] : DataCfg::CardSystemCardss) {
        EXPECT_NE(card.id, 0);
        EXPECT_GE(card.quality, 1);
        EXPECT_LE(card.quality, CardSystemManager::HighestQuality);
        qualities.insert(card.quality);
        EXPECT_NE(CardSystemManager::FindGroup(card.group), nullptr) << card.id;
        EXPECT_TRUE(std::filesystem::exists("assets/Elements/" + card.icon + ".model")) << card.icon;
        // The name is looked for as quoted text anywhere in the language file; the JSON is not
        // parsed.
        for (const char* language : {"English", "Spanish", "ChineseSimplified"}) {
            const auto texts = ReadFile(std::string("assets/Language/Jsons/") + language + ".json");
            ASSERT_TRUE(texts);
            EXPECT_NE(texts->find("\"" + card.name + "\""), std::string::npos)
                << language << " " << card.name;
        }
    }
    // Each quality lies between 1 and the highest, so a set of that size means no quality is
    // without a card.
    EXPECT_EQ(qualities.size(), static_cast<std::size_t>(CardSystemManager::HighestQuality));
}

TEST_F(CardContentTest, EveryBoxFillsItsSlotsFromCardsDrawableWhereverItIsDealt) {
    ASSERT_FALSE(DataCfg::CardSystemCardBoxGroupss.empty());
    for (const auto& [key, row] : DataCfg::CardSystemCardBoxGroupss) {
        // A list such as "11,12|21" holds one group of box ids per quality, parted by bars. Each
        // quality the shop sells needs its own group.
        const auto lists = StringExtend::ToStr(row.cardBoxGroup, '|');
        EXPECT_GE(lists.size(), cf_const::shopCardBoxQuality.size()) << row.id;
        for (const std::string& list : lists) {
            const std::vector<int> ids = StringExtend::ToInt(list, ',');
            EXPECT_LE(ids.size(), 99U);
            for (const int boxId : ids) {
                const auto box = DataCfg::CardSystemCardBoxs.find(boxId);
                ASSERT_NE(box, DataCfg::CardSystemCardBoxs.end()) << boxId;
                // Entry q of random_quality belongs to entry q of quality_pool, so the loop below
                // may index both only when their sizes agree.
                ASSERT_EQ(box->second.random_quality.size(), box->second.quality_pool.size()) << boxId;
                std::set<int> drawable;
                for (std::size_t q = 0; q < box->second.quality_pool.size(); ++q) {
                    const auto quality = CardSystemManager::ParseEntry(box->second.random_quality[q]);
                    EXPECT_GE(quality.info.weightOrigin, 100) << boxId;
                    EXPECT_LE(quality.info.weightOrigin, 999) << boxId;
                    int inQuality = 0;
                    for (const std::string& text : StringExtend::ToStr(box->second.quality_pool[q], ',')) {
                        const auto entry = CardSystemManager::ParseEntry(text);
                        EXPECT_GE(entry.info.weightOrigin, 100) << boxId;
                        EXPECT_LE(entry.info.weightOrigin, 999) << boxId;
                        const auto card = DataCfg::CardSystemCardss.find(entry.id);
                        ASSERT_NE(card, DataCfg::CardSystemCardss.end()) << entry.id;
                        EXPECT_EQ(card->second.quality, quality.id) << entry.id;
                        // The card is tested at the lowest level the row deals from. A card open
                        // there stays within the level limit at higher ones.
                        if (card->second.level <= DealtFrom(row)) {
                            drawable.insert(entry.id);
                            ++inQuality;
                        }
                    }
                    // A quality drawn with nothing to give would leave its slot empty.
                    EXPECT_GT(inQuality, 0) << "box " << boxId << " quality " << quality.id;
                }
                // No card comes three times in one box.
                EXPECT_GE(2 * drawable.size() + box->second.fixed_get_card.size(),
                          static_cast<std::size_t>(box->second.card_count))
                    << boxId;
            }
        }
    }
}

}  // namespace
}  // namespace zindora::test
