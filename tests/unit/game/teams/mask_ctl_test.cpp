/*
 * Builds the team overlay from a small template and steps engine time to check when it shows, when
 * its spinner appears and whether it catches touches. The test reaches the overlay through the
 * shared TeamMaskCtl::I, which the fixture must have set up first.
 */
#include "game/teams/mask_ctl.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using teams::TeamMaskCtl;

class MaskCtlTest : public EngineTest {
public:
    // The template has to be written before Instantiate asks for it by name. The frame that
    // follows lets the overlay finish its own start, including hiding itself.
    MaskCtlTest() {
        WriteAsset("Mask.xml", R"(<Node name="Mask"><UiRect/><Image/>
  <TeamMaskCtl bgImg="#" iconObj="#Spinner"/>
  <Node name="Spinner" active="false"><UiRect/></Node>
</Node>)");
        mask = &GetEngine().Tree().Templates().Instantiate("Mask", GetEngine().Tree().Root());
        Frame();
    }

    Node* mask = nullptr;
};

TEST_F(MaskCtlTest, TheSpinnerShowsOnlyWhenAWaitLastsAndTouchesAreHeldAtOnce) {
    ASSERT_TRUE(TeamMaskCtl::I);
    Node& spinner = *mask->Find("Spinner");
    EXPECT_FALSE(mask->IsActiveSelf()) << "the overlay hides itself when made";

    TeamMaskCtl::I->Show(1.0f, true);
    EXPECT_TRUE(mask->IsActiveSelf());
    EXPECT_TRUE(mask->GetComponent<Image>()->IsRaycastTarget());
    // Stops 0.1 seconds short of the wait. The run after Hide goes past the full second, so a
    // spinner timer that Hide left running would show up.
    Run(0.9);
    TeamMaskCtl::I->Hide(true);
    Run(1.0);
    EXPECT_FALSE(spinner.IsActiveSelf()) << "a quick reply never shows the spinner";
    EXPECT_FALSE(mask->IsActiveSelf());

    TeamMaskCtl::I->Show(1.0f, false);
    EXPECT_FALSE(mask->GetComponent<Image>()->IsRaycastTarget());
    Run(1.2);
    EXPECT_TRUE(spinner.IsActiveSelf());
    // The spinner is still visible from the wait before, so this call must also hide it at once,
    // not merely start no new timer.
    TeamMaskCtl::I->Show(-1.0f, true);
    EXPECT_FALSE(spinner.IsActiveSelf());
    Run(3.0);
    EXPECT_FALSE(spinner.IsActiveSelf()) << "a negative time never shows it";
}

}  // namespace
}  // namespace zindora::test
