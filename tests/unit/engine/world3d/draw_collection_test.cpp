/*
 * Checks what each world camera is given to draw. Collect goes through the scene and fills one
 * draw list per active camera with meshes, cubes and the batched geometry of sprites and lines;
 * AddTo then puts the cameras of one stage into a frame. The tests call Collect after their edits
 * and before they look, and they read the lists themselves rather than any picture.
 */
#include <memory>
#include <vector>

#include "engine/render/frame.h"
#include "engine/world3d/cube_view.h"
#include "engine/world3d/line3d.h"
#include "engine/world3d/sprite_view.h"
#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

class DrawCollectionTest : public World3DTest {
protected:
    // Mask, depth and stage are set before the node joins the scene, so the camera enters it
    // complete. Moving the unique_ptr hands over the node without relocating it, which keeps
    // `added` valid.
    WorldCamera& AddCamera(const char* name, LayerMask mask, int depth,
                           CameraStage stage = CameraStage::Board) {
        auto node = std::make_unique<Node>(name);
        node->SetLocalPosition({0.0f, 20.0f, 0.0f});
        auto& added = node->AddComponent<WorldCamera>();
        added.SetCullingMask(mask);
        added.depth = depth;
        added.stage = stage;
        scene->AddChild(std::move(node));
        return added;
    }

    // A drawn ball without a Body, since collection looks at views and not at physics.
    Node& Model(const char* name, int layer) {
        Node& node = scene->AddChild(name);
        node.SetLayer(layer);
        node.AddComponent<MeshView>().SetMesh("Test/ball");
        return node;
    }

    // Looks the camera up by address. The answer -1 means that it has no list at all, which is
    // different from 0, a list without meshes.
    [[nodiscard]] int MeshesSeenBy(const WorldCamera& which) const {
        const DrawCollection& draw = world3d.Draw();
        for (int i = 0; i < draw.CameraCount(); ++i) {
            if (&draw.CameraAt(i) == &which) return static_cast<int>(draw.ListAt(i).Meshes().size());
        }
        return -1;
    }
};

TEST_F(DrawCollectionTest, EachCameraDrawsTheLayersOfItsMask) {
    camera->SetCullingMask(LayerBit(0) | LayerBit(10) | LayerBit(12));
    WorldCamera& elements = AddCamera("ElementCamera", LayerBit(10) | LayerBit(14), 1);
    WorldCamera& dialog = AddCamera("DialogCamera", LayerBit(5), 0, CameraStage::OverDialogs);
    Model("Table", 0);
    Model("Piece", 10);
    Model("InTray", 12);
    Model("Guided", 14);
    Model("Showcase", 5);
    // Layer 10 is in two of the masks, so if inactive nodes were collected the first two counts
    // below would be 4 and 3.
    Model("Hidden", 10).SetActive(false);
    world3d.Collect();
    // The main camera sees Table, Piece and InTray, the element camera Piece and Guided, the
    // dialog camera Showcase. Piece is in two lists, as masks may overlap.
    EXPECT_EQ(MeshesSeenBy(*camera), 3);
    EXPECT_EQ(MeshesSeenBy(elements), 2);
    EXPECT_EQ(MeshesSeenBy(dialog), 1);

    // Board cameras go between the background and the HUD, in depth order; the other over dialogs.
    Frame frame;
    world3d.AddTo(frame, CameraStage::Board);
    ASSERT_EQ(frame.Layers().size(), 2u);
    EXPECT_EQ(frame.Layers()[0].camera.layerMask, camera->CullingMask());
    EXPECT_EQ(frame.Layers()[1].camera.layerMask, elements.CullingMask());
    // AddTo appends, so the same frame grows from two layers to three. The dialog camera comes
    // last although its depth of 0 is below the element camera's 1: the order of the calls
    // outranks depth.
    world3d.AddTo(frame, CameraStage::OverDialogs);
    ASSERT_EQ(frame.Layers().size(), 3u);
    EXPECT_EQ(frame.Layers()[2].camera.layerMask, dialog.CullingMask());
    EXPECT_EQ(world3d.Draw().MainCamera(), camera);

    // A camera on an inactive node loses its list, which leaves the main and the dialog camera.
    elements.GetNode().SetActive(false);
    world3d.Collect();
    EXPECT_EQ(world3d.Draw().CameraCount(), 2);
}

TEST_F(DrawCollectionTest, AViewCarriesItsNodesPoseTintAndOutline) {
    Node& piece = Model("Piece", 10);
    piece.SetLocalPosition({1.0f, 0.5f, 2.0f});
    piece.SetLocalScale(Vec3(1.1f));
    auto& view = *piece.GetComponent<MeshView>();
    view.SetTint({1.0f, 0.5f, 0.5f, 1.0f});
    view.SetOutline(true);
    view.SetOutlineColor({1.0f, 1.0f, 0.0f, 1.0f});
    view.SetOutlineWidth(25.0f);
    world3d.Collect();
    const auto meshes = world3d.Draw().ListAt(0).Meshes();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].matrix, piece.WorldMatrix());
    // The item holds its layer as a single bit, the form a camera's mask is made of, not as the
    // number 10.
    EXPECT_EQ(meshes[0].layer, LayerBit(10));
    EXPECT_EQ(meshes[0].tint, view.Tint());
    ASSERT_TRUE(meshes[0].outline.has_value());
    // The view was given 25, but the collected item carries 10, so the width is not passed on as
    // it was set.
    EXPECT_FLOAT_EQ(meshes[0].outline->width, 10.0f);
    EXPECT_EQ(meshes[0].mesh, 1u) << "uploaded once, as the first model";
    view.SetOutline(false);
    world3d.Collect();
    EXPECT_FALSE(world3d.Draw().ListAt(0).Meshes()[0].outline.has_value());
}

TEST_F(DrawCollectionTest, ManyViewsShareOneUploadedModel) {
    for (int i = 0; i < 5; ++i) Model("Piece", 10);
    world3d.Collect();
    std::vector<MeshId> ids;
    for (const MeshItem& item : world3d.Draw().ListAt(0).Meshes()) ids.push_back(item.mesh);
    // Compared with five copies of the first id, which checks at once that there are five items
    // and that they all name the same model.
    EXPECT_EQ(ids, std::vector<MeshId>(5, ids[0]));
    EXPECT_EQ(uploads, 2u) << "the ball and the box of the fixture";
}

TEST_F(DrawCollectionTest, AnUnchangedSceneIsCollectedIntoTheSameStorage) {
    for (int i = 0; i < 20; ++i) Model("Piece", 10);
    Node& line = scene->AddChild("Line");
    auto& stroke = line.AddComponent<Line3D>();
    for (const Vec3 at : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 1)}) stroke.Add(at);
    world3d.Collect();
    // Only the addresses matter here; they are compared later and never followed. If a later
    // Collect replaced the storage instead of filling it again, they would no longer match.
    const MeshItem* meshes = world3d.Draw().ListAt(0).Meshes().data();
    const WorldVertex* vertices = world3d.Draw().ListAt(0).Vertices().data();
    for (int frame = 0; frame < 3; ++frame) world3d.Collect();
    EXPECT_EQ(world3d.Draw().ListAt(0).Meshes().data(), meshes);
    EXPECT_EQ(world3d.Draw().ListAt(0).Vertices().data(), vertices);
    // Still 20 after four collections, not 80: each one has to start from an empty list while it
    // keeps the memory.
    EXPECT_EQ(world3d.Draw().ListAt(0).Meshes().size(), 20u);
}

TEST_F(DrawCollectionTest, CubesSpritesAndLinesJoinTheirCamerasLists) {
    camera->SetCullingMask(LayerBit(3));
    Node& cube = scene->AddChild("Cube");
    cube.SetLayer(3);
    cube.AddComponent<CubeView>();
    Node& glint = scene->AddChild("Glint");
    glint.SetLayer(3);
    glint.AddComponent<SpriteView>().size = {2.0f, 2.0f};
    // Left on the layer a new node has, outside the camera's mask of layer 3.
    Node& elsewhere = scene->AddChild("Elsewhere");
    elsewhere.AddComponent<SpriteView>();
    Node& line = scene->AddChild("Line");
    line.SetLayer(3);
    line.AddComponent<Line3D>().points = {{0, 0, 0}, {1, 0, 0}};
    world3d.Collect();
    const WorldDrawList& list = world3d.Draw().ListAt(0);
    EXPECT_EQ(list.Cubes().size(), 1u);
    ASSERT_EQ(list.Batches().size(), 1u) << "the sprite and the line, untextured, in one batch";
    // The sprite's quad takes six indices, and the single segment of the line takes at least six
    // more.
    EXPECT_GE(list.Indices().size(), 12u);
}

// Pictures that overlap cover one another as their nodes stand in the tree, whenever each was
// enabled: a panel that moves a picture to the front, or a grid laid out cell by cell, draws so.
TEST_F(DrawCollectionTest, SpritesDrawInTheOrderOfTheTreeNotOfTheirEnabling) {
    Node& panel = scene->AddChild("Panel");
    Node& under = panel.AddChild("Under");
    Node& red = under.AddChild("Red");
    red.AddComponent<SpriteView>().color = {1.0f, 0.0f, 0.0f, 1.0f};
    Node& green = panel.AddChild("Green");
    green.SetActive(false);
    green.AddComponent<SpriteView>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    Node& blue = panel.AddChild("Blue");
    blue.AddComponent<SpriteView>().color = {0.0f, 0.0f, 1.0f, 1.0f};
    // Added after the children's pictures, yet expected first: a parent draws before its children.
    panel.AddComponent<SpriteView>().color = {1.0f, 1.0f, 1.0f, 1.0f};
    green.SetActive(true);
    blue.SetSiblingIndex(0);

    // A sprite is four vertices of one colour, so the first of each four is enough. Dividing by
    // 255 in whole numbers turns a full channel into 1, and the digits spell the colour: red 100,
    // green 10, blue 1, white 111.
    const auto order = [&] {
        world3d.Collect();
        std::vector<int> colours;
        const auto vertices = world3d.Draw().ListAt(0).Vertices();
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const auto& rgba = vertices[i].color;
            colours.push_back(rgba[0] / 255 * 100 + rgba[1] / 255 * 10 + rgba[2] / 255);
        }
        return colours;
    };
    // The panel itself, then blue moved to the front, the red one under the next sibling, green.
    EXPECT_EQ(order(), (std::vector<int>{111, 1, 100, 10}));
    // Green now stands before blue, and red comes last because its parent, Under, has become the
    // third child.
    green.SetSiblingIndex(0);
    EXPECT_EQ(order(), (std::vector<int>{111, 10, 1, 100}));
}

TEST_F(DrawCollectionTest, LineEditsAsTheStrokeGrows) {
    auto& line = scene->AddChild("Line").AddComponent<Line3D>();
    // An empty line takes these calls without failing: Last gives zero, DelLast does nothing, and
    // Set without an index adds the point.
    EXPECT_EQ(line.Last(0), Vec3(0.0f));
    line.DelLast();
    line.Set({5, 0, 5});
    EXPECT_EQ(line.Count(), 1);
    line.Add({1, 0, 0});
    line.Add({2, 0, 0});
    // With points present the same Set replaces the last one, so x values of 5, 1, 2 become 5, 1,
    // 3. The indexed Set then zeroes the first point, and index 7 lies past the end and changes
    // nothing.
    line.Set({3, 0, 0});
    line.Set(0, {0, 0, 0});
    line.Set(7, {9, 9, 9});
    EXPECT_EQ(line.points, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(line.Last(0), Vec3(3, 0, 0));
    // Last counts back from the end: of three points, 0 is the newest, 2 the first, and 3 reaches
    // before the start and gives zero.
    EXPECT_EQ(line.Last(2), Vec3(0, 0, 0));
    EXPECT_EQ(line.Last(3), Vec3(0.0f));
    line.DelLast();
    EXPECT_EQ(line.Count(), 2);
    line.Clear();
    EXPECT_EQ(line.Count(), 0);
}

}  // namespace
}  // namespace zindora::testing
