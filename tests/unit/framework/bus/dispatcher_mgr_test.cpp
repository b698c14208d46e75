/*
 * Pins down the rules of the event dispatcher: in which order handlers run, which arguments they
 * accept, and what happens when subscriptions change in the middle of an emit. Handlers belong to
 * a scene, are global or run once, and a separate kind returns a reply to the sender. The
 * dispatcher's state is static and shared by all the tests, so the fixture removes what a test
 * subscribed. Handlers append to a journal or to a listener's own list, and the tests compare
 * those lists.
 */
#include "framework/bus/dispatcher_mgr.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

/// Each test uses event names of its own, since the global map lives as long as the process.
class DispatcherTest : public testing::Test {
protected:
    // Clear leaves global handlers in place, so they are taken off by name as well. This runs
    // before the fixture's members, which serve as owners, are destroyed.
    ~DispatcherTest() override {
        DispatcherMgr::Clear();
        DispatcherMgr::OffG(Name());
    }

    // Static, so that lambdas without a capture can call it too. It works only while a test is
    // running, since there is no current test info otherwise.
    [[nodiscard]] static std::string Name() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    /// A handler without parameters that writes its label into the journal.
    Callback<> Note(Object& owner, std::string label) {
        // The lambda keeps a pointer to the fixture for its journal but its own copy of the label.
        return {&owner, [this, label] { journal.push_back(label); }};
    }

    std::vector<std::string> journal;
    Object a, b, c, d;
};

/// Hears events through its methods, as components do.
class Listener : public Object {
public:
    void Plain() { heard.push_back("plain"); }
    void Whole(int value) { heard.push_back("int " + std::to_string(value)); }
    // std::to_string writes a float with six decimals, so 5 is recorded as "float 5.000000".
    void Fraction(float value) { heard.push_back("float " + std::to_string(value)); }
    void Long(std::int64_t value) { heard.push_back("long " + std::to_string(value)); }
    void Text(const std::string& text) { heard.push_back("text " + text); }
    void View(std::string_view text) { heard.push_back("view " + std::string(text)); }
    void Pair(bool flag, std::string tag) { heard.push_back(std::string(flag ? "true " : "false ") + tag); }

    std::vector<std::string> heard;
};

// The kind of a handler outranks its age: C is subscribed last of all, yet it runs after the
// global and one-shot handlers and is first only among the scene's.
TEST_F(DispatcherTest, GlobalThenOneShotThenSceneEachNewestFirst) {
    DispatcherMgr::On(Name(), Note(a, "A"));
    DispatcherMgr::On(Name(), Note(b, "B"));
    DispatcherMgr::OnG(Name(), Note(c, "G1"));
    DispatcherMgr::OnG(Name(), Note(d, "G2"));
    DispatcherMgr::Once(Name(), Note(a, "O1"));
    DispatcherMgr::Once(Name(), Note(b, "O2"));
    DispatcherMgr::On(Name(), Note(c, "C"));
    DispatcherMgr::Emit(Name());
    EXPECT_THAT(journal, ElementsAre("G2", "G1", "O2", "O1", "C", "B", "A"));
}

TEST_F(DispatcherTest, SubscriptionsCountAsTheMapsSay) {
    Listener listener;
    DispatcherMgr::On(Name(), &listener, &Listener::Plain);
    DispatcherMgr::On(Name(), &listener, &Listener::Plain);   // once only
    DispatcherMgr::OnG(Name(), &listener, &Listener::Plain);  // and once more as a global handler
    DispatcherMgr::Once(Name(), &listener, &Listener::Plain);
    DispatcherMgr::Once(Name(), &listener, &Listener::Plain);  // one-shot handlers may repeat
    // One scene handler, one global and two one-shots make four calls. The one-shots are then
    // spent, so the next emit adds only two, which gives six.
    DispatcherMgr::Emit(Name());
    EXPECT_EQ(listener.heard.size(), 4U);
    DispatcherMgr::Emit(Name());
    EXPECT_EQ(listener.heard.size(), 6U);

    DispatcherMgr::Off(Name(), &listener, &Listener::Plain);
    EXPECT_EQ(DispatcherMgr::CountOf(Name(), false), 0);
    // Off left the global subscription alone, although event, owner and method are the same.
    DispatcherMgr::OffG(Name(), &listener, &Listener::Plain);
    EXPECT_EQ(DispatcherMgr::CountOf(Name(), true), 0);
}

TEST_F(DispatcherTest, OnlyHandlersWithTheArgumentCountRun) {
    Listener listener;
    DispatcherMgr::On(Name(), &listener, &Listener::Plain);
    DispatcherMgr::On(Name(), &listener, &Listener::Whole);
    DispatcherMgr::On(Name(), &listener, &Listener::Pair);
    // Handlers with another number of parameters are passed over without an error, so each of the
    // three emits reaches exactly one method.
    DispatcherMgr::Emit(Name());
    DispatcherMgr::Emit(Name(), 7);
    DispatcherMgr::Emit(Name(), true, "Pause");
    EXPECT_THAT(listener.heard, ElementsAre("plain", "int 7", "true Pause"));
}

TEST_F(DispatcherTest, AOneShotHandlerOfAnotherCountWaitsForItsOwn) {
    Listener listener;
    DispatcherMgr::Once(Name(), &listener, &Listener::Whole);
    // The emit without arguments neither runs the handler nor uses it up. The 3 does both, and the
    // 4 finds nobody left.
    DispatcherMgr::Emit(Name());
    DispatcherMgr::Emit(Name(), 3);
    DispatcherMgr::Emit(Name(), 4);
    EXPECT_THAT(listener.heard, ElementsAre("int 3"));
}

TEST_F(DispatcherTest, NumbersWidenAndOtherTypesAreTheSendersFault) {
    Listener listener;
    DispatcherMgr::On(Name(), &listener, &Listener::Fraction);
    DispatcherMgr::Emit(Name(), 5);
    // Each handler is taken off before the next type is sent. They all take one argument, so one
    // left behind would be offered a value of the wrong type and throw instead of being skipped.
    DispatcherMgr::Off(Name(), &listener, &Listener::Fraction);
    DispatcherMgr::On(Name(), &listener, &Listener::Long);
    DispatcherMgr::Emit(Name(), 6);
    DispatcherMgr::Off(Name(), &listener, &Listener::Long);
    DispatcherMgr::On(Name(), &listener, &Listener::Text);
    DispatcherMgr::Emit(Name(), "hello");
    DispatcherMgr::Off(Name(), &listener, &Listener::Text);
    DispatcherMgr::On(Name(), &listener, &Listener::View);
    DispatcherMgr::Emit(Name(), std::string("there"));
    EXPECT_THAT(listener.heard, ElementsAre("float 5.000000", "long 6", "text hello", "view there"));
    // Only the text handler is still subscribed; the count fits but a double does not convert, and
    // the error comes out of Emit.
    EXPECT_THROW(DispatcherMgr::Emit(Name(), 1.5), Error);
}

TEST_F(DispatcherTest, AnOptionalParameterTakesAValueOrNoValueAndAPlainOneRefusesNoValue) {
    Object owner;
    std::vector<std::string> heard;
    // Kept in a variable because Off needs the same callback again to find the subscription.
    const Callback<std::optional<bool>> hear(&owner, [&](std::optional<bool> value) {
        heard.push_back(!value ? "none" : *value ? "true" : "false");
    });
    DispatcherMgr::On(Name(), hear);
    DispatcherMgr::Emit(Name(), true);
    DispatcherMgr::EmitNoValue(Name());
    DispatcherMgr::Emit(Name(), false);
    EXPECT_THAT(heard, ElementsAre("true", "none", "false"));
    DispatcherMgr::Off(Name(), hear);
    DispatcherMgr::On(Name(), Callback<bool>(&owner, [](bool) {}));
    // Sending no value still counts as one argument, so the handler is matched, and a plain bool
    // then refuses it with an error.
    EXPECT_THROW(DispatcherMgr::EmitNoValue(Name()), Error);
}

/// A scene handler with a name, and perhaps something to do the first time it hears.
class Named : public Object {
public:
    Named(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Hear() {
        _journal.push_back(_name);
        // The action is taken out of the member before it is called, so it runs once even if it
        // causes this handler to be called again.
        if (act) std::exchange(act, nullptr)();
    }
    std::function<void()> act;

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

TEST_F(DispatcherTest, ChangesDuringAnEmit) {
    // One change made from inside a running handler, with the journals expected from that emit and
    // from the one after it.
    struct Case {
        const char* what;
        /// What the newest of the scene handlers A, B, C does the first time.
        std::function<void(Named& older, Named& self, Named& newcomer)> insideC;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases = {
        {"a handler that leaves goes on to the older ones",
         [](Named&, Named& self, Named&) { DispatcherMgr::Off(Name(), &self, &Named::Hear); },
         {"G", "C", "B", "A"},
         {"G", "B", "A"}},
        {"an older handler that is removed is not called",
         [](Named& older, Named&, Named&) { DispatcherMgr::Off(Name(), &older, &Named::Hear); },
         {"G", "C", "A"},
         {"G", "C", "A"}},
        {"a handler added during the emit runs from the next one",
         [](Named&, Named&, Named& newcomer) { DispatcherMgr::On(Name(), &newcomer, &Named::Hear); },
         {"G", "C", "B", "A"},
         {"G", "D", "C", "B", "A"}},
        {"a scene switch ends the scene walk; the global one has run",
         [](Named&, Named&, Named&) { DispatcherMgr::Clear(); },
         {"G", "C"},
         {"G"}},
    };
    for (const Case& scenario : cases) {
        SCOPED_TRACE(scenario.what);
        journal.clear();
        // Subscribed in the order A, B, C, these are walked as C, B, A, so when C acts the two
        // older handlers are still to come. D is subscribed only by the case that adds it.
        Named global(journal, "G"), first(journal, "A"), older(journal, "B"), self(journal, "C"),
            newcomer(journal, "D");
        self.act = [&] { scenario.insideC(older, self, newcomer); };
        DispatcherMgr::OnG(Name(), &global, &Named::Hear);
        for (Named* named : {&first, &older, &self}) DispatcherMgr::On(Name(), named, &Named::Hear);
        DispatcherMgr::Emit(Name());
        EXPECT_EQ(journal, scenario.first);
        journal.clear();
        DispatcherMgr::Emit(Name());
        EXPECT_EQ(journal, scenario.second);
        // All cases share one event name, so scene and global handlers are both removed before the
        // next case subscribes its own.
        DispatcherMgr::Clear();
        DispatcherMgr::OffG(Name());
    }
}

TEST_F(DispatcherTest, AfterClearOnlyGlobalHandlersHear) {
    Listener listener;
    DispatcherMgr::On(Name(), &listener, &Listener::Whole);
    DispatcherMgr::Once(Name(), &listener, &Listener::Whole);
    DispatcherMgr::OnG(Name(), &listener, &Listener::Whole);
    DispatcherMgr::Clear();
    DispatcherMgr::Emit(Name(), 1);
    // The same method was subscribed in three ways, so a single entry shows that the scene and
    // one-shot handlers are gone.
    EXPECT_THAT(listener.heard, ElementsAre("int 1"));
}

TEST_F(DispatcherTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    auto gone = std::make_unique<Listener>();
    Listener stays;
    DispatcherMgr::On(Name(), gone.get(), &Listener::Plain);
    DispatcherMgr::On(Name(), &stays, &Listener::Plain);
    // The owner dies without unsubscribing. The emit has to recognise this and still call the
    // other handler.
    gone.reset();
    DispatcherMgr::Emit(Name());
    EXPECT_THAT(stays.heard, ElementsAre("plain"));
}

TEST_F(DispatcherTest, AFailingHandlerEndsTheEmitAndReachesTheSender) {
    DispatcherMgr::On(Name(), Note(a, "A"));
    DispatcherMgr::On(Name(), Callback<>(&b, [] { throw Error("broken"); }));
    // The newest handler runs first and throws, so A is never reached and the journal stays empty.
    EXPECT_THROW(DispatcherMgr::Emit(Name()), Error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DispatcherTest, TheFirstReplyFunctionStays) {
    // With no reply function the sender gets 0. Later the 20 shows that a second registration is
    // ignored, as replacing the first would give 2, and Clear removes reply functions too.
    EXPECT_EQ((DispatcherMgr::EmitB<int>(Name(), 2)), 0);
    DispatcherMgr::OnB<int, int>(Name(), [](int value) { return value * 10; });
    DispatcherMgr::OnB<int, int>(Name(), [](int value) { return value; });
    EXPECT_EQ((DispatcherMgr::EmitB<int>(Name(), 2)), 20);
    DispatcherMgr::Clear();
    EXPECT_EQ((DispatcherMgr::EmitB<int>(Name(), 2)), 0);
}

}  // namespace
}  // namespace zindora::test
