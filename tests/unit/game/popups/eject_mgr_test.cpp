/*
 * Checks the manager that opens the home page's popups one after another. Entrances are collected
 * from the page and handed over, and Refresh brings each up to date and then asks them in the
 * order of the design text. An entrance that wants attention holds the queue until it calls End,
 * which either moves on or drops the rest. A shared log of calls lets the tests compare exact
 * sequences.
 */
#include "game/popups/eject_mgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using popups::EjectItem;
using popups::EjectMgr;
using popups::EjectType;

/// An entrance that writes down what it was asked and wants attention when told to.
class ToldEntrance : public EjectItem {
public:
    void Init() override { log->push_back("init " + std::string(EnumName(functionType))); }
    bool Eject() override {
        log->push_back("ask " + std::string(EnumName(functionType)));
        return wants;
    }
    void ForceEject() override { log->push_back("force " + std::string(EnumName(functionType))); }

    std::vector<std::string>* log = nullptr;
    bool wants = true;
};

class EjectMgrTest : public DataTest {
public:
    EjectMgrTest() {
        Node& root = GetEngine().Tree().Root().AddChild("Home");
        mgr = &root.AddComponent<EjectMgr>();
        page = &root.AddChild("Page");
        // Two popups may show in one round; the bars in the order text only group ids and do not
        // change the sequence.
        cf_const::autoEjectDialogMaxNum = 2;
        cf_const::autoEjectDialogOrder = "8,1|7,18|11";
    }

    ToldEntrance& Add(FunctionType type, bool wants = true) {
        auto& entrance = page->AddChild(std::string(EnumName(type))).AddComponent<ToldEntrance>();
        entrance.functionType = type;
        // The log belongs to the fixture, and all entrances write to it, so its lines show the
        // order between them.
        entrance.log = &log;
        entrance.wants = wants;
        return entrance;
    }
    // Inactive entrances are handed over as well.
    void Hand() { mgr->SetItems(page->GetComponentsInChildren<EjectItem>(Inactive::Include)); }
    /// Only the questions, in order.
    [[nodiscard]] std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        for (const std::string& line : log)
            if (!line.starts_with("init")) asked.push_back(line);
        return asked;
    }

    EjectMgr* mgr = nullptr;
    Node* page = nullptr;
    std::vector<std::string> log;
};

TEST(EjectOrder, ReadsGroupsAsOneFlatListAndRefusesBrokenText) {
    EXPECT_EQ(EjectMgr::ParseOrder("8,1|7,18|11"), (std::vector<int>{8, 1, 7, 18, 11}));
    EXPECT_EQ(EjectMgr::ParseOrder("7,7"), (std::vector<int>{7, 7}));
    // A single empty or unreadable entry refuses the whole text instead of being skipped.
    for (const char* bad : {"", "8,1|", "8,|7", "8,a", "|8"}) EXPECT_FALSE(EjectMgr::ParseOrder(bad)) << bad;
}

TEST_F(EjectMgrTest, ShowsInTheTablesOrderOneAfterTheOtherWithinTheBudget) {
    ToldEntrance& mail = Add(FunctionType::Mail);
    ToldEntrance& pass = Add(FunctionType::RoyalPass);
    ToldEntrance& recall = Add(FunctionType::Recall);
    Add(FunctionType::SignBoard, false);
    Hand();
    mgr->Refresh(true);
    // Every entrance is brought up to date in its order on the page; the silent sign board costs nothing.
    EXPECT_EQ(log.front(), "init Mail");
    // The sign board declines, so the next entrance is asked at once; Recall accepts and the queue
    // waits for its End.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"ask SignBoard", "ask Recall"}));
    recall.End(EjectType::Continue);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"ask SignBoard", "ask Recall", "ask RoyalPass"}));
    // The budget of two is spent: the mail is never asked, and a late End changes nothing.
    pass.End(EjectType::Continue);
    mail.End(EjectType::Continue);
    EXPECT_EQ(Asked().size(), 3U);
    EXPECT_EQ(mgr->Count(), 0U);
}

TEST_F(EjectMgrTest, ABreakDropsTheRestAndALaterRefreshOnlyInits) {
    ToldEntrance& recall = Add(FunctionType::Recall);
    Add(FunctionType::RoyalPass);
    Hand();
    mgr->Refresh(true);
    recall.End(EjectType::Break);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"ask Recall"}));
    // With false the entrances are brought up to date but not asked. RoyalPass was added last, so
    // its init closes the log.
    mgr->Refresh(false);
    EXPECT_EQ(Asked().size(), 1U);
    EXPECT_EQ(log.back(), "init RoyalPass");
}

TEST_F(EjectMgrTest, AnEntranceWhosePageWentIsSkippedAtNoCost) {
    ToldEntrance& recall = Add(FunctionType::Recall);
    Add(FunctionType::RoyalPass);
    Add(FunctionType::Mail);
    Hand();
    // The manager was handed this entrance before it was destroyed, so Refresh must notice that it
    // is gone and go on to the next.
    recall.GetNode().Destroy();
    mgr->Refresh(true);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"ask RoyalPass"}));
}

TEST_F(EjectMgrTest, TheHandOverOpensItsFeatureAloneAndBrokenTablesShowNothing) {
    Add(FunctionType::Recall);
    Add(FunctionType::RoyalPass);
    Hand();
    // The scene data names one feature to open. That entrance is forced open without being asked,
    // and the normal round gets a budget of 0.
    SceneMgr::SetData("OpenRoyalPass");
    mgr->Refresh(true);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"force RoyalPass"}));
    EXPECT_EQ(mgr->MaxShowNum(), 0);

    for (const char* order : {"8,1|", ""}) {
        log.clear();
        cf_const::autoEjectDialogOrder = order;
        mgr->Refresh(true);
        // This also shows that the hand-over was used up: had it stayed, the log would hold
        // another force line.
        EXPECT_TRUE(Asked().empty()) << order;
    }
    cf_const::autoEjectDialogOrder = "1,7";
    // The order is readable again here, so it is the budget of 0 alone that keeps the entrances
    // from being asked.
    cf_const::autoEjectDialogMaxNum = 0;
    mgr->Refresh(true);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(mgr->Count(), 0U);
}

}  // namespace
}  // namespace zindora::test
