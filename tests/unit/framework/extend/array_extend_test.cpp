/*
 * Checks weighted picks, random draws, shuffling, list removal and enum listing. Rules that depend
 * on a given number are checked from a table, while random ones are checked by properties that
 * hold for every draw, such as range, size and order. Bad indices and empty lists are expected to
 * throw, except where a fallback value is passed.
 */
#include "framework/extend/array_extend.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/extend/enum_extend.h"
#include "framework/extend/mmath.h"

namespace zindora {
namespace {

class ChanceTest : public testing::Test {
protected:
    // The draws below take no generator as an argument; this one, built from a fixed number, lives
    // as long as each test.
    Random random{7};
};

TEST(ArrayExtend, WeightedPickTakesTheFirstRunningSumAtLeastR) {
    struct Case {
        std::vector<int> weights;
        int r;
        int index;
    };
    // For {3, 0, 2} the running sums are 3, 3, 5, so r = 4 gives index 2. An empty list also gives
    // 0, so the result alone does not prove that an entry exists.
    const std::vector<Case> cases = {
        {{0, 5}, 0, 0},  // at least, not above: the first entry wins at 0 whatever its weight
        {{0, 5}, 1, 1},    {{0, 5}, 4, 1}, {{3, 2}, 3, 0}, {{3, 2}, 4, 1},
        {{3, 0, 2}, 4, 2}, {{}, 0, 0},     {{0, 0}, 0, 0},
    };
    for (const auto& [weights, r, index] : cases) {
        EXPECT_EQ(ArrayExtend::WeightAt(weights, r), index) << "r " << r;
    }
}

TEST_F(ChanceTest, DrawsFromTheGameStream) {
    // The upper bound is left out, yet an empty range returns its lower bound instead of throwing.
    // Only a negative or reversed range throws.
    EXPECT_EQ(MMath::Random(0), 0);
    EXPECT_EQ(MMath::Random(5, 5), 5);
    EXPECT_THROW((void)MMath::Random(-1), Error);
    EXPECT_THROW((void)MMath::Random(3, 2), Error);
    for (int draw = 0; draw < 200; ++draw) {
        const int value = MMath::Random(2, 5);
        EXPECT_TRUE(value >= 2 && value < 5);
        // The sums are 0, 0, 4: an r of 0 stops at index 0 and a larger one at index 2, so index 1
        // can never be reached.
        EXPECT_NE(ArrayExtend::Weight(std::vector<int>{0, 0, 4}),
                  1);  // never the entry of weight 0 past the first
    }
    std::vector<int> deck(20);
    std::iota(deck.begin(), deck.end(), 0);
    auto shuffled = deck;
    ArrayExtend::Shuffle<int>(shuffled);
    // An unchanged order is possible in principle, but only once in 20! shuffles. Sorting back
    // then shows that no value was lost or doubled.
    EXPECT_NE(shuffled, deck);
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, deck);
}

TEST_F(ChanceTest, ListsPopByPlaceOrByChance) {
    std::vector<int> list{1, 2, 3};
    // -1 stands for the last entry and is the only negative place taken; -2 throws even with two
    // entries left.
    EXPECT_EQ(ListExtend::Pop(list, -1), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_THROW((void)ListExtend::Pop(list, -2), Error);
    EXPECT_THROW((void)ListExtend::Pop(list, 2), Error);

    std::vector<int> many{1, 2, 3, 4, 5, 6};
    const int taken = ListExtend::PopR(many);
    EXPECT_EQ(many.size(), 5u);
    // PopR keeps the order of the rest. After PopRFast only the size is checked, so callers should
    // not count on order there.
    EXPECT_TRUE(std::ranges::is_sorted(many));
    EXPECT_EQ(std::ranges::count(many, taken), 0);
    (void)ListExtend::PopRFast(many);
    EXPECT_EQ(many.size(), 4u);

    std::vector<int> empty;
    EXPECT_THROW((void)ListExtend::PopR(empty), Error);
    EXPECT_THROW((void)ListExtend::Last(empty), Error);
    EXPECT_THROW((void)ArrayExtend::Random<int>(empty), Error);
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(ArrayExtend::Get<int>(three, 3, -7), -7);
    // Unlike in Pop, -1 is out of range here and gives the fallback.
    EXPECT_EQ(ArrayExtend::Get<int>(three, -1, -7), -7);
    EXPECT_EQ(ArrayExtend::Get<int>(three, 2, -7), 3);

    std::vector<int> kept{1, 2, 3, 2};
    // Every 2 goes, not just the first, and the absent 9 is ignored.
    ListExtend::Remove(kept, {2, 9});
    EXPECT_EQ(kept, (std::vector<int>{1, 3}));
}

// The negative value is there for the order: compared as unsigned, -1 is the largest and is listed
// after 5.
ZINDORA_ENUM(Signed, Low = -1, Zero = 0, High = 5);

TEST(EnumExtend, ListsValuesInUnsignedOrder) {
    EXPECT_EQ(EnumExtend::Length<Signed>(), 3);
    EXPECT_EQ(EnumExtend::Values<Signed>(), (std::vector<int>{0, 5, -1}));
    EXPECT_EQ(EnumExtend::Type<Signed>("High"), Signed::High);
    EXPECT_THROW((void)EnumExtend::Type<Signed>("high"), Error);
}

}  // namespace
}  // namespace zindora
