/*
 * Checks what the level start dialog shows and which props it will take along, given the player's
 * level, booster gear and bag. The fixture supplies a language source, a template and a top root,
 * and Open sets the level before it shows the dialog. The tests set the player's data first, then
 * read the labels, the active flags and the dialog's answers.
 */
#include "game/play/level_start_dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

/// The dialog's parts in a template of the test's own, on a top root.
class LevelStartDialogTest : public DataTest {
public:
    LevelStartDialogTest() {
        // The language state is static, so what an earlier test loaded has to go before the
        // sources are replaced.
        LanguageManager::Destroy();
        LanguageManager::SetSources({
            .loadJson = [](std::string_view path) -> std::optional<std::string> {
                if (path == "Language/Jsons/LanguageConfig") return R"({"English": {"name": "English"}})";
                if (path == "Language/Jsons/English") return R"({"Language29": {"value": "Level{0}"}})";
                return std::nullopt;
            },
            .systemLanguage = [] { return std::string("English"); },
        });
        // The attributes bind the dialog's fields to nodes by path, so a node renamed below needs
        // its path changed here too.
        WriteAsset("Templates/LevelStartDialog.xml", R"(<Node name="LevelStartDialog">
  <LevelStartDialog boosterObj="#Booster" barTex="#Booster/Bar" selectBtn="#Pick" propNumObj="#Pick/Count"
                    propSelected="#Pick/On" propNumTex="#Pick/Count/Text" unlockLvTex="#Pick/Level"
                    propUnlockObj="#Pick/Open" propLockObj="#Pick/Lock"/>
  <Node name="Booster"><Node name="Bar"><Label/></Node></Node>
  <Node name="Pick"><MButton onClick="ClickSelect"/>
    <Node name="Count"><Node name="Text"><Label/></Node></Node>
    <Node name="On"/><Node name="Open"/><Node name="Lock"/>
    <Node name="Level"><Label/></Node>
  </Node>
</Node>)");
        // AddTopNode needs this root, so it must be set before Open is called.
        SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
        cf_const::magnetUnlockLv = 8;
        cf_const::boosterUnlockLv = 6;
        // The list has three entries and ends at 3, and the expected bar text of 2/3 depends on
        // that.
        cf_const::boosterGear = "1,1|2,2|3,3";
    }
    // Static state outlives the test. This destructor runs before the base class's, so SceneMgr
    // lets go of its root before the base fixture is taken down.
    ~LevelStartDialogTest() override {
        LanguageManager::Destroy();
        DispatcherMgr::Clear();
        SceneMgr::Reset();
    }

    LevelStartDialog& Open(int curlv) {
        DB::User->Curlv = curlv;
        auto& dialog = SceneMgr::AddTopNode<LevelStartDialog>(LevelStartDialog::kTemplate);
        dialog.Show();
        return dialog;
    }
    static std::string Text(const Ref<Label>& label) { return std::string(label->Text()); }
    static bool Shown(const Ref<Node>& node) { return node->IsActiveSelf(); }
};

TEST_F(LevelStartDialogTest, TheLockedMagnetNamesTheLevelThatOpensIt) {
    auto& dialog = Open(3);
    EXPECT_TRUE(Shown(dialog.propLockObj));
    EXPECT_FALSE(Shown(dialog.propUnlockObj));
    // The text Level{0} is filled with a line break followed by magnetUnlockLv, which is 8.
    EXPECT_EQ(Text(dialog.unlockLvTex), "Level\n8");
    // A click on the locked magnet must leave it unchosen.
    dialog.ClickSelect();
    EXPECT_FALSE(dialog.IsUseMagnet());
    EXPECT_FALSE(Shown(dialog.boosterObj)) << "the booster opens at level six";
}

TEST_F(LevelStartDialogTest, AGearOfZeroStartsWithoutTheWand) {
    // At 6 the booster is open, as boosterUnlockLv is 6 too, so the gear alone makes the
    // difference between the two openings.
    DB::Booster->CurGear = 0;
    EXPECT_FALSE(Open(6).IsUseBooster());
    DB::Booster->CurGear = 2;
    auto& charged = Open(6);
    EXPECT_TRUE(charged.IsUseBooster());
    EXPECT_EQ(Text(charged.barTex), "2/3");
}

TEST_F(LevelStartDialogTest, TheMagnetFollowsTheRememberedChoiceAndMagnetsBoughtMeanwhile) {
    DB::User->IsUseMagnet = false;
    auto& unchosen = Open(9);
    EXPECT_FALSE(unchosen.IsUseMagnet()) << "magnets in the bag, but the last level went without";
    unchosen.ClickSelect();
    EXPECT_TRUE(unchosen.IsUseMagnet());
    EXPECT_TRUE(Shown(unchosen.propSelected));

    // Taking away exactly the count held empties the bag, whatever number a new player starts
    // with.
    DB::Bag->Modify(PropID::Magnet, -DB::Bag->GetProp(PropID::Magnet), true, "Test");
    DB::User->IsUseMagnet = true;
    auto& empty = Open(9);
    // The remembered choice is yes, but with no magnet in the bag the dialog must not promise one.
    EXPECT_FALSE(empty.IsUseMagnet());
    // The dialog is neither clicked nor shown again here; the change in the bag alone must turn
    // the answer.
    DB::Bag->Modify(PropID::Magnet, 3, true, "Test");
    EXPECT_TRUE(empty.IsUseMagnet()) << "bought while open, taken along as chosen before";
}

}  // namespace
}  // namespace zindora::test
