/*
 * Checks the built-in effect and chest assets against what the code asks of them: templates build,
 * clip sets hold the expected clip and skin names, tracks point at parts that exist, and booster
 * clips raise the expected events. Clips and templates are joined by names and paths in the
 * assets, so a rename on one side shows up here and not when compiling.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/animation/clip.h"
#include "engine/core/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace zindora {
namespace {

// The resource paths the game instances, and the pieces the scenes put together from.
const char* const kTemplates[] = {
    "Effect/Element_Destroy_Use_Effect",
    "Effect/Element_Special_Effect",
    "Effect/3D_Unlock_new",
    "Effect/Star",
    "Effect/star_icon",
    "Effect/Prop",
    "Chests/Ordinary_Chest",
    "Chests/Ordinary_RoyalPassActivity",
    "Chests/Ordinary_ActivityTwo",
    "Chests/ActivityTwo",
    "Templates/Effects/FuseBurst",
    "Templates/Effects/RefreshSwirl",
    "Templates/Effects/Frost",
    "Templates/Effects/Magnet",
    "Templates/Effects/MagicWand",
    "Templates/Effects/Confetti",
    "Templates/Effects/CoinShower",
    "Templates/Effects/Rays",
    "Templates/Effects/Sparkle",
    "_SceneTemplates/EffectsScene",
};

TEST(EffectTemplates, EveryEffectAndChestBuilds) {
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    // The path is added to the message, so a failure names its template and the loop goes on to
    // the rest.
    for (const char* path : kTemplates) EXPECT_NO_THROW(world.Templates().Check(path)) << path;
}

TEST(EffectTemplates, ClipsCarryTheNamesCallersPlayAndDriveTheirOwnParts) {
    // A template, the clip set meant for it, and the clip and skin names that must be found in
    // that set. An empty skin list skips the skin check.
    struct Case {
        const char* thing;
        const char* clips;
        std::vector<std::string> names;
        std::vector<std::string> skins;
    };
    const std::vector<Case> cases{
        {"Chests/Ordinary_Chest",
         "Chests/ChestClips",
         {"idle", "close-idle", "open", "open-idle"},
         {"Red", "Green"}},
        {"Templates/Effects/Magnet", "Effect/MagnetClips", {"Show", "Hide"}, {}},
        {"Templates/Effects/MagicWand", "Effect/MagicWandClips", {"Show"}, {}},
        {"Templates/Effects/Rays", "Effect/RaysClips", {"spin"}, {}},
    };
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    // Under a hidden node nothing is created, so the copies need no engine round them.
    Node& shelf = world.Root().AddChild("Shelf");
    shelf.SetActive(false);
    for (const Case& each : cases) {
        const auto set = ClipSet::Load(each.clips);
        Node& thing = world.Templates().Instantiate(each.thing, shelf);
        for (const std::string& name : each.names)
            EXPECT_NE(set->FindClip(name), nullptr) << each.clips << name;
        for (const std::string& skin : each.skins)
            EXPECT_NE(set->FindSkin(skin), nullptr) << each.clips << skin;
        for (const Clip& clip : set->Clips()) {
            for (const Track& track : clip.tracks) {
                // An empty path means the thing itself; another path is looked up from the copy's
                // root. A renamed part would leave its track with nothing to drive.
                EXPECT_TRUE(track.path.empty() || thing.Find(track.path) != nullptr)
                    << each.clips << " " << clip.name << " " << track.path;
            }
        }
        // Removes this copy before the next is built, so the shelf holds one at a time.
        thing.DestroyNow();
    }
}

TEST(EffectTemplates, BoostersSignalTheMomentsTheirCallersWaitFor) {
    const Assets assets(app::BuiltInAssetFolders());
    // The events are listed in clip order; a missing, extra or reordered name fails the
    // comparison.
    struct Case {
        const char* clips;
        const char* clip;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"Effect/MagnetClips", "Show", {"ShowAnimEnd"}},
        {"Effect/MagnetClips", "Hide", {"HideAnimEnd"}},
        {"Effect/MagicWandClips", "Show", {"ClearUp", "Close"}},
    };
    for (const Case& each : cases) {
        const auto set = ClipSet::Load(each.clips);
        const Clip* clip = set->FindClip(each.clip);
        // Stops the test on a null clip, since the lines below read through it.
        ASSERT_NE(clip, nullptr) << each.clips;
        std::vector<std::string> names;
        for (const ClipEvent& event : clip->events) names.push_back(event.name);
        EXPECT_EQ(names, each.events) << each.clips << " " << each.clip;
        // The last one marks the end, so that nothing of the clip is cut off after it.
        EXPECT_DOUBLE_EQ(clip->events.back().time, clip->length) << each.clips << " " << each.clip;
    }
}

}  // namespace
}  // namespace zindora
