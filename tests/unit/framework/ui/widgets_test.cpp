/*
 * Tests a mix of UI widgets: centred and windowed grids, selection pictures, vertex gradients,
 * notch fitting, deferred refreshes, page turning and screen scaling. Widgets that work over
 * several frames are advanced with Step, which moves both the UI and the fixture's routines; the
 * others need Frame or a plain call. Expected positions follow from the sizes set up in each test,
 * so a changed cell or view size means working them out again.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/area_fit_mono.h"
#include "framework/ui/grid_layout_center.h"
#include "framework/ui/scroll_base.h"
#include "framework/ui/scroll_move_to_page.h"
#include "framework/ui/select_base.h"
#include "framework/ui/ui_gradient_color.h"
#include "framework/ui/ui_grid_view.h"
#include "framework/ui/widget_base.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora::test {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

// Goes through the type's own parser, so private settings can be set in the text form a template
// uses. An unknown field name is not caught here.
void SetField(Component& component, std::string_view field, std::string_view text) {
    component.Type()->FindField(field)->parse(component, text);
}

/// Hands a grid a count of plain cards and notes which indexes it was asked to fill.
class CardShelf : public Component, public UIGridViewController {
public:
    [[nodiscard]] TemplateRef GetItemTemplate() const override { return {"Templates/Widgets/Card"}; }
    std::optional<Routine> OnItemShown(Node& /*item*/, int index) override {
        // Noting the index shows how many fill requests were made as well as how many cards exist.
        filled.push_back(index);
        // No routine is handed back, so a card counts as filled at once.
        return std::nullopt;
    }
    [[nodiscard]] int GetItemCount() const override { return count; }

    // Tests lower this before handing the shelf to a grid, so that the grid starts with the final
    // count.
    int count = 100;
    std::vector<int> filled;
};

class WidgetsTest : public UiTest {
protected:
    void Step() {
        Frame();
        // Frame alone does not advance these routines, and cards or refreshes that depend on them
        // would not appear.
        _routines.OnFrame();
    }

    /// A view scrolling down over rows of four 100-unit cards, five rows high.
    UIGridView& AddGrid(Vec2 itemSize = {100, 100}) {
        Node& view = AddRect(*_main, "Grid", {kMiddle, kMiddle, kMiddle, {}, {400, 500}});
        // Inactive until content and item size are set, so the grid does not start with default
        // sizes.
        view.SetActive(false);
        // The content hangs from the view's top left corner with no height of its own; the grid
        // sets the height from the number of rows.
        Node& content = AddRect(view, "Content", {{0, 1}, {0, 1}, {0, 1}, {}, {400, 0}});
        auto& scroll = view.AddComponent<ScrollView>();
        scroll.SetContent(*content.GetComponent<UiRect>());
        auto& grid = view.AddComponent<UIGridView>();
        SetField(grid, "_itemSize", std::to_string(itemSize.x) + " " + std::to_string(itemSize.y));
        view.SetActive(true);
        return grid;
    }

    Routines _routines;
};

TEST_F(WidgetsTest, ItemsAddedInOneFrameAreLaidOutOnceAFrameLater) {
    Node& grid = AddRect(*_main, "Rewards", {kMiddle, kMiddle, kMiddle, {}, {320, 0}});
    auto& layout = grid.AddComponent<GridLayoutCenter>();
    SetField(layout, "spacing", "10 10");
    int laidOut = 0;
    layout.SetCompleteCallBack({&layout, [&laidOut] { ++laidOut; }});
    Frame();
    for (int i = 0; i < 5; ++i) {
        Node& cell = AddRect(*_main, "Cell", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
        layout.AddItem(cell);
    }
    // Adding marks the layout as due but places nothing yet, so five additions cost one pass in
    // the next frame.
    EXPECT_TRUE(layout.IsPending());
    Frame();
    EXPECT_EQ(laidOut, 1);
    // Three cells and two gaps fill the width: 3 * 100 + 2 * 10 = 320, so the first row starts at
    // -160. The second row has two cells, 210 wide, and is centred on its own from -105. Two rows
    // and one gap make the height 220.
    EXPECT_FLOAT_EQ(layout.Items()[0]->GetComponent<UiRect>()->AnchoredPosition().x, -160);
    EXPECT_FLOAT_EQ(layout.Items()[3]->GetComponent<UiRect>()->AnchoredPosition().x, -105);
    EXPECT_FLOAT_EQ(grid.GetComponent<UiRect>()->Size().y, 220);
}

TEST_F(WidgetsTest, SelectingTwiceStillReturnsToThePictureFromBefore) {
    Node& panel = AddImage(*_main, "Panel");
    panel.GetComponent<Image>()->SetSprite("Sprites/rounded");
    auto& select = panel.AddComponent<SelectReplaceImage>();
    SetField(select, "selectedSprite", "Sprites/button");
    select.Select(true);
    // The second call must not take the selected sprite for the original one, or deselecting would
    // bring back the wrong picture.
    select.Select(true);
    EXPECT_EQ(panel.GetComponent<Image>()->SpritePath(), "Sprites/button");
    select.Select(false);
    EXPECT_EQ(panel.GetComponent<Image>()->SpritePath(), "Sprites/rounded");
}

TEST_F(WidgetsTest, TheGridMakesOnlyTheWindowAroundTheViewportsCentre) {
    UIGridView& grid = AddGrid();
    auto& shelf = grid.GetNode().AddComponent<CardShelf>();
    grid.SetController(shelf);
    // Cards are made over several frames, so the loop leaves ample time for the window to fill.
    for (int i = 0; i < 30; ++i) Step();
    // Five rows fit, so three rows on each side of the centre row 2: rows 0 to 5.
    EXPECT_EQ(grid.Window(), (RowRange{0, 23}));
    EXPECT_EQ(grid.MadeCount(), 24);
    EXPECT_EQ(shelf.filled.size(), 24U);
    // 100 cards in rows of four make 25 rows of 100, although 24 cards exist.
    EXPECT_EQ(grid.ContentSize(), (Vec2{400, 2500}));
    ASSERT_NE(grid.ShownItem(5), nullptr);
    // Index 5 is the second card of the second row: one column to the right and one row down, with
    // y pointing up.
    EXPECT_EQ(grid.ShownItem(5)->GetComponent<UiRect>()->AnchoredPosition(), (Vec2{100, -100}));

    grid.ReloadContent(false);
    for (int i = 0; i < 30; ++i) Step();
    // Reloading leaves the same window of cards, without doubles.
    EXPECT_EQ(grid.MadeCount(), 24);

    // Handing over the same controller again keeps the cards; a different one drops them all until
    // the content is reloaded.
    grid.SetController(shelf);
    EXPECT_EQ(grid.MadeCount(), 24);
    auto& other = grid.GetNode().AddComponent<CardShelf>();
    other.count = 3;
    grid.SetController(other);
    EXPECT_EQ(grid.MadeCount(), 0);
    grid.ReloadContent(true);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(grid.MadeCount(), 3);
}

TEST_F(WidgetsTest, AGridOfItemsWithoutExtentOrWiderThanTheViewStandsOnOneColumn) {
    // The view is 400 wide: a 500-wide item does not fit once, a 0-wide one would fit without end.
    for (const Vec2 itemSize : {Vec2{0, 0}, Vec2{500, 100}}) {
        SCOPED_TRACE(itemSize.x);
        UIGridView& grid = AddGrid(itemSize);
        auto& shelf = grid.GetNode().AddComponent<CardShelf>();
        shelf.count = 4;
        grid.SetController(shelf);
        for (int i = 0; i < 8; ++i) Step();
        EXPECT_EQ(grid.Layout().constraintCount, 1);
        EXPECT_EQ(grid.Window().first, 0);
        // Destroy takes effect later, so one more step clears this grid away before the next is
        // built.
        grid.GetNode().Destroy();
        Step();
    }
}

TEST(UIGradientColorTest, ColoursRunFromTheLowestVertexToTheHighest) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0.5f};
    const std::vector<Color> gradient{red, blue};
    struct Case {
        const char* name;
        std::vector<float> ys;
        float offset;
        std::vector<Color> colours;
    };
    // The height between lowest and highest vertex is scaled to 0 to 1 and the offset subtracted.
    // With 0.5, the positions 0, 0.5 and 1 become -0.5, 0 and 0.5, and the negative one stays at
    // the first colour. With no height at all there is nothing to divide by, so all vertices take
    // the first colour.
    const Case cases[] = {
        {"bottom to top", {-50, 0, 50}, 0.0f, {red, Mix(red, blue, 0.5f), blue}},
        {"shifted up", {-50, 0, 50}, 0.5f, {red, red, Mix(red, blue, 0.5f)}},
        {"all at one height", {20, 20}, 0.0f, {red, red}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UiMeshVertex> vertices;
        for (const float y : c.ys) vertices.push_back({{0, y}, {}, kWhite});
        UIGradientColor::Apply(vertices, GradientType::Vertical, c.offset, gradient);
        for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_EQ(vertices[i].color, c.colours[i]);
    }
}

TEST_F(WidgetsTest, ANotchLowersAPanelsTopEdgeAndKeepsItsBottom) {
    // The inset is static and shared by all panels. It is read when the bar becomes active, so it
    // can be set back right afterwards and does not leak into other tests.
    AreaFitMono::topInset = 44.0f;
    Node& bar = AddRect(*_main, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}});
    bar.SetActive(false);
    bar.AddComponent<AreaFitMono>();
    bar.SetActive(true);
    AreaFitMono::topInset = 0.0f;
    Frame();
    auto& rect = *bar.GetComponent<UiRect>();
    // The bar hangs 200 units down from the top. Moving its top edge down by 44 leaves 200 - 44 =
    // 156, and the bottom edge stays at -200.
    EXPECT_FLOAT_EQ(rect.Size().y, 156);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -44);
}

/// Counts its resets.
class CountedList : public ScrollBase {
public:
    int resets = 0;

protected:
    void Reset() override { ++resets; }
};

TEST_F(WidgetsTest, ARefreshAskedForBeforeTheListStartsRunsOnceItHas) {
    Node& node = AddRect(*_main, "Badges");
    auto& list = node.AddComponent<CountedList>();
    list.ExecuteRefresh();
    list.ExecuteRefresh();
    // Neither request may reach Reset before the list has started; both are then answered by a
    // single one.
    EXPECT_EQ(list.resets, 0);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(list.resets, 1);
}

TEST_F(WidgetsTest, SwipesTurnOnePageAtATimeAndStopAtTheLast) {
    Node& pages = Instantiate("Templates/Widgets/Pages", *_main);
    auto& turner = *pages.GetComponent<ScrollMoveToPage>();
    const Label& number = *pages.Find("Number")->GetComponent<Label>();
    const UiRect& strip = *pages.Find("Strip")->GetComponent<UiRect>();
    Frame();
    // The selection starts at -1, before the first page, so a step back has to leave it there.
    turner.ChangePage(-1);
    EXPECT_EQ(turner.SelectedIndex(), -1) << "before the first page nothing lies back";
    // A drag to the left turns to the next page, the first one.
    Press({100, 0});
    MoveTo({0, 0});
    MoveTo({-100, 0});
    Release({-100, 0});
    EXPECT_EQ(turner.SelectedIndex(), 0);
    EXPECT_EQ(number.Text(), "1/3");
    // The strip glides to its page, so its position is compared after enough frames for it to come
    // to rest.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, 600);
    turner.ChangePage(1);
    turner.ChangePage(1);
    // Two steps reach the last of three pages and the third has no effect. Pages lie 600 apart, so
    // the strip rests at 600, 0 and -600.
    turner.ChangePage(1);
    EXPECT_EQ(number.Text(), "3/3");
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, -600);
}

TEST(WidgetBaseTest, FollowsTheScreensFactorsOnTheAxesItsRuleNames) {
    // The factors stand in the order x, y, smaller, larger, so the mode picks one by place.
    const UiScaleFactors tall{0.8f, 1.25f, 0.8f, 1.25f};
    struct Case {
        EnumMode mode;
        EnumRule rule;
        Vec2 factors;
    };
    // The mode chooses the factor and the rule the axes it applies to; an axis left out stays at
    // 1. With notUniform the single-axis mode ScaleY changes y alone, while ScaleMax changes both
    // axes.
    const Case cases[] = {
        {EnumMode::None, EnumRule::Uniform, {1, 1}},
        {EnumMode::ScaleX, EnumRule::Uniform, {0.8f, 0.8f}},
        {EnumMode::ScaleY, EnumRule::notUniform, {1, 1.25f}},
        {EnumMode::ScaleMin, EnumRule::notUniformY, {1, 0.8f}},
        {EnumMode::ScaleMax, EnumRule::notUniformX, {1.25f, 1}},
        {EnumMode::ScaleMax, EnumRule::notUniform, {1.25f, 1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::string(EnumName(c.rule)));
        EXPECT_EQ(WidgetBase::Factors(c.mode, c.rule, tall), c.factors);
    }
}

}  // namespace
}  // namespace zindora::test
