/*
 * Sets up a label and an input on one node and runs texts past the shared default filter, which is
 * loaded first because both components look their words up there.
 */
#include "framework/words/filtered_components.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace zindora {
namespace {

class PlainFilteredLabel : public FilteredLabelBase {
public:
    void SetText(std::string_view text) override { _shown = Masked(text); }
    [[nodiscard]] std::string Text() const override { return _shown; }

private:
    std::string _shown;
};

TEST(FilteredComponents, MaskLabelsAndCheckInputsThroughTheirFilter) {
    TextFilterCenter::Default().LoadKeyWords(std::vector<std::string>{"bad"});
    World world;
    Node& node = world.Root().AddChild("Name");
    auto& label = node.AddComponent<PlainFilteredLabel>();
    label.SetText("so bad");
    EXPECT_EQ(label.Text(), "so ***");
    // The replacement stands once for each masked character, so three letters give three hearts.
    // It is used when a text is set, so the label needs a new SetText to show it.
    label._replaceChar = "♥";
    label.SetText("bad");
    EXPECT_EQ(label.Text(), "♥♥♥");
    label._customFilter = "chat";  // a named filter that nothing filled
    label.SetText("bad");
    EXPECT_EQ(label.Text(), "bad");

    auto& input = node.AddComponent<BlockedInputBase>();
    std::vector<bool> heard;
    Object owner;
    input._onValidation.Add({&owner, [&heard](bool clean) { heard.push_back(clean); }});
    input.CheckValid("fine");
    input.CheckValid("bad day");
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zindora
