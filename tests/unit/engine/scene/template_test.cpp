/*
 * Checks how XML templates become nodes: linking of fields and handlers, parameters, cloning, hook
 * order and error messages. Each test writes its own files into a scratch folder or uses the
 * shipped fixtures, instantiates a template under the world's root and inspects the resulting
 * nodes and components. LifeProbe's journal supplies the order of hooks, and it outlives a single
 * test, so the fixture empties it first. Failures are matched by the file and line they name.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "unit/engine/scene/probe.h"
#include "unit/scratch_folder.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

/// The shipped fixtures, with a folder of the test's own laid over them.
class SceneTemplates : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so _scratch and _folder must stay
    // above _assets, which reads the path here.
    SceneTemplates() : _assets({_folder.string(), "tests/fixtures/scene"}) {
        fs::create_directories(_folder / "Templates");
        LifeProbe::Journal().clear();
    }

    // The path has no extension. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next call reads it, and a second write to the same path replaces
    // the first.
    void Write(const std::string& path, std::string_view text) const {
        std::ofstream(_folder / (path + ".xml")) << text;
    }

    test::ScratchFolder _scratch{"scene-templates"};
    const fs::path& _folder = _scratch.Path();
    Assets _assets;
    // Optional so that a test can replace the world halfway through.
    std::optional<World> _world{std::in_place};
};

TEST_F(SceneTemplates, LinksFieldsAndHandlersOfTheExampleDialog) {
    Node& dialog = Instantiate("Templates/EnergyDialog", _world->Root());
    auto& energy = *dialog.GetComponent<TestDialog>();
    Node& buy = *dialog.FindChild("Buy");

    EXPECT_EQ(dialog.Name(), "EnergyDialog");
    EXPECT_EQ(dialog.Layer(), 5);
    EXPECT_EQ(dialog.Find("Panel/Title")->GetComponent<TestLabel>()->text, "@Energy_Title");
    // The template names a node, but the field holds the button component found on that node.
    EXPECT_EQ(energy.btnBuy.Get(), buy.GetComponent<TestButton>());
    EXPECT_EQ(energy.ttPrice->text, "Buy");
    EXPECT_EQ(energy.price, 12);
    EXPECT_EQ(energy.currency, Currency::Gold);
    EXPECT_THAT(energy.offsets, ElementsAre(Vec2(0, 1), Vec2(2, 3)));
    EXPECT_EQ(energy.panel.Get(), dialog.FindChild("Panel"));
    // List entries are linked one by one and keep their order.
    EXPECT_THAT(energy.rows, ElementsAre(Ref<Node>(&buy), Ref<Node>(dialog.FindChild("Close"))));
    EXPECT_EQ(energy.cell.path, "Templates/Button");
    EXPECT_EQ(buy.LocalPosition(), Vec3(0, -220, 0));
    EXPECT_THAT(energy.btnBuy->sounds, ElementsAre("click", "pop"));

    // Each click goes from the button's event to the dialog's handler, so the record on the dialog
    // proves the link.
    energy.btnBuy->Click();
    dialog.FindChild("Close")->GetComponent<TestButton>()->Click();
    EXPECT_THAT(energy.bought, ElementsAre(energy.btnBuy.Get()));
    EXPECT_EQ(energy.closes, 1);
    EXPECT_EQ(Instantiate(energy.cell, dialog).Name(), "Button");
}

TEST_F(SceneTemplates, CreatesChildrenFirstOnceEverythingIsLinked) {
    Node& dialog = Instantiate("Templates/EnergyDialog", _world->Root());

    EXPECT_TRUE(dialog.GetComponent<TestDialog>()->linkedWhenCreated);
    // All Created hooks come before the first Enabled, and within each group the child precedes
    // its parent. The probe under Later is silent because its node starts inactive.
    EXPECT_THAT(LifeProbe::Journal(),
                ElementsAre("buy.Created", "dialog.Created", "buy.Enabled", "dialog.Enabled"));
    // Emptied so that the next check sees just the hooks caused by SetActive.
    LifeProbe::Journal().clear();
    dialog.FindChild("Later")->SetActive(true);
    EXPECT_THAT(LifeProbe::Journal(), ElementsAre("later.Created", "later.Enabled"));
}

TEST_F(SceneTemplates, LetsVariantsAndInstancesOverrideParameters) {
    Node& dialog = Instantiate("Templates/EnergyDialog", _world->Root());
    Node& offer = Instantiate("Templates/Shop/Offer", _world->Root());
    const auto* close = dialog.Find("Close/Label")->GetComponent<TestLabel>();
    const auto* take = offer.Find("Take/Label")->GetComponent<TestLabel>();

    EXPECT_EQ(offer.Name(), "Offer");
    EXPECT_EQ(close->text, "Close");
    EXPECT_EQ(close->color, kGreen);
    EXPECT_EQ(take->text, "Take it");
    EXPECT_EQ(take->color, kRed);
    // Overriding the label must not leave a second component on the button's node.
    EXPECT_EQ(offer.Find("Take")->ComponentCount(), 1);

    // Calls the event directly with 3, which HoldFor adds to a count that starts at 0.
    offer.Find("Hold")->GetComponent<TestButton>()->onHold(3);
    EXPECT_EQ(offer.GetComponent<TestDialog>()->held, 3);
}

TEST_F(SceneTemplates, ClonesRemapInnerReferencesAndLeaveCodeListenersBehind) {
    Node& original = Instantiate("Templates/EnergyDialog", _world->Root());
    auto& button = *original.GetComponent<TestDialog>()->btnBuy;
    int codeClicks = 0;
    // Added from code rather than by the template, so the copy must not carry it.
    button.onClick.Add({&button, [&](TestButton&) { ++codeClicks; }});
    Node& outside = _world->Root().AddChild("Outside");
    // Points a field outside the cloned branch. References within the branch move to the copy's
    // own nodes, while this one must still name the same node.
    original.GetComponent<TestDialog>()->panel = &outside;
    LifeProbe::Journal().clear();

    Node& copy = Clone(original, _world->Root());
    auto& copied = *copy.GetComponent<TestDialog>();
    EXPECT_EQ(copied.btnBuy.Get(), copy.FindChild("Buy")->GetComponent<TestButton>());
    EXPECT_EQ(copied.ttPrice.Get(), copy.Find("Buy/Label")->GetComponent<TestLabel>());
    EXPECT_EQ(copied.panel.Get(), &outside);
    EXPECT_EQ(copied.rows[1].Get(), copy.FindChild("Close"));
    EXPECT_EQ(copied.price, 12);
    // The inactive state is copied too, which is why the journal below has no entry for the later
    // probe.
    EXPECT_FALSE(copy.FindChild("Later")->IsActiveSelf());
    EXPECT_TRUE(copied.linkedWhenCreated);
    EXPECT_THAT(LifeProbe::Journal(),
                ElementsAre("buy.Created", "dialog.Created", "buy.Enabled", "dialog.Enabled"));

    // The copy's button must reach the copy's dialog. The original's dialog records nothing and
    // the listener added from code stays at 0.
    copied.btnBuy->Click();
    EXPECT_THAT(copied.bought, ElementsAre(copied.btnBuy.Get()));
    EXPECT_TRUE(original.GetComponent<TestDialog>()->bought.empty());
    EXPECT_EQ(codeClicks, 0);
}

// The text becomes Templates/Bad.xml, and the error is a part of the message that must appear, not
// the whole of it.
struct BadTemplate {
    const char* text;
    const char* error;
};

TEST_F(SceneTemplates, NamesTheFileAndLineOfEachMistake) {
    // Lines count from 1 and include blank ones: in the Silver case the element follows an empty
    // line, so the message says 3. The last case gives just the position, leaving the parser's
    // wording open.
    const BadTemplate cases[] = {
        {"<Node>\n  <TestDialog prize=\"3\"/>\n</Node>", "Bad.xml:2: TestDialog has no field prize"},
        {"<Node>\n  <TestDialog price=\"3.5\"/>\n</Node>",
         "Bad.xml:2: TestDialog.price: \"3.5\" is not a whole number"},
        {"<Node>\n\n  <TestDialog currency=\"Silver\"/>\n</Node>",
         "Bad.xml:3: TestDialog.currency: \"Silver\" is not one of Coins, Gold"},
        {"<Node>\n  <TestDialog btnBuy=\"#Nope\"/>\n</Node>",
         "Bad.xml:2: TestDialog.btnBuy: there is no node #Nope"},
        {"<Node>\n  <TestDialog ttPrice=\"#Buy\"/>\n  <Button name=\"Buy\"/>\n</Node>",
         "Bad.xml:2: TestDialog.ttPrice: #Buy has no test::TestLabel"},
        {"<Node>\n  <TestDialog panel=\"Panel\"/>\n</Node>",
         "Bad.xml:2: TestDialog.panel: \"Panel\" does not start with #"},
        {"<Node>\n  <TestDialog cell=\"Templates/Nothing\"/>\n</Node>",
         "Bad.xml:2: TestDialog.cell: there is no template Templates/Nothing"},
        {"<Node>\n  <TestDialog/>\n  <Button onClick=\"ClickSell\"/>\n</Node>",
         "Bad.xml:3: TestButton.onClick: no component up to the root has a handler ClickSell"},
        {"<Node>\n  <TestDialog/>\n  <Button onClick=\"HoldFor\"/>\n</Node>",
         "Bad.xml:3: TestButton.onClick: the handler HoldFor of TestDialog takes other arguments"},
        {"<Node>\n  <Button colour=\"red\"/>\n</Node>",
         "Bad.xml:2: Templates/Button has no parameter colour"},
        {"<Node>\n  <Nothing/>\n</Node>", "Bad.xml:2: Nothing is neither a component nor a template"},
        {"<Node>\n  <Node>\n    Buy\n  </Node>\n</Node>", "Bad.xml:2: text belongs in an attribute"},
        {"<Node>\n  <Node nmae=\"Panel\"/>\n</Node>", "Bad.xml:2: a Node has no attribute nmae"},
        {"<Node>\n  <Edit path=\"Panel\"/>\n</Node>", "Bad.xml:2: there is no node \"Panel\" to edit"},
        {"<Node>\n  <Node layer=\"40\"/>\n</Node>",
         "Bad.xml:2: layer: layer 40 of Node is not between 0 and 31"},
        {"<Node>\n  <TestLabel text=\"{missing}\"/>\n</Node>",
         "Bad.xml:2: Templates/Bad has no parameter missing"},
        {"<Node>\n  <Bad/>\n</Node>", "Bad.xml:1: Templates/Bad contains itself"},
        {"<Node>\n  <Node name=\"a\">\n</Node>", "Bad.xml:3:"},
    };
    for (const BadTemplate& test : cases) {
        SCOPED_TRACE(test.text);
        // Every case reuses the path Templates/Bad, so each starts with a new world. The reference
        // below must be taken after this, since emplace destroys the old world.
        _world.emplace();
        World& world = *_world;
        Write("Templates/Bad", test.text);
        try {
            Instantiate("Templates/Bad", world.Root());
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.error));
        }
        // A failed call must not leave half-built nodes under the root.
        EXPECT_EQ(world.Root().ChildCount(), 0);
        // Check has to reject the same mistakes without building nodes in the scene.
        EXPECT_THROW(world.Templates().Check("Templates/Bad"), Error);
    }
}

TEST_F(SceneTemplates, ChecksATemplateWithoutRunningAnything) {
    _world->Templates().Check("Templates/EnergyDialog");
    // No hook ran, so no probe came to life during the check.
    EXPECT_TRUE(LifeProbe::Journal().empty());
    EXPECT_EQ(_world->Root().ChildCount(), 0);
}

TEST_F(SceneTemplates, RefusesANameThatIsBothAComponentAndATemplate) {
    Write("Templates/TestLabel", "<Node/>");
    Write("Templates/Bad", "<Node>\n  <TestLabel/>\n</Node>");
    // ThrowsMessage needs something it can call, hence the lambda.
    EXPECT_THAT([&] { Instantiate("Templates/Bad", _world->Root()); },
                ::testing::ThrowsMessage<Error>(
                    HasSubstr("Bad.xml:2: TestLabel names both a component and a template")));
    // Its own file means the component.
    Write("Templates/TestLabel", "<Node>\n  <TestLabel/>\n</Node>");
    EXPECT_NE(Instantiate("Templates/TestLabel", _world->Root()).GetComponent<TestLabel>(), nullptr);
}

TEST_F(SceneTemplates, BlamesTheFileThatWroteAValuePassedIn) {
    Write("Templates/Bad", "<Node>\n  <TestDialog/>\n\n  <GreenButton shade=\"green\"/>\n</Node>");
    EXPECT_THAT(
        [&] { Instantiate("Templates/Bad", _world->Root()); },
        ::testing::ThrowsMessage<Error>(HasSubstr("Bad.xml:4: TestLabel.color: \"green\" is not a colour")));
}

}  // namespace
}  // namespace zindora::test
