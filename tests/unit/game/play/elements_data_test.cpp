/*
 * Checks the counts ElementsData keeps as pieces are shown, removed and handed out in waves. The
 * fixture makes and owns the pieces, and the tests pass raw pointers to them into its
 * ElementsData, then read the counters and the pieces' own flags.
 */
#include "game/play/elements_data.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/element.h"

namespace zindora::test {
namespace {

/// Pieces without 3D objects: the bookkeeping sees only their kinds and flags.
class ElementsDataTest : public testing::Test {
protected:
    // The pointers handed out stay valid through later calls: when _pieces grows it moves the
    // unique_ptrs, not the elements they own.
    std::vector<Element*> Pieces(int id, int count) {
        std::vector<Element*> made;
        for (int i = 0; i < count; ++i) {
            auto& element = *_pieces.emplace_back(Element::Make(ElementType::Ordinary));
            element.Config.id = id;
            made.push_back(&element);
        }
        return made;
    }

    ElementsData data;

private:
    std::vector<std::unique_ptr<Element>> _pieces;
};

TEST_F(ElementsDataTest, OnlyWholeTriplesNeedClearingAndRemovalsCountTowardsTheStage) {
    const auto a = Pieces(1, 4);
    const auto b = Pieces(2, 6);
    data.AddDisplayedElements(a, true);
    data.AddDisplayedElements(b, true);
    // Four pieces of id 1 hold one whole triple and six of id 2 hold two. The odd fourth piece
    // adds nothing here, though TotalNumber counts it.
    EXPECT_EQ(data.NeedClearNumber, 1 + 2);
    EXPECT_EQ(data.TotalNumber, 10);
    data.Remove(std::vector<Element*>(b.begin(), b.begin() + 3));
    EXPECT_EQ(data.NeedClearNumber, 1 + 1);
    EXPECT_EQ(data.RemainingNumber, 7);
    EXPECT_EQ(data.DisplayedCollectNumber, 3);
    EXPECT_TRUE(b[0]->IsFree);
    // A piece that is not live ends the walk and leaves the rest alone.
    data.Remove(std::vector<Element*>{b[0], b[3]});
    EXPECT_EQ(data.RemainingNumber, 7);
    EXPECT_FALSE(b[3]->IsFree);
}

TEST_F(ElementsDataTest, WavesComeInTheirOrderAndAPendingWaveIsNeverWhollyPlaced) {
    const auto first = Pieces(1, 3);
    const auto second = Pieces(2, 3);
    data.AddWaveElements(first);
    data.AddWaveElements(second);
    const auto shown = data.GetNewWaveElementsAndRemove();
    EXPECT_EQ(shown, first);
    data.AddDisplayedElements(shown, false);
    // The two waves hold six pieces together, and showing the first three with false leaves the
    // total at six, not nine.
    EXPECT_EQ(data.TotalNumber, 6);
    for (Element* element : first) element->ModifyLockStatus(true);
    // The three shown pieces are locked by now, so it is the second wave, still waiting, that
    // keeps this false.
    EXPECT_FALSE(data.JudgeWholePlaced());
    EXPECT_EQ(data.GetPlacedElementById(1), nullptr);
    data.Remove(first);
    EXPECT_EQ(data.GetNewWaveElementsAndRemove(), second);
    EXPECT_TRUE(data.GetNewWaveElementsAndRemove().empty());
}

}  // namespace
}  // namespace zindora::test
