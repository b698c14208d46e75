// The filters on real input fields and labels, typed into as a player would.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/words/filtered_text.h"
#include "framework/words/input_filters.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

class InputComponentsTest : public test::UiTest {
protected:
    // The field stands at {0, 200}, the point the tests tap to start typing, so the two must move
    // together. `label` is null until this has run.
    InputField& AddField() {
        Node& field = AddImage(*_main, "Field", {kMiddle, kMiddle, kMiddle, {0, 200}, {400, 80}});
        Node& text = AddRect(field, "Text", RectLayout::Stretched());
        label = &text.AddComponent<Label>();
        // The text is stretched over the whole field, so as a raycast target it could take the tap
        // meant for the field.
        label->SetRaycastTarget(false);
        auto& input = field.AddComponent<InputField>();
        input.SetTextLabel(*label);
        return input;
    }

    Label* label = nullptr;
};

TEST_F(InputComponentsTest, TypedEmojiStayOutAndTheTextIsCutByWeight) {
    InputField& input = AddField();
    input.GetNode().AddComponent<InputDelEmoji>();
    input.GetNode().AddComponent<LimitStringLengthByByteCount>().maxLen = 6;
    Frame();
    Tap({0, 200});
    // Without the leading spaces, the emoji and U+2702, "abc中de" is left. It weighs 7 against a
    // limit of 6.
    _typing.Type("  ab\U0001F600c\u2702中de");
    Frame();
    EXPECT_EQ(input.Text(), "abc中d");  // 1 + 1 + 1 + 2 + 1: the "e" would make 7
}

TEST_F(InputComponentsTest, EditingEndsWithAVerdictOnBlockedWords) {
    TextFilterCenter::Default().LoadKeyWords(std::vector<std::string>{"bad"});
    InputField& input = AddField();
    auto& blocked = input.GetNode().AddComponent<BlockedTextInput>();
    std::vector<bool> verdicts;
    blocked._onValidation.Add({&blocked, [&verdicts](bool clean) { verdicts.push_back(clean); }});
    Frame();
    Tap({0, 200});
    _typing.Type("so bad");
    Frame();
    input.FinishEdit();
    // Setting the text gives no verdict of its own. The field has to be tapped and finished again,
    // and the list then holds exactly two answers.
    input.SetText("fine");
    Tap({0, 200});
    input.FinishEdit();
    EXPECT_EQ(verdicts, (std::vector<bool>{false, true}));

    Node& name = AddRect(*_main, "Name");
    name.AddComponent<Label>();
    // Needs the Label already added to the same node: the masked text is read back from both
    // components.
    auto& filtered = name.AddComponent<FilteredText>();
    filtered.SetText("bad news");
    EXPECT_EQ(filtered.Text(), "*** news");
    EXPECT_EQ(name.GetComponent<Label>()->Text(), "*** news");
}

TEST_F(InputComponentsTest, IrregularButtonsAnswerOnlyOnOpaquePixels) {
    Node& button = AddImage(*_main, "Odd");
    // Adding the component is enough to set the image's threshold, as no frame runs before the
    // check.
    button.AddComponent<IrregularBtnClick>();
    EXPECT_EQ(button.GetComponent<Image>()->AlphaHitThreshold(), 0.5f);
}

}  // namespace
}  // namespace zindora
