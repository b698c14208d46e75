/*
 * Plays pieces into a seven-slot tray and checks where they land, when three fuse, and when the
 * tray reports itself full. Each piece is registered with the board's ElementsMgr, offered to
 * PlatformMgr, placed, and given a second of simulated time to settle. The slots are then read
 * back as a list of kinds, while two counters record the bus events for a full tray and a cleared
 * board.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/bus/dispatcher_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// A tray of seven slots and a board of pieces without models: the tray's rules see only kinds.
class TrayTest : public EngineTest {
protected:
    void SetUp() override {
        Node& root = GetEngine().Tree().Root();
        Node& board = root.AddChild("Board");
        _elements = &board.AddComponent<ElementsMgr>();
        Node& trayNode = root.AddChild("Tray");
        for (int i = 0; i < 7; ++i) {
            Node& slot = trayNode.AddChild("Point" + std::to_string(i));
            auto& point = slot.AddComponent<PlacePoint>();
            point.pNode = &slot.AddChild("Rest");
            _points.push_back(&point);
        }
        _tray = &trayNode.AddComponent<PlatformMgr>();
        // Init comes after the points are filled in, so the tray starts with its seven slots
        // known.
        for (PlacePoint* point : _points) _tray->points.emplace_back(point);
        _tray->Init();
        DispatcherMgr::On("GameScene_Platform_Fall", Callback<>(Unowned([this] { ++falls; })));
        DispatcherMgr::On("GameScene_Elements_DestroyAll", Callback<>(Unowned([this] { ++cleared; })));
    }

    void TearDown() override { DispatcherMgr::Clear(); }

    /// A shown piece of kind `id` on the board.
    Element& Piece(int id) {
        Node& node = GetEngine().Tree().Root().Find("Board")->AddChild("Piece");
        // _pieces owns the elements through unique_ptr, so the references handed out stay valid
        // while the vector grows.
        auto& element = *_pieces.emplace_back(Element::Make(ElementType::Ordinary));
        cfgModel config;
        config.id = id;
        config.type = static_cast<int>(ElementType::Ordinary);
        element.Init(*node.Parent(), node, config);
        Element* added = &element;
        // Registering the piece on the board is what makes RemainingNumber count it.
        _elements->Data().AddDisplayedElements(std::span<Element* const>(&added, 1), true);
        return element;
    }

    void Send(int id) {
        Element& element = Piece(id);
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(_tray->JudgePlace(element));
        _tray->Place(element, false);
        Run(1.0);
    }

    /// The kinds in the slots, 0 for a free one.
    [[nodiscard]] std::vector<int> Slots() const {
        std::vector<int> kinds;
        for (const PlacePoint* point : _points)
            kinds.push_back(point->IsFree ? 0 : point->PlacedElement->Id());
        return kinds;
    }

    int falls = 0;
    int cleared = 0;
    PlatformMgr* _tray = nullptr;
    ElementsMgr* _elements = nullptr;

private:
    std::vector<PlacePoint*> _points;
    std::vector<std::unique_ptr<Element>> _pieces;
};

TEST_F(TrayTest, APieceJoinsItsKindAndThreeSideBySideFuseAndTheGapsClose) {
    Send(1);
    Send(2);
    // The second 1 goes in beside the first and pushes the 2 one slot to the right.
    Send(1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1, 2, 0, 0, 0, 0}));
    Send(2);
    Send(3);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1, 2, 2, 3, 0, 0}));
    Send(2);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1, 3, 0, 0, 0, 0}));
    // Six pieces were sent and one triple is gone, so three remain.
    EXPECT_EQ(_elements->Data().RemainingNumber, 6 - 3);
    Send(1);
    EXPECT_EQ(Slots(), (std::vector<int>{3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cleared, 0);
    Send(3);
    Send(3);
    EXPECT_EQ(Slots(), (std::vector<int>(7, 0)));
    // The last triple empties both tray and board, which is reported once.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(falls, 0);
}

TEST_F(TrayTest, AFullTrayWithNothingToFuseIsReportedAndTakesNoMore) {
    for (int id = 1; id <= 6; ++id) Send(id);
    EXPECT_EQ(falls, 0);
    // The seventh piece fills the tray with just two of kind 1, so nothing fuses and the fall is
    // reported.
    Send(1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(falls, 1);
    EXPECT_FALSE(_tray->JudgePlace(Piece(7)));
    // A kind already in the tray is refused as well, since the full tray has no free slot for it.
    EXPECT_FALSE(_tray->JudgePlace(Piece(2)));
}

}  // namespace
}  // namespace zindora::test
