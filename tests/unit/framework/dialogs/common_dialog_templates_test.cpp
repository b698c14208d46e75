/*
 * Runs the template check on nine common dialog templates from the built-in assets and expects
 * none of them to throw.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/scene/template_library.h"

namespace zindora {
namespace {

TEST(CommonDialogTemplates, BuildWithEveryNameTheyUse) {
    const Assets assets(app::BuiltInAssetFolders());
    for (const char* path : {"Templates/Button", "Templates/MsgBoxDialog", "Templates/RetryDialog",
                             "Templates/MsgTip", "Templates/BubbleTips", "Templates/BlackCutDialog",
                             "Templates/GameGuideDialog", "Templates/AdBreakBox", "Template/WaitingDialog"}) {
        SCOPED_TRACE(path);
        // A new library per path keeps one check from leaning on what an earlier one loaded.
        TemplateLibrary library;
        EXPECT_NO_THROW(library.Check(path));
    }
}

}  // namespace
}  // namespace zindora
