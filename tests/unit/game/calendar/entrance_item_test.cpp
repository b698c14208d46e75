/*
 * Checks how an entrance card takes its texts from the design table. The fixture builds a card by
 * hand and empties the static table before and after each case; a case adds rows, passes the
 * result of FindRow to Init and reads the labels.
 */
#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/calendar/activity_entrance_dialog.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using calendar::EntranceItem;

class EntranceItemTest : public DataTest {
public:
    EntranceItemTest() {
        Node& card = GetEngine().Tree().Root().AddChild("Card");
        item = &card.AddComponent<EntranceItem>();
        // No template is loaded here, so the labels Init and SetDesc write to are attached by
        // hand.
        item->nameTex = &card.AddChild("Name").AddComponent<Label>();
        item->descTex = &card.AddChild("Desc").AddComponent<Label>();
        DataCfg::cfgActivityEntranceInformations.clear();
    }
    ~EntranceItemTest() override { DataCfg::cfgActivityEntranceInformations.clear(); }

    // The values are positional and must follow the struct's field order. Both keys have no text,
    // which forces the defaults, and the "\\n" is a backslash and an n, as two characters.
    static cfgActivityEntranceInformation Row(int id, FunctionType type) {
        return {id,
                static_cast<int>(type),
                "NoSuchKey_Name",
                "Winning Streak",
                "NoSuchKey_Info",
                "Win in a row\\nfor bigger chests!",
                "",
                "",
                "Victories"};
    }

    EntranceItem* item = nullptr;
};

TEST_F(EntranceItemTest, AKeyWithoutTextFallsBackToTheDefaultsWithTheirLineBreaks) {
    DataCfg::cfgActivityEntranceInformations.push_back(Row(1, FunctionType::Victories));
    item->Init(EntranceItem::FindRow(FunctionType::Victories));
    ASSERT_TRUE(item->Cfg);
    EXPECT_EQ(item->nameTex->Text(), "Winning Streak");
    // SetDesc has to turn those two characters into a real line break.
    item->SetDesc(item->Cfg->ordinaryInfo, item->Cfg->defaultOrdinaryInfo);
    EXPECT_EQ(item->descTex->Text(), "Win in a row\nfor bigger chests!");
}

TEST_F(EntranceItemTest, ACardWithoutItsOneRowKeepsTheTemplatesTexts) {
    // A marker text that would be overwritten if Init took a row. It must survive both an empty
    // table and one with two matching rows, since FindRow accepts only a single match.
    item->nameTex->SetText("template");
    item->Init(EntranceItem::FindRow(FunctionType::Victories));
    DataCfg::cfgActivityEntranceInformations.push_back(Row(1, FunctionType::Victories));
    DataCfg::cfgActivityEntranceInformations.push_back(Row(2, FunctionType::Victories));
    item->Init(EntranceItem::FindRow(FunctionType::Victories));
    EXPECT_FALSE(item->Cfg);
    EXPECT_EQ(item->nameTex->Text(), "template");
}

}  // namespace
}  // namespace zindora::test
