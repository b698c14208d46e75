#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/bus/dispatcher_mgr.h"
#include "game/play/back_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/function_controls.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// A tray of seven slots with its undo memory, and a board of pieces without models: the rules of
/// undo, the hint and the destroy see only kinds and flags.
class BoardEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        Node& root = GetEngine().Tree().Root();
        Node& board = root.AddChild("Board");
        _elements = &board.AddComponent<ElementsMgr>();
        _back = &root.AddChild("Back").AddComponent<BackMgr>();
        Node& trayNode = root.AddChild("Tray");
        for (int i = 0; i < 7; ++i) {
            Node& slot = trayNode.AddChild("Point" + std::to_string(i));
            auto& point = slot.AddComponent<PlacePoint>();
            point.pNode = &slot.AddChild("Rest");
            _points.push_back(&point);
        }
        _tray = &trayNode.AddComponent<PlatformMgr>();
        for (PlacePoint* point : _points) _tray->points.emplace_back(point);
        _tray->Init();
    }

    void TearDown() override { DispatcherMgr::Clear(); }

    Element& Piece(int id, ElementType type = ElementType::Ordinary) {
        Node& node = GetEngine().Tree().Root().Find("Board")->AddChild("Piece");
        auto& element = *_pieces.emplace_back(Element::Make(type));
        cfgModel config;
        config.id = id;
        config.type = static_cast<int>(type);
        element.Init(*node.Parent(), node, config);
        Element* added = &element;
        _elements->Data().AddDisplayedElements(std::span<Element* const>(&added, 1), true);
        return element;
    }

    Element& Send(int id) {
        Element& element = Piece(id);
        _tray->Place(element, false);
        Run(1.0);
        return element;
    }

    /// Sends kinds into the tray, one after the other.
    void Tray(const std::vector<int>& kinds) {
        for (const int id : kinds) Send(id);
    }

    [[nodiscard]] std::vector<int> Slots() const {
        std::vector<int> kinds;
        for (const PlacePoint* point : _points)
            kinds.push_back(point->IsFree ? 0 : point->PlacedElement->Id());
        return kinds;
    }

    PlatformMgr* _tray = nullptr;
    ElementsMgr* _elements = nullptr;
    BackMgr* _back = nullptr;

private:
    std::vector<PlacePoint*> _points;
    std::vector<std::unique_ptr<Element>> _pieces;
};

TEST_F(BoardEffectsTest, UndoWalksBackNewestFirstAndClosesTheGap) {
    Element& a = Send(1);
    Send(2);
    Element& c = Send(3);
    _back->Back();
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(c.IsLocked);
    EXPECT_FALSE(c.IsPlaced);
    // A second A joins the first and pushes B right; its undo lets B glide back.
    Send(1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1, 2, 0, 0, 0, 0}));
    _back->Back();
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
    _back->Back();
    _back->Back();
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>(7, 0)));
    EXPECT_FALSE(a.IsLocked);
    EXPECT_FALSE(_back->Judge());
    _back->Back();  // nothing left: logged and harmless
    EXPECT_TRUE(_back->Infos().empty());
}

TEST_F(BoardEffectsTest, UndoWaitsForAFlightAndForgetsAFusedTriple) {
    bool locked = false;
    DispatcherMgr::On("GameScene_Back_Lock",
                      Callback<bool>(Unowned([&locked](bool value) { locked = value; })));
    Element& a = Piece(1);
    _tray->Place(a, false);
    EXPECT_FALSE(_back->Judge());
    Run(1.0);
    EXPECT_TRUE(_back->Judge());
    Tray({1, 1});
    EXPECT_EQ(Slots(), (std::vector<int>(7, 0)));
    EXPECT_FALSE(_back->Judge());
    EXPECT_TRUE(_back->Infos().empty());
}

TEST_F(BoardEffectsTest, TheHintCompletesTheNeediestKindThatHasRoom) {
    struct Case {
        std::vector<int> tray;
        int id;
        int count;
    };
    const std::vector<Case> cases{
        {{}, -1, 3},
        {{1, 1, 2}, 1, 1},
        {{1, 2}, 1, 2},                 // a tie goes to the kind met first
        {{1, 2, 3, 4, 5, 6}, 0, 0},     // one free slot: no kind has room for two
        {{1, 2, 3, 4, 5}, 1, 2},        // the room may lie beyond other kinds
        {{1, 1, 2, 3, 4, 5}, 1, 1},     // one free slot after the last piece is enough for A
        {{1, 2, 2, 3, 4, 5, 6}, 0, 0},  // a full tray has no room
    };
    for (const Case& test : cases) {
        _tray->Init();
        _back->Init();
        _elements->Data().Init();
        Tray(test.tray);
        const RandomHintControl::Rule rule = RandomHintControl::HintRule_();
        EXPECT_EQ(rule.count, test.count) << ::testing::PrintToString(test.tray);
        if (test.count > 0) {
            EXPECT_EQ(rule.id, test.id) << ::testing::PrintToString(test.tray);
        }
    }
}

TEST_F(BoardEffectsTest, TheHintSendsFreePiecesOfTheNeededKindOnly) {
    Tray({1, 1, 2});
    Piece(2);
    Piece(2);
    // The third A is not on the board: no hint, although B could be finished.
    EXPECT_TRUE(RandomHintControl::GetHintElements().empty());
    Element& held = Piece(1);
    held.ModifySelectionStatus(true);
    EXPECT_TRUE(RandomHintControl::GetHintElements().empty());
    Element& free = Piece(1);
    RandomHintControl hint;
    ASSERT_TRUE(hint.JudgeCanUse());
    hint.Use(false);
    Run(1.0);
    EXPECT_TRUE(free.IsFree);  // fused with the two in the tray
    EXPECT_EQ(Slots(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BoardEffectsTest, DestroyTakesWholeFreeOrdinaryTriplesAtMostOnePerKind) {
    for (int i = 0; i < 3; ++i) Piece(1);
    for (int i = 0; i < 6; ++i) Piece(2);
    Piece(3);
    Piece(3);
    for (int i = 0; i < 3; ++i) Piece(9, ElementType::Freeze);
    Send(2);
    const std::vector<Element*> picked = DestroyControl::JudgeCanUse(5);
    ASSERT_EQ(picked.size(), 6u);
    int ones = 0;
    for (const Element* element : picked) {
        EXPECT_FALSE(element->IsLocked);
        EXPECT_EQ(element->Type, ElementType::Ordinary);
        ones += element->Id() == 1 ? 1 : 0;
    }
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(DestroyControl::JudgeCanUse(1).size(), 3u);
    EXPECT_TRUE(DestroyControl::JudgeCanUse(0).empty());
    DestroyControl::UseDeleteDirectly(picked, nullptr);
    // Three, seven (one in the tray), two and three special pieces, less the two triples.
    EXPECT_EQ(_elements->Data().RemainingNumber, 3 + 7 + 2 + 3 - 6);
}

TEST_F(BoardEffectsTest, AResumeRefillsTheTrayWithTheSavedTrayPiecesAndFreesAStrayOne) {
    Piece(1);
    Element& saved = Piece(1);
    saved.ModifyPlaceStatus(true);
    Piece(2);
    Element& stray = Piece(3);
    stray.ModifyPlaceStatus(true);  // saved while it fused: no slot waits for it
    _tray->RecoverData({1, 2});
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(saved.IsLocked);
    EXPECT_FALSE(stray.IsPlaced);
    EXPECT_FALSE(stray.IsLocked);
    // Undo takes back the rightmost restored piece first.
    ASSERT_TRUE(_back->Judge());
    _back->Back();
    Run(1.0);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zindora::test
