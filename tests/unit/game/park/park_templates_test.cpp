/*
 * Walks the template folders of the mini games and the bonus game and has the world's template
 * library check each XML file found, then five dialogs named by hand. The folder paths are
 * relative, so the test has to run from the directory that holds assets.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace zindora::test {
namespace {

TEST(ParkTemplates, EveryPieceOfTheMiniGamesAndTheBonusGameBuilds) {
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    int checked = 0;
    for (const char* folder : {"assets/Templates/Park", "assets/Templates/LuckyPrize"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".xml") continue;
            // A file assets/Templates/Park/A.xml becomes Templates/Park/A, the same form as the
            // dialog names below.
            std::string path =
                std::filesystem::relative(entry.path(), "assets").replace_extension().generic_string();
            SCOPED_TRACE(path);
            world.Templates().Check(path);
            ++checked;
        }
    }
    for (const char* dialog : {"Templates/GameParkEntranceDialog", "Templates/GameParkGuideDialog",
                               "Templates/GameParkVictoryDialog", "Templates/GameParkFailureDialog",
                               "Templates/LuckyPrizeDialog"}) {
        SCOPED_TRACE(dialog);
        world.Templates().Check(dialog);
    }
    // Catches a walk that finds next to nothing; the dialogs do not raise this count.
    EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace zindora::test
