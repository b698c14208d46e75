/*
 * Tests a button together with the components that react to it. Taps and presses go through the
 * fixture's touch input, calls from code go to the button directly, and a listener writes what the
 * button's lists and the bus event report into one journal, so their order can be compared.
 * Reactions to switching off and to pressing are checked by the look they set and by what they
 * bring back afterwards.
 */
#include "framework/ui/m_button.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/ui/button_sink.h"
#include "framework/ui/interactable_set.h"
#include "framework/ui/interactable_switch.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora::test {
namespace {

// Used for both anchors and the pivot, it centres a rect on its position, measured from the middle
// of its parent.
constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Sets a field as a template writes it.
void SetField(Component& component, std::string_view field, std::string_view text) {
    // The lookup result is used unchecked, so the name has to be a field of the component's type.
    component.Type()->FindField(field)->parse(component, text);
}

/// Writes what the button's lists and the tutorial's bus event hear.
class ButtonListener : public Component {
public:
    void Heard(std::string what) { journal.push_back(std::move(what)); }
    void Click(MButton& /*button*/) { Heard("click"); }
    void UnClick(MButton& /*button*/) { Heard("unclick"); }
    void Down(MButton& /*button*/) { Heard("down"); }
    void Up(MButton& /*button*/) { Heard("up"); }
    void Touched(MButton* /*button*/) { Heard("touched"); }

    std::vector<std::string> journal;
};

class MButtonTest : public UiTest {
protected:
    // The bus is shared by all tests, so each one starts with it cleared. The destructor removes
    // the global touch handler, which would otherwise point at a listener that dies with this
    // fixture's world.
    MButtonTest() { DispatcherMgr::Clear(); }
    ~MButtonTest() override { DispatcherMgr::OffG(MButton::kTouchEvent); }

    // All four lists are connected, so a journal also proves which of them stayed silent.
    MButton& AddButton(Node& parent, std::string name, Vec2 at) {
        Node& node = AddImage(parent, std::move(name), {kMiddle, kMiddle, kMiddle, at, {100, 100}});
        auto& button = node.AddComponent<MButton>();
        button.onClick.Add({&_listener, &ButtonListener::Click});
        button.onUnClick.Add({&_listener, &ButtonListener::UnClick});
        button.onDown.Add({&_listener, &ButtonListener::Down});
        button.onUp.Add({&_listener, &ButtonListener::Up});
        return button;
    }

    // The listener is a component in the base fixture's world, which exists before this
    // initializer runs.
    ButtonListener& _listener = _world.Root().AddChild("Listener").AddComponent<ButtonListener>();
};

TEST_F(MButtonTest, ATapRunsTheClickListOrWhileOffTheUnClickList) {
    DispatcherMgr::OnG(MButton::kTouchEvent, Callback<MButton*>(&_listener, &ButtonListener::Touched));
    struct Case {
        const char* name;
        bool on;
        std::vector<std::string> heard;
    };
    // A tap on an enabled button gives down, up, the bus event and then the click. A disabled one
    // gives no down or up, but still announces the touch before its own list runs.
    const Case cases[] = {
        {"on", true, {"down", "up", "touched", "click"}},
        {"off", false, {"touched", "unclick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MButton& button = AddButton(*_main, c.name, {});
        button.SetInteractable(c.on);
        _listener.journal.clear();
        Tap({0, 0});
        EXPECT_EQ(_listener.journal, c.heard);
        // The next button takes the same spot, so this one has to be gone at once to stay out of
        // its tap.
        button.GetNode().DestroyNow();
    }
}

TEST_F(MButtonTest, ClickFromCodeOnAnOffButtonDoesNothingAtAll) {
    DispatcherMgr::OnG(MButton::kTouchEvent, Callback<MButton*>(&_listener, &ButtonListener::Touched));
    MButton& button = AddButton(*_main, "Off", {});
    button.SetInteractable(false);
    // Unlike a tap, a click from code on a disabled button runs neither the unclick list nor the
    // bus event.
    EXPECT_FALSE(button.ClickSelf());
    EXPECT_TRUE(_listener.journal.empty());
    button.SetInteractable(true);
    // The reverse case: on an enabled button the unclick call does nothing.
    button.UnClickSelf();
    EXPECT_TRUE(_listener.journal.empty());
    EXPECT_TRUE(button.ClickSelf());
    // Clicks from code leave out down and up, which belong to a real touch.
    EXPECT_EQ(_listener.journal, (std::vector<std::string>{"touched", "click"}));
}

TEST_F(MButtonTest, ASwellingButtonReturnsToItsSizeEvenWhenReleasedEarly) {
    Node& node = AddImage(*_main, "Swelling", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
    MButton& button = node.AddComponent<MButton>();
    SetField(button, "m_touchAni", "true");
    _touches.PointerDown(0, {0, 0});
    Frame(0.05);
    Frame(0.05);
    // After 0.1 s of holding, the button has grown by a tenth.
    EXPECT_NEAR(button.GetNode().LocalScale().x, 1.1f, 1e-4f);
    _touches.PointerUp(0, {0, 0});
    Frame(0.2);
    EXPECT_NEAR(button.GetNode().LocalScale().x, 1.0f, 1e-4f);

    _touches.PointerDown(0, {0, 0});
    Frame(0.03);
    // Released after 0.03 s, in the middle of growing. The way back has to start from the size
    // reached and still end at exactly 1.
    _touches.PointerUp(0, {0, 0});
    Frame(0.03);
    Frame(0.5);
    EXPECT_NEAR(button.GetNode().LocalScale().y, 1.0f, 1e-4f);
}

TEST_F(MButtonTest, APenetratingPressAlsoReachesTheListAroundIt) {
    Node& list = AddRect(*_main, "List", {kMiddle, kMiddle, kMiddle, {}, {400, 400}});
    list.AddComponent<ProbeButton>();
    // The subtree stays inactive until the field is written, so the button becomes active with
    // penetration already set.
    list.SetActive(false);
    MButton& button = AddButton(list, "Row", {});
    SetField(button, "m_penetrate", "true");
    list.SetActive(true);
    Press({0, 0});
    EXPECT_EQ(_listener.journal, (std::vector<std::string>{"down"}));
    // The press is delivered to the button and to the pressable list behind it; without
    // penetration the button would keep it to itself.
    EXPECT_EQ(ProbeButton::Journal(), (std::vector<std::string>{"List.Down"}));
}

TEST_F(MButtonTest, ReactionsShowTheOffLookAndBringBackEachOwnOnLook) {
    Node& face = AddImage(*_main, "Face", {kMiddle, kMiddle, kMiddle, {}, {200, 100}});
    face.GetComponent<Image>()->SetSprite("Sprites/button");
    auto& grey = face.AddComponent<InteractableSetImage>();
    SetField(grey, "sprite", "Sprites/rounded");
    Node& texts = AddRect(face, "Texts");
    const Color rims[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Three labels on one node with different rims: a reaction that remembered a single colour for
    // all of them would fail the last check.
    for (const Color& rim : rims) texts.AddComponent<Label>().SetOutline(TextOutline{rim, 2.0f});
    texts.AddComponent<InteractableSetOutLine>();
    auto& button = face.AddComponent<MButton>();
    // Switching the node off and on sends the button and its reactions through activation again,
    // now that all of them are in place.
    face.SetActive(false);
    face.SetActive(true);

    button.SetInteractable(false);
    EXPECT_EQ(face.GetComponent<Image>()->SpritePath(), "Sprites/rounded");
    for (Label* label : texts.GetComponents<Label>()) {
        // While off, all rims share one grey, whatever their own colour was.
        EXPECT_EQ(label->Style().outline->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    }
    button.SetInteractable(true);
    EXPECT_EQ(face.GetComponent<Image>()->SpritePath(), "Sprites/button");
    const std::vector<Label*> labels = texts.GetComponents<Label>();
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->Style().outline->color, rims[i]);
}

TEST_F(MButtonTest, ButtonsOfAStateGroupSwitchTogetherInOnePass) {
    MButton& first = AddButton(*_main, "First", {-200, 0});
    MButton& second = AddButton(*_main, "Second", {200, 0});
    Node& holder = AddRect(*_main, "Group");
    holder.SetActive(false);
    auto& group = holder.AddComponent<InteractableSetState>();
    // The group stays inactive until its list is filled, so it finds both buttons when it wakes.
    group.btns = {Ref<MButton>(&first), Ref<MButton>(&second)};
    holder.SetActive(true);
    int told = 0;
    second.eventInteractable.Add({&_listener, [&told](bool /*on*/) { ++told; }});

    // The group passes this change on to the second button. That button belongs to the same group,
    // so its own change must not start another round: it is told once, not twice.
    first.SetInteractableProperty(false);
    EXPECT_FALSE(first.Interactable());
    EXPECT_FALSE(second.Interactable());
    EXPECT_EQ(told, 1);
}

TEST_F(MButtonTest, APressedButtonSinksAndRisesWithWhatStandsOnIt) {
    MButton& button = AddButton(*_main, "Buy", {});
    button.GetNode().GetComponent<Image>()->SetSprite("Sprites/button");
    button.GetNode().SetActive(false);
    auto& sink = button.GetNode().AddComponent<ButtonSink>();
    SetField(sink, "pressedSprite", "Sprites/rounded");
    button.GetNode().SetActive(true);
    Press({0, 0});
    // The sprite set before the sink became active is the one the release has to bring back.
    EXPECT_EQ(button.GetNode().GetComponent<Image>()->SpritePath(), "Sprites/rounded");
    Release({0, 0});
    EXPECT_EQ(button.GetNode().GetComponent<Image>()->SpritePath(), "Sprites/button");
}

}  // namespace
}  // namespace zindora::test
