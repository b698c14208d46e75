/*
 * Checks the memory overlay: how byte counts become text, whether its template is sound, and how
 * often it refreshes in a running engine. The last test drives frames of a tenth of a second by
 * hand and watches the label.
 */
#include "framework/profiling/memory_profile.h"

#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "unit/framework/engine_fixture.h"

namespace zindora {
namespace {

TEST(MemoryProfile, CountsWholeMegabytesRoundedDown) {
    struct Case {
        std::size_t allocated, reserved;
        const char* text;
    };
    constexpr std::size_t kMb = 1048576;
    // One byte below a megabyte still reads 0 MB, and 300.5 MB reads 300.
    for (const Case& c :
         {Case{0, 0, "Total: 0 MB\nReserved: 0 MB"}, Case{kMb - 1, kMb, "Total: 0 MB\nReserved: 1 MB"},
          Case{300 * kMb + kMb / 2, 5000 * kMb, "Total: 300 MB\nReserved: 5000 MB"}}) {
        EXPECT_EQ(MemoryProfile::Describe(c.allocated, c.reserved), c.text);
    }
}

TEST(MemoryProfile, ItsTemplateNamesItsText) {
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    world.Templates().Check("Templates/Debug/MemoryProfile");
}

class MemoryProfileTest : public test::EngineTest {};

TEST_F(MemoryProfileTest, RefreshesFiveTimesASecondAndOutlivesTheScene) {
    World& world = GetEngine().Tree();
    Node& overlay = world.Root().AddChild("MemoryProfile");
    Label& label = overlay.AddChild("Text").AddComponent<Label>();
    overlay.AddComponent<MemoryProfile>().text = Ref<Label>(&label);
    Frame();
    EXPECT_TRUE(label.Text().starts_with("Total: ")) << label.Text();
    // An emptied label shows which frame writes again: 0.1 s is too soon, 0.2 s is enough.
    label.SetText("");
    Frame();  // a tenth of a second: not yet
    EXPECT_EQ(label.Text(), "");
    Frame();
    EXPECT_NE(label.Text().find("\nReserved: "), std::string::npos);

    world.UnloadScene();
    Frame();
    // The overlay has moved below the persistent root, which is why unloading the scene leaves its
    // label alive.
    EXPECT_TRUE(world.PersistentRoot().IsAncestorOf(label.GetNode()));
}

}  // namespace
}  // namespace zindora
