/*
 * Runs the magnet and the magic wand on a board of pieces without models and checks what they
 * take, when the board count drops and when the caller is told. Both pick whole triples of
 * ordinary pieces in Execute and then follow the events of a clip, so the tests advance time with
 * Run and look at the state between events. The fixture writes the clips, builds the nodes and
 * links them, and Piece puts single pieces on the board. If nothing can be taken, the callback
 * comes inside Execute itself.
 */
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/booster.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/magic_wand_mgr.h"
#include "game/play/magnet_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

/// A board of pieces without models, the magnet and the wand with short clips of the test's own
/// that carry the events the boosters wait for.
class BoostersTest : public DataTest {
protected:
    // The clip files are written first, since AddClips refers to them by asset path.
    BoostersTest() {
        WriteAsset("Effect/TestMagnetClips.json", R"({"clips": {
  "Show": {"frames": 6, "tracks": [], "events": [{"frame": 6, "name": "ShowAnimEnd"}]},
  "Hide": {"frames": 6, "tracks": [], "events": [{"frame": 6, "name": "HideAnimEnd"}]}}})");
        // ClearUp at frame 4 removes the pieces and Close at frame 12 ends the run. Moving either
        // frame shifts the moments at which the wand test may look.
        WriteAsset("Effect/TestWandClips.json", R"({"clips": {
  "Show": {"frames": 12, "tracks": [], "events": [{"frame": 4, "name": "ClearUp"}, {"frame": 12, "name": "Close"}]}}})");
        cf_const::boosterUnlockLv = 1;
        // Maps a gear to a number of triples: gear 2 clears two, six pieces.
        cf_const::boosterGear = "1,1|2,2|3,3";
        Node& root = GetEngine().Tree().Root();
        _board = &root.AddChild("Board");
        _elements = &_board->AddComponent<ElementsMgr>();

        // Linked before they are created, as a template links them.
        Node& magnetNode = root.AddChild("Magnet");
        magnetNode.SetActive(false);
        auto& magnetClips = magnetNode.AddComponent<ClipPlayer>();
        magnetClips.AddClips("Effect/TestMagnetClips");
        _magnet = &magnetNode.AddComponent<MagnetMgr>();
        _magnet->anim = &magnetClips;
        _magnet->parentNode = &magnetNode.AddChild("Pull");
        _magnet->pointNode = &_magnet->parentNode->AddChild("Point");
        // Activation comes last, so the components find their clips and nodes already linked when
        // they start.
        magnetNode.SetActive(true);

        Node& wandNode = root.AddChild("MagicWand");
        wandNode.SetActive(false);
        auto& wandClips = wandNode.AddComponent<ClipPlayer>();
        wandClips.AddClips("Effect/TestWandClips");
        _wandAnim = &wandNode.AddComponent<MagicWandAnim>();
        _wandAnim->anim = &wandClips;
        wandNode.SetActive(true);
        _wand = &root.AddChild("Wand").AddComponent<MagicWandMgr>();
        _wand->anim = _wandAnim;
    }

    // The dispatcher is static, so its handlers would outlive this fixture. The destructor body
    // runs before the pieces and the base are destroyed.
    ~BoostersTest() override { DispatcherMgr::Clear(); }

    // The id is the kind, so calling this three times with one id makes a triple. The element is
    // initialised before the board data gets to see it, and the span over a single local pointer
    // need only last for that call.
    void Piece(int id, ElementType type = ElementType::Ordinary) {
        Node& node = _board->AddChild("Piece");
        auto& element = *_pieces.emplace_back(Element::Make(type));
        cfgModel config;
        config.id = id;
        config.type = static_cast<int>(type);
        element.Init(*_board, node, config);
        Element* added = &element;
        _elements->Data().AddDisplayedElements(std::span<Element* const>(&added, 1), true);
    }

    /// Seven kinds of three, more than the magnet ever takes.
    void FullBoard() {
        // Resets the count, so every call leaves 7 x 3 = 21 pieces whatever was on the board
        // before.
        _elements->Data().Init();
        for (int id = 1; id <= 7; ++id) {
            for (int i = 0; i < 3; ++i) Piece(id);
        }
    }

    [[nodiscard]] int Remaining() const { return _elements->Data().RemainingNumber; }

    Node* _board = nullptr;
    ElementsMgr* _elements = nullptr;
    MagnetMgr* _magnet = nullptr;
    MagicWandAnim* _wandAnim = nullptr;
    MagicWandMgr* _wand = nullptr;

private:
    // Owns the elements, while the board data is handed raw pointers. Growing the vector moves the
    // unique_ptrs but not the elements they point to.
    std::vector<std::unique_ptr<Element>> _pieces;
};

// The number of triples varies from run to run, hence the many rounds. If 3, 4 and 5 were equally
// likely, 40 rounds would miss one of them about three times in ten million.
TEST_F(BoostersTest, TheMagnetPullsThreeToFiveTriplesAndCallsBackOnceItHasGone) {
    std::set<int> taken;
    for (int round = 0; round < 40; ++round) {
        FullBoard();
        _magnet->Init();
        int called = 0;
        _magnet->Execute(Callback<>(Unowned([&called] { ++called; })));
        // Read at once, because the list is empty again when the magnet has gone.
        const auto pulled = static_cast<int>(_magnet->Elements().size());
        ASSERT_EQ(pulled % 3, 0);
        taken.insert(pulled / 3);
        Run(0.3);  // landed: the pieces are held and on their way
        EXPECT_EQ(called, 0);
        for (const Element* element : _magnet->Elements()) {
            EXPECT_TRUE(element->IsLocked);
            EXPECT_EQ(element->Self->Parent(), _magnet->parentNode.Get());
        }
        // Held pieces still count. They leave the total only when the magnet goes: four triples
        // would take it from 21 to 9.
        EXPECT_EQ(Remaining(), 21);
        Run(2.0);
        ASSERT_EQ(called, 1);
        EXPECT_EQ(Remaining(), 21 - pulled);
        EXPECT_TRUE(_magnet->Elements().empty());
        EXPECT_FALSE(_magnet->IsRunning());
    }
    EXPECT_EQ(taken, (std::set<int>{3, 4, 5}));
}

// The board count drops at the flash and the callback waits for the close. Gear 2 takes six
// pieces, so 21 becomes 15.
TEST_F(BoostersTest, TheWandClearsTheGearsTriplesAtItsFlashAndCallsBackAtItsClose) {
    FullBoard();
    DB::Booster->CurGear = 2;
    int called = 0;
    _wand->Execute(Callback<>(Unowned([&called] { ++called; })));
    EXPECT_EQ(_wand->Elements().size(), 6u);
    EXPECT_TRUE(_wandAnim->IsPlaying());
    Run(0.1);
    EXPECT_EQ(Remaining(), 21);
    Run(0.1);  // past the flash
    EXPECT_EQ(Remaining(), 15);
    EXPECT_EQ(called, 0);
    Run(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(_wandAnim->IsPlaying());
    // Extra time after the close, to catch a second callback or a second removal.
    Run(1.0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Remaining(), 15);
}

TEST_F(BoostersTest, NothingToPullOrClearCallsBackAtOnce) {
    // A pair and special pieces only: no whole ordinary triple.
    Piece(1);
    Piece(1);
    for (int i = 0; i < 3; ++i) Piece(9, ElementType::Freeze);
    // The highest gear, so it is the board that leaves the wand without work here and not the
    // gear.
    DB::Booster->CurGear = 3;
    int magnet = 0;
    _magnet->Execute(Callback<>(Unowned([&magnet] { ++magnet; })));
    // Checked without a Run in between, so the callback must have come during Execute.
    EXPECT_EQ(magnet, 1);
    EXPECT_FALSE(_magnet->anim->IsPlaying());
    int wand = 0;
    _wand->Execute(Callback<>(Unowned([&wand] { ++wand; })));
    EXPECT_EQ(wand, 1);
    EXPECT_FALSE(_wandAnim->IsPlaying());
    // Without a charged gear the wand has nothing to clear on a full board either.
    FullBoard();
    DB::Booster->CurGear = 0;
    _wand->Execute(Callback<>(Unowned([&wand] { ++wand; })));
    EXPECT_EQ(wand, 2);
    // Lets time pass to show that no late callback follows the immediate ones and that the full
    // board is untouched.
    Run(2.0);
    EXPECT_EQ(magnet, 1);
    EXPECT_EQ(wand, 2);
    EXPECT_EQ(Remaining(), 21);
}

}  // namespace
}  // namespace zindora::test
