#include "framework/outline/outline_3d.h"

#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

/// A piece whose "Model" child carries the outline, over two models that share one mesh: the
/// piece's own and a part below it.
class Outline3DTest : public World3DTest {
protected:
    Outline3DTest() {
        Node& piece = scene->AddChild("Piece");
        model = &piece.AddChild("Model");
        body = &model->AddComponent<MeshView>();
        body->SetMesh("Test/ball");
        part = &model->AddChild("Part").AddComponent<MeshView>();
        part->SetMesh("Test/ball");
        // As a template fills it: the fields first, then it takes part.
        model->SetActive(false);
        outline = &model->AddComponent<Outline3D>();
        outline->outlineWidth = 5.0f;
        model->SetActive(true);
    }

    [[nodiscard]] int Outlined() const { return int{body->HasOutline()} + int{part->HasOutline()}; }

    Node* model = nullptr;
    MeshView* body = nullptr;
    MeshView* part = nullptr;
    Outline3D* outline = nullptr;
};

TEST_F(Outline3DTest, SwitchingShowsAndHidesTheRimOnEveryModelBelow) {
    EXPECT_EQ(Outlined(), 2);
    // The template's settings hold from the first frame it shows.
    EXPECT_FLOAT_EQ(part->outlineWidth, 5.0f);
    outline->SetEnabled(false);
    EXPECT_EQ(Outlined(), 0);
    outline->SetEnabled(true);
    outline->SetEnabled(true);
    EXPECT_EQ(Outlined(), 2);
    world3d.Collect();
    ASSERT_EQ(world3d.Draw().ListAt(0).Meshes().size(), 2u);
    EXPECT_TRUE(world3d.Draw().ListAt(0).Meshes()[0].outline.has_value());
}

TEST_F(Outline3DTest, SettingsOfOneFrameReachTheModelsTogetherAFrameLater) {
    Advance();
    outline->SetOutlineWidth(8.0f);
    outline->SetOutlineColor(kWhite);
    outline->SetFillMode(DepthTest::LessEqual);
    EXPECT_FLOAT_EQ(body->outlineWidth, 5.0f);
    Advance();
    for (const MeshView* view : {body, part}) {
        EXPECT_FLOAT_EQ(view->outlineWidth, 8.0f);
        EXPECT_EQ(view->outlineColor, kWhite);
        EXPECT_EQ(view->fillMode, static_cast<int>(DepthTest::LessEqual));
    }
    outline->SetOutlineWidth(40.0f);
    EXPECT_FLOAT_EQ(outline->OutlineWidth(), 10.0f);
}

TEST_F(Outline3DTest, AChangeWhileHiddenWaitsForARequestWhileShown) {
    Advance();
    model->SetActive(false);
    outline->SetOutlineWidth(2.0f);
    Advance();
    Advance();
    model->SetActive(true);
    Advance();
    Advance();
    EXPECT_FLOAT_EQ(body->outlineWidth, 5.0f);
    outline->SetOutlineColor(kBlack);
    Advance();
    Advance();
    EXPECT_FLOAT_EQ(body->outlineWidth, 2.0f);
    EXPECT_EQ(body->outlineColor, kBlack);
}

}  // namespace
}  // namespace zindora::testing
