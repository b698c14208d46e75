/*
 * Checks the layout that shows newly unlocked toys in an inset: how many are shown, and that they
 * stay inside, apart and centred. The fixture writes a model table with kinds 1 to 9, and Layout
 * turns a list of ids into places with a position and a scale.
 */
#include "game/play/unlock_showcase.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/data_cfg.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class UnlockShowcaseTest : public DataTest {
protected:
    void SetUp() override {
        std::string models = "{";
        for (int id = 1; id <= 9; ++id) {
            models +=
                (id > 1 ? ", \"" : "\"") + std::to_string(id) + R"(": {"type": 1, "template": "apple"})";
        }
        WriteAsset("Json/cfgModel.json", models + "}");
        DataCfg::Init();
    }
};

TEST_F(UnlockShowcaseTest, AnyNumberOfToysFillsTheInsetEvenlyWithoutTouching) {
    using Control = UnlockNewItemsControl;
    struct Case {
        int kinds;
        int shown;
    };
    // Above six only even numbers are laid out, with eight as the most, so 7 shows 6 and 9 shows
    // 8.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{7, 6},
                         Case{8, 8}, Case{9, 8}}) {
        SCOPED_TRACE(c.kinds);
        std::vector<int> ids;
        for (int id = 1; id <= c.kinds; ++id) ids.push_back(id);
        const std::vector<Control::Place> layout = Control::Layout(ids);
        ASSERT_EQ(static_cast<int>(layout.size()), c.shown);
        // The corners start inverted, so the first toy sets both of them.
        Vec3 low{1e9f};
        Vec3 high{-1e9f};
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const Control::Place& place = layout[i];
            EXPECT_EQ(place.id, ids[i]);
            // Half the side of the square a toy takes up: its scale times the room of an unscaled
            // toy, halved.
            const float half = place.grow * Control::kToyRoom * 0.5f;
            EXPECT_LE(std::abs(place.position.x - Control::kAreaMiddle.x) + half,
                      Control::kAreaHalfWidth + 1e-4f);
            EXPECT_LE(std::abs(place.position.z - Control::kAreaMiddle.z) + half,
                      Control::kAreaHalfHeight + 1e-4f);
            for (std::size_t j = 0; j < i; ++j) {
                const Vec3 apart = place.position - layout[j].position;
                // Two equal squares do not overlap once their centres are a full side apart on at
                // least one axis, which is why the larger of the two distances counts.
                EXPECT_GE(std::max(std::abs(apart.x), std::abs(apart.z)), 2.0f * half - 1e-4f);
            }
            low = glm::min(low, place.position);
            high = glm::max(high, place.position);
        }
        // Balanced: the block of toys is centred on the inset, and fewer toys stand larger.
        const Vec3 middle = (low + high) * 0.5f;
        EXPECT_NEAR(middle.x, Control::kAreaMiddle.x, 1e-4f);
        EXPECT_NEAR(middle.z, Control::kAreaMiddle.z, 1e-4f);
        EXPECT_GE(layout.front().grow, c.shown <= 2 ? 1.3f : 0.75f);
    }
}

TEST_F(UnlockShowcaseTest, AKindWithoutAModelIsLeftOutAndTheRestCloseUp) {
    // Kind 99 has no row in the model table. The two others keep their order and share one row of
    // the inset, as they would without it.
    const auto layout = UnlockNewItemsControl::Layout({1, 99, 2});
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].id, 1);
    EXPECT_EQ(layout[1].id, 2);
    EXPECT_FLOAT_EQ(layout[0].position.z, layout[1].position.z);
}

}  // namespace
}  // namespace zindora::test
