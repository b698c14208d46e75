/*
 * Checks that attributes written in XML node templates reach the 3D components made from them.
 * Each template is saved in the fixture's scratch asset folder, instantiated under its scene by
 * the same path, and then inspected through the components, with taps cast through the fixture's
 * camera to find where a hull really lies. The last test uses no template and looks at the error
 * for a model that does not exist.
 */
#include <fstream>
#include <string>

#include "engine/scene/template_library.h"
#include "engine/world3d/line3d.h"
#include "engine/world3d/particle_system.h"
#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

class TemplateFields : public World3DTest {
protected:
    // The path comes without its extension, just as Instantiate takes it; ".xml" is added here.
    void Write(const std::string& path, std::string_view text) const {
        std::filesystem::create_directories((_folder / "assets" / path).parent_path());
        std::ofstream(_folder / "assets" / (path + ".xml")) << text;
    }
};

// An element's template: a body on its root, its model on the child "Model" with the selection rim.
TEST_F(TemplateFields, AnElementTemplateMakesItsBodyFromTheModelBelowIt) {
    Write("Templates/Duck", R"(<Node name="Duck" layer="10" position="1 0.5 2">
  <Body mass="2" frozen="63" friction="0.5" useGravity="false"/>
  <Node name="Model" layer="10" position="0 0 0.5">
    <MeshView mesh="Test/ball" tint="#ffd21f" outline="true" outlineColor="#ffff00" outlineWidth="4" maskMode="2"/>
  </Node>
  <Node name="Sparkle">
    <ParticleSystem playOnAwake="false" looping="true" space="Interface" shape="Sphere" startLifetime="0.5 1"
                    bursts="0 5, 0.5 3" startColor="#ff0000" texture=""/>
  </Node>
  <Node name="Stroke"><Line3D points="0 0 0, 1 0 0" width="0.2" worldSpace="false"/></Node>
</Node>)");
    Node& duck = Instantiate("Templates/Duck", *scene);
    const Body& body = *duck.GetComponent<Body>();
    ASSERT_NE(body.Rigid(), nullptr);
    EXPECT_EQ(body.Rigid()->Layer(), 10);
    EXPECT_TRUE(body.Rigid()->FollowsItsNode()) << "every axis frozen";
    EXPECT_FALSE(body.Rigid()->UsesGravity());
    // The hull lies half a unit up the board from the node, where the model hangs.
    EXPECT_EQ(Tapped(Canvas::WorldToUi({1.0f, 0, 2.9f}), LayerBit(10)), "Duck");
    // The node is at z = 2 and its model 0.5 further, so the ball of radius 0.5 covers z from 2 to
    // 3. A hull centred on the node itself would reach down to 1.5 and catch this tap.
    EXPECT_EQ(Tapped(Canvas::WorldToUi({1.0f, 0, 1.6f}), LayerBit(10)), "");
    const MeshView& view = *duck.Find("Model")->GetComponent<MeshView>();
    EXPECT_TRUE(view.HasOutline());
    EXPECT_EQ(view.maskMode, 2);
    const ParticleSystem& sparkle = *duck.Find("Sparkle")->GetComponent<ParticleSystem>();
    EXPECT_EQ(sparkle.space, ParticleSpace::Interface);
    EXPECT_EQ(sparkle.bursts.size(), 2u);
    EXPECT_FLOAT_EQ(sparkle.Duration(true), 1.0f);
    EXPECT_EQ(duck.Find("Stroke")->GetComponent<Line3D>()->Count(), 2);
}

TEST_F(TemplateFields, ACameraTemplateNamesItsStageAndMask) {
    Write("Templates/ShowcaseCamera", R"(<Node name="ShowcaseCamera" position="0 10 0">
  <WorldCamera stage="OverDialogs" cullingMask="32" depth="3" size="2"/>
</Node>)");
    const WorldCamera& showcase =
        *Instantiate("Templates/ShowcaseCamera", *scene).GetComponent<WorldCamera>();
    EXPECT_EQ(showcase.Stage(), CameraStage::OverDialogs);
    // A mask of 32 is bit 5 alone. The size of 2 gives a view 4 high, so it counts as half the
    // height, and the camera's height of 10 comes from the node's y.
    EXPECT_EQ(showcase.CullingMask(), LayerBit(5));
    EXPECT_EQ(showcase.View().viewSize.y, 4.0f);
    EXPECT_EQ(showcase.View().height, 10.0f);
}

TEST_F(TemplateFields, AMissingModelIsNamedInTheError) {
    Node& node = scene->AddChild("Piece");
    try {
        node.AddComponent<MeshView>().SetMesh("Elements/nothing");
        // FAIL records the failure and returns without throwing, so the handler below sees only
        // the engine's error.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("Elements/nothing.mesh"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zindora::testing
