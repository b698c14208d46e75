/*
 * Gives the scene tests components whose behaviour can be observed from outside. Declare ties the
 * names used in templates to members and handlers, so a template can fill fields and connect a
 * button's events to a dialog. Clicking a TestButton then runs a TestDialog handler, which records
 * the call in plain members for the test to read. LifeProbe does the same for lifecycle hooks,
 * through a journal common to all probes.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"

namespace zindora::test {

/// Writes each hook it hears into the journal as "Label.Hook", and lets a test act inside a hook.
class LifeProbe : public Component {
public:
    // One list for the whole process, so the order of hooks across nodes can be read from it. A
    // test has to clear it before relying on its contents.
    static std::vector<std::string>& Journal();

    static void Declare(Declaration<LifeProbe>& declare) { declare.Field("label", &LifeProbe::label); }

    std::string label;
    // May be left empty. It is not declared, so it is set from code.
    std::function<void(LifeProbe&, std::string_view hook)> react;

protected:
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Disabled() override { Note("Disabled"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void Destroyed() override { Note("Destroyed"); }
    void Background() override { Note("Background"); }

private:
    void Note(std::string_view hook);
};

class TestLabel : public Component {
public:
    static void Declare(Declaration<TestLabel>& declare) {
        declare.Field("text", &TestLabel::text);
        declare.Field("color", &TestLabel::color);
    }

    std::string text;
    Color color;
};

class TestButton : public Component {
public:
    static void Declare(Declaration<TestButton>& declare) {
        declare.Field("onClick", &TestButton::onClick);
        declare.Field("onHold", &TestButton::onHold);
        declare.Field("sounds", &TestButton::sounds);
    }

    void Click() { onClick(*this); }

    Event<TestButton&> onClick;
    Callback<int> onHold;
    std::vector<std::string> sounds;
};

// Gold is the second name but has the value 5, so a name's position cannot stand in for its value.
ZINDORA_ENUM(Currency, Coins, Gold = 5);

/// A dialog as the game writes one: fields linked by the template, handlers named by its buttons.
class TestDialog : public Component {
public:
    static void Declare(Declaration<TestDialog>& declare) {
        declare.Field("btnBuy", &TestDialog::btnBuy);
        declare.Field("ttPrice", &TestDialog::ttPrice);
        declare.Field("price", &TestDialog::price);
        declare.Field("currency", &TestDialog::currency);
        declare.Field("offsets", &TestDialog::offsets);
        declare.Field("panel", &TestDialog::panel);
        declare.Field("rows", &TestDialog::rows);
        declare.Field("cell", &TestDialog::cell);
        // Handlers may differ in arguments: ClickBuy takes the button, ClickClose nothing and
        // HoldFor an int, which has to suit the event it is linked to.
        declare.Handler("ClickBuy", &TestDialog::ClickBuy);
        declare.Handler("ClickClose", &TestDialog::ClickClose);
        declare.Handler("HoldFor", &TestDialog::HoldFor);
    }

    void ClickBuy(TestButton& button) { bought.push_back(&button); }
    void ClickClose() { ++closes; }
    void HoldFor(int seconds) { held += seconds; }

    Ref<TestButton> btnBuy;
    Ref<TestLabel> ttPrice;
    int price = 0;
    Currency currency = Currency::Coins;
    std::vector<Vec2> offsets;
    Ref<Node> panel;
    std::vector<Ref<Node>> rows;
    TemplateRef cell;

    // The members from here on are not declared as fields. They record what the handlers and
    // Created saw.
    std::vector<TestButton*> bought;
    int closes = 0;
    int held = 0;
    bool linkedWhenCreated = false;

protected:
    // True only if both references were already linked when the hook ran.
    void Created() override { linkedWhenCreated = btnBuy && ttPrice; }
};

}  // namespace zindora::test
