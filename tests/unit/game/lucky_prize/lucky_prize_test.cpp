/*
 * A board of nine blocks feeds a tray of four slots, and each prize won moves the player one step
 * up a ladder that is reset daily. Deal builds the node tree, stores the kinds of the board and
 * has the control deal them; Take taps a block, and Run lets the flights end before the outcome is
 * read. Three of a kind leave the tray, a full tray loses and deals the same board again, and
 * claiming a victory brings a new one. Kinds, ladder index and reset time live in DB::Other, where
 * the control, the manager and the tests all meet.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/other.h"
#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/lucky_prize/lucky_prize_game.h"
#include "game/lucky_prize/lucky_prize_mgr.h"
#include "game/store/store_types.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using lucky_prize::LuckyPrizeGameControl;
using lucky_prize::LuckyPrizeMgr;

// Two kinds are enough, as a board never holds more. Neither may be 0, which is an empty slot in
// the tray.
constexpr int kA = 5;
constexpr int kB = 9;

class LuckyPrizeTest : public DataTest {
protected:
    // Two free steps, 100 coins and then one hint. The -1 says that no store row is sold; a step
    // with an index there is paid.
    void SetUp() override {
        DataCfg::cfgLuckyPrizes.clear();
        DataCfg::cfgLuckyPrizes.push_back({1, "0|100", -1});
        DataCfg::cfgLuckyPrizes.push_back({2, "10|1", -1});
    }
    void TearDown() override {
        // The control goes first, since it was built on nodes of the tree that DataTest takes down
        // later.
        game.reset();
        DispatcherMgr::Clear();
    }

    static void SetRefresh(const DateTime& at) {
        DB::Other->LuckyPrizeRefreshTime = DateTimeExtend::ToStringFull(at);
    }

    static Node& Box(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
        Node& node = parent.AddChild(name);
        auto& rect = node.AddComponent<UiRect>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(at);
        return node;
    }

    /// A board as the dialog's template lays it out, dealt with `kinds`.
    void Deal(const std::vector<int>& kinds) {
        Node& root = Box(GetEngine().Tree().Root(), "Game", {}, {440, 800});
        Node& content = Box(root, "ObjContent", {0, 70}, {420, 400});
        // The control is handed only the root nodes, so it has to find the parts below by name,
        // and the names used here must match the ones it looks for.
        Box(content, "Pos1", {-133, -100}, {118, 118});
        Node& item = Box(root, "ObjItem", {}, {118, 118});
        item.AddComponent<MButton>();
        Box(item, "Icon", {}, {92, 92}).AddComponent<Image>();
        Box(item, "Mask", {}, {112, 112});
        Node& panel = Box(root, "ObjPanel", {0, -300}, {440, 150});
        // Four slots 104 apart, starting at -156, have their centres at -156, -52, 52 and 156,
        // evenly about the middle of the panel.
        for (int i = 0; i < 4; ++i)
            Box(panel, "S" + std::to_string(i), {-156.0f + 104.0f * i, 0}, {100, 100});
        Node& prize = Box(GetEngine().Tree().Root(), "Prize", {}, {440, 800});
        for (const char* name : {"ClaimNode", "PayNode"}) {
            Node& node = Box(prize, name, {}, {440, 800});
            Node& button = Box(node, "Button", {}, {280, 110});
            button.AddComponent<MButton>();
            Box(button, "Text", {}, {240, 80}).AddComponent<Label>();
        }
        payNode = prize.Find("PayNode");
        owner = &root.AddComponent<UiRect>();
        // Stored before RefreshData, because a board already in the record is dealt as it is; with
        // none there the kinds would be drawn at random.
        DB::Other->LuckyPrizeKind.Set(kinds);
        game = std::make_unique<LuckyPrizeGameControl>(root, prize, nullptr, *owner);
        Frame();
        game->RefreshData();
    }
    // The handler is called directly, past the button's own state, so the control itself has to
    // turn down a tap that doesn't count. The ASSERT leaves only this helper; the calling test
    // goes on.
    void Take(int index) {
        auto* block = game->Content().Item(index);
        ASSERT_NE(block, nullptr);
        block->tfRoot->GetComponent<MButton>()->onClick(*block->tfRoot->GetComponent<MButton>());
    }
    [[nodiscard]] std::array<int, 4> Tray() const { return game->Panel().Kinds(); }

    // Taps in index order, so the board must be laid out to win that way. With three kA followed
    // by six kB, every third tap clears a triple and the tray never holds more than two blocks at
    // rest.
    void WinBoard() {
        for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 8}) Take(index);
        Run(1.0);
    }

    std::unique_ptr<LuckyPrizeGameControl> game;
    const Object* owner = nullptr;
    Node* payNode = nullptr;
};

TEST_F(LuckyPrizeTest, TheLadderResetsADayAfterTheVisitThatFoundItDue) {
    DB::Other->LuckyPrizeRewardIndex = 3;
    LuckyPrizeMgr::I().CheckRefreshReward();
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 0) << "no reset time yet: due now";
    EXPECT_EQ(LuckyPrizeMgr::I().GetRefreshTime(), 86'400);
    DB::Other->LuckyPrizeRewardIndex = 2;
    Sleep(3600.0);
    LuckyPrizeMgr::I().CheckRefreshReward();
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 2);
    // With the hour above this makes 26 hours, two past the reset. Counted from the missed reset,
    // 22 hours would be left; the full 86,400 seconds show that the new day starts with this
    // visit.
    Sleep(25.0 * 3600.0);
    LuckyPrizeMgr::I().CheckRefreshReward();
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 0);
    EXPECT_EQ(LuckyPrizeMgr::I().GetRefreshTime(), 86'400) << "a day after this visit, not the last reset";
}

TEST_F(LuckyPrizeTest, TheTimeLeftIsRoundedUpSoACountdownEndsOnADueReset) {
    // The reset is kept to the second while the clock runs on between seconds.
    for (const double past : {0.3, 0.7, 0.95}) {
        SetRefresh(DateTime::Now().AddSeconds(10.0));
        Sleep(past);
        const DateTime due =
            DateTimeExtend::ParseFull(DateTime::Now(), DB::Other->LuckyPrizeRefreshTime.Get(), true);
        const double left = (due - DateTime::Now()).TotalSeconds();
        const int counted = LuckyPrizeMgr::I().GetRefreshTime();
        // The two bounds together mean rounding up. If 9.7 seconds are left, the count must be 10;
        // a count of 9 would reach 0 while the reset is still 0.7 seconds away, and the ladder
        // would not be due.
        EXPECT_GE(static_cast<double>(counted), left) << past;
        EXPECT_LT(static_cast<double>(counted), left + 1.0) << past;
        DB::Other->LuckyPrizeRewardIndex = 1;
        Sleep(counted);
        LuckyPrizeMgr::I().CheckRefreshReward();
        EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 0) << "due when the count reaches 0, " << past;
    }
    SetRefresh(DateTime::Now().AddSeconds(-5.0));
    // A reset already past reads 0 and never a negative time.
    EXPECT_EQ(LuckyPrizeMgr::I().GetRefreshTime(), 0);
}

TEST_F(LuckyPrizeTest, ABoardHoldsOneKindThreeTimesAndAnotherSixAndKeepsThemUntilCleared) {
    for (int round = 0; round < 50; ++round) {
        // InitKinds returns the stored board if there is one, so it has to be cleared for a new
        // draw. The draw is random, hence the fifty rounds.
        DB::Other->LuckyPrizeKind.Clear(true);
        const std::vector<int> kinds = LuckyPrizeMgr::I().InitKinds();
        ASSERT_EQ(kinds.size(), 9U);
        std::array<int, LuckyPrizeMgr::kKinds> count{};
        for (const int kind : kinds) {
            ASSERT_GE(kind, 1);
            ASSERT_LT(kind, LuckyPrizeMgr::kKinds);
            ++count[static_cast<std::size_t>(kind)];
        }
        std::vector<int> seen;
        for (const int n : count) {
            if (n > 0) seen.push_back(n);
        }
        // Sorted because either kind may be the one with three. Both counts are multiples of
        // three, without which a board could not be emptied by triples.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{3, 6}));
        EXPECT_EQ(LuckyPrizeMgr::I().InitKinds(), kinds) << "kept";
    }
}

TEST_F(LuckyPrizeTest, KindsTakenInTurnFillTheTrayAndTheSameBoardIsDealtAgain) {
    Deal({kA, kB, kB, kB, kA, kB, kA, kB, kB});
    Take(0);
    Take(3);
    EXPECT_EQ(Tray(), (std::array<int, 4>{kA, kB, 0, 0}));
    Take(6);
    // The tray keeps equal kinds together: the new kA is put in slot 1 and kB moves on to slot 2.
    EXPECT_EQ(Tray(), (std::array<int, 4>{kA, kA, kB, 0})) << "the second a lands beside the first";
    Take(7);
    EXPECT_EQ(Tray(), (std::array<int, 4>{kA, kA, kB, kB}));
    // Full: a tap during the last flight changes nothing.
    Take(1);
    EXPECT_EQ(Tray(), (std::array<int, 4>{kA, kA, kB, kB}));
    EXPECT_EQ(game->Status(), GameStatus::Playing);
    // The loss is settled only when the last flight has landed, so Playing before this line is the
    // old game and Playing after it the new one.
    Run(1.0);
    EXPECT_EQ(game->Status(), GameStatus::Playing) << "lost, and dealt again";
    EXPECT_EQ(Tray(), (std::array<int, 4>{}));
    EXPECT_EQ(DB::Other->LuckyPrizeKind.Get(), (std::vector<int>{kA, kB, kB, kB, kA, kB, kA, kB, kB}));
    EXPECT_TRUE(game->Content().Item(0)->IsActive);
    EXPECT_FALSE(game->Content().Item(1)->IsActive) << "a covered block cannot be taken";
}

TEST_F(LuckyPrizeTest, TapsDuringFlightsCountAndThreeTriplesWinThePrizeOnce) {
    Deal({kA, kB, kB, kB, kA, kB, kA, kB, kB});
    // Every tap comes while the blocks before it still fly.
    for (const int index : {0, 6, 3, 4}) Take(index);
    EXPECT_EQ(Tray(), (std::array<int, 4>{kB, 0, 0, 0})) << "three a's out at once";
    for (const int index : {1, 7, 2, 5, 8}) Take(index);
    Run(1.0);
    EXPECT_EQ(game->Status(), GameStatus::Victory);
    game->ClickBtnVictory();
    // The first click has already dealt the next board, so this one finds no victory to claim; a
    // second payment would leave more than 100 coins.
    game->ClickBtnVictory();
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 100) << "claimed once";
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 1);
    EXPECT_EQ(game->Status(), GameStatus::Playing);
    EXPECT_NE(DB::Other->LuckyPrizeKind.Get(), (std::vector<int>{kA, kB, kB, kB, kA, kB, kA, kB, kB}));
}

TEST_F(LuckyPrizeTest, APaidStepSellsItsStoreRowAndAnyCompletedPurchaseClimbsTheLadder) {
    WriteAsset("Template/WaitingDialog.xml", R"(<Node name="WaitingDialog"><WaitingDialog/></Node>)");
    SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
    // Put in front, this makes the ladder: a paid step, 100 coins, one hint, and a paid step whose
    // store row 499 doesn't exist. The reward index counts positions in this table, not ids.
    DataCfg::cfgLuckyPrizes.insert(DataCfg::cfgLuckyPrizes.begin(), cfgLuckyPrize{9, "", 401});
    DataCfg::cfgLuckyPrizes.push_back({3, "0|5", 499});
    DataCfg::cfbt_Storess.clear();
    cfbt_Stores row;
    row.index = 401;
    row.id = "lucky_bag|lucky.bag";
    row.item = "0|1200";
    row.usd = 0.99f;
    DataCfg::cfbt_Storess.push_back(row);

    Deal({kA, kA, kA, kB, kB, kB, kB, kB, kB});
    WinBoard();
    ASSERT_EQ(game->Status(), GameStatus::Victory);
    ASSERT_TRUE(payNode->IsActiveSelf());
    auto* buy = payNode->Find("Button")->GetComponent<MButton>();
    EXPECT_FALSE(buy->Interactable()) << "no price until the store is set up";
    EXPECT_EQ(payNode->Find("Button/Text")->GetComponent<Label>()->Text(), "$0.99");
    // The store cannot start the purchase here: the overlay goes and the step stays.
    game->ClickBtnVictory();
    Frame();
    EXPECT_EQ(SceneMgr::pWaiting(), nullptr);
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 0);
    // The event carries a gift type but not the store row sold, and GiftType::Big completes the
    // step all the same.
    DispatcherMgr::Emit("BuySuccessCallBack", store::GiftType::Big);
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 1);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 0) << "the store grants the goods, not the ladder";

    // A paid step whose row the catalogue lacks shows no prize to take.
    DB::Other->LuckyPrizeRewardIndex = 3;
    // The index was moved by hand, so the board is set again too, in the order WinBoard can win,
    // and RefreshData deals both.
    DB::Other->LuckyPrizeKind.Set({kA, kA, kA, kB, kB, kB, kB, kB, kB});
    game->RefreshData();
    WinBoard();
    ASSERT_EQ(game->Status(), GameStatus::Victory);
    EXPECT_FALSE(payNode->IsActiveSelf());
    game->ClickBtnVictory();
    // The step is not skipped: the index stays on it when there is nothing to sell.
    EXPECT_EQ(DB::Other->LuckyPrizeRewardIndex.Get(), 3);
}

}  // namespace
}  // namespace zindora::test
