/*
 * Checks how raw presses, moves and releases become events for UI nodes, and how text editing ends
 * when a press lands elsewhere. A route lists the nodes under the pointer from the innermost
 * outwards, each with the kinds of input it takes, and PointerTracker picks its targets from it.
 * State is kept per pointer id between Down and Up or Cancel, while events are appended to a
 * vector owned by the caller. EditFocus holds the one focused field and returns the id whose edit
 * has ended, so the caller can report it before passing on the press.
 */
#include "engine/ui/pointer_tracker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/edit_focus.h"

namespace zindora {
namespace {

constexpr ObjectId kButton{1, 1};
constexpr ObjectId kList{2, 1};
constexpr ObjectId kGesture{3, 1};
constexpr ObjectId kField{4, 1};
constexpr ObjectId kBackground{5, 1};

const RouteStep kButtonStep{kButton, {.down = true, .up = true, .click = true}};
const RouteStep kListStep{kList, {.drag = true, .wheel = true}};
const RouteStep kBackgroundStep{kBackground, {}};

// Order matters: the button comes before the list, so it gets the press, while the list, being the
// one that takes drags, gets the drag.
const std::vector<RouteStep> kButtonInList{kButtonStep, kListStep, kBackgroundStep};
const std::vector<RouteStep> kButtonAlone{kButtonStep, kBackgroundStep};
const std::vector<RouteStep> kOffTheButton{kBackgroundStep};

/// The events as "Kind target" words, for short expectations.
std::vector<std::string> Names(const std::vector<PointerEvent>& events) {
    std::vector<std::string> names;
    for (const PointerEvent& event : events) {
        // Targets other than these three, such as the text field, read as "?".
        const char* target = event.target == kButton    ? "button"
                             : event.target == kList    ? "list"
                             : event.target == kGesture ? "gesture"
                                                        : "?";
        names.push_back(EnumName(event.kind) + " " + target);
    }
    return names;
}

struct Step {
    enum { Down, Move, Up, Cancel } action;
    Vec2 position;
    // Needed for Down and Up, which dereference it. Move and Cancel leave it null, because the
    // tracker works from the route given at the press.
    const std::vector<RouteStep>* route = nullptr;
};

TEST(PointerTracker, TurnsPressesMovesAndReleasesIntoEvents) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const std::vector<RouteStep> gesture{
        {kGesture, {.down = true, .up = true, .drag = true, .dragAtOnce = true}}};
    // Once a drag begins on another node, the pressed one gets its Up at that moment, between
    // BeginDrag and the first Drag, and cannot click any more. When one node takes both press and
    // drag, as the gesture does, its Up waits for the release and comes before EndDrag. The wobble
    // of (6, 5) is about 7.8 long and stays a tap, while 12 starts a drag. A click also needs the
    // button to be on the route at the release.
    const std::vector<Case> cases = {
        {"a tap clicks",
         {{Step::Down, {0, 0}, &kButtonInList}, {Step::Up, {0, 0}, &kButtonInList}},
         {"Down button", "Grab list", "Up button", "Click button"}},
        {"a wobble under the threshold still clicks",
         {{Step::Down, {0, 0}, &kButtonInList}, {Step::Move, {6, 5}}, {Step::Up, {6, 5}, &kButtonInList}},
         {"Down button", "Grab list", "Up button", "Click button"}},
        {"a drag past the threshold goes to the list and ends the press without a click",
         {{Step::Down, {0, 0}, &kButtonInList}, {Step::Move, {0, 12}}, {Step::Up, {0, 12}, &kButtonInList}},
         {"Down button", "Grab list", "BeginDrag list", "Up button", "Drag list", "EndDrag list"}},
        {"sliding off a button and letting go elsewhere does not click",
         {{Step::Down, {0, 0}, &kButtonAlone}, {Step::Move, {0, 80}}, {Step::Up, {0, 80}, &kOffTheButton}},
         {"Down button", "Up button"}},
        {"sliding about on a button with nothing to drag clicks",
         {{Step::Down, {0, 0}, &kButtonAlone}, {Step::Move, {30, 0}}, {Step::Up, {30, 0}, &kButtonAlone}},
         {"Down button", "Up button", "Click button"}},
        {"a gesture drags from the first pixel",
         {{Step::Down, {0, 0}, &gesture}, {Step::Move, {1, 0}}, {Step::Up, {1, 0}, &gesture}},
         {"Down gesture", "Grab gesture", "BeginDrag gesture", "Drag gesture", "Up gesture",
          "EndDrag gesture"}},
        {"a cancelled press releases without a click",
         {{Step::Down, {0, 0}, &kButtonInList}, {Step::Move, {0, 30}}, {Step::Cancel, {}}},
         {"Down button", "Grab list", "BeginDrag list", "Up button", "Drag list", "EndDrag list"}},
        {"a press on nothing gives nothing",
         {{Step::Down, {0, 0}, &kOffTheButton}, {Step::Up, {0, 0}, &kOffTheButton}},
         {}},
    };
    for (const auto& [what, steps, expected] : cases) {
        SCOPED_TRACE(what);
        PointerTracker tracker;
        std::vector<PointerEvent> events;
        for (const Step& step : steps) {
            switch (step.action) {
                case Step::Down: tracker.Down(0, step.position, *step.route, events); break;
                case Step::Move: tracker.Move(0, step.position, events); break;
                case Step::Up: tracker.Up(0, step.position, *step.route, events); break;
                case Step::Cancel: tracker.Cancel(0, events); break;
            }
        }
        EXPECT_EQ(Names(events), expected);
        // Whether a press ends by Up or by Cancel, and even if no node took it, its pointer must
        // not stay recorded.
        EXPECT_EQ(tracker.PressedCount(), 0);
    }
}

TEST(PointerTracker, KeepsEachFingerApart) {
    PointerTracker tracker;
    std::vector<PointerEvent> events;
    tracker.Down(0, {0, 0}, kButtonInList, events);
    tracker.Down(1, {100, 0}, kButtonInList, events);
    tracker.Move(1, {100, 40}, events);
    const PointerState* second = tracker.Find(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->dragging);
    // Both fingers pressed the same route, but only the one that moved past the threshold drags.
    EXPECT_FALSE(tracker.Find(0)->dragging);
    // The last event is the Drag; its delta is measured from the previous position and its press
    // position remains where this finger went down.
    EXPECT_EQ(events.back().delta, Vec2(0, 40));
    EXPECT_EQ(events.back().pressPosition, Vec2(100, 0));
    EXPECT_EQ(events.back().pointerId, 1);

    events.clear();
    tracker.Up(0, {0, 0}, kButtonInList, events);
    // The first finger still clicks, although the list is being dragged by the second.
    EXPECT_EQ(Names(events), (std::vector<std::string>{"Up button", "Click button"}));

    // A node that goes away mid-drag hears nothing more.
    events.clear();
    // The button already had its Up from the second finger when the drag began, so with the list
    // forgotten nobody is left to hear of the move or the release.
    tracker.Forget(kList);
    tracker.Move(1, {100, 90}, events);
    tracker.Up(1, {100, 90}, kButtonInList, events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(PointerTracker::WheelTarget(kButtonInList), kList);
    // No step on this route takes the wheel, so the result is an unset id.
    EXPECT_FALSE(PointerTracker::WheelTarget(kButtonAlone).IsSet());
}

TEST(EditFocus, EndsTheEditBeforeThePressThatTookTheFocusAway) {
    // The input dispatcher's order: ask the focus, end that edit, then deliver the press.
    EditFocus focus;
    PointerTracker tracker;
    std::vector<std::string> log;
    // An unset fieldOnRoute means that no field lies under the press, which ends a running edit;
    // the focused field itself leaves it running.
    const auto press = [&](int id, Vec2 at, const std::vector<RouteStep>& route, ObjectId fieldOnRoute) {
        if (const ObjectId ended = focus.PressBegins(fieldOnRoute); ended.IsSet())
            log.emplace_back("EndEdit field");
        std::vector<PointerEvent> events;
        tracker.Down(id, at, route, events);
        for (const std::string& name : Names(events)) log.push_back(name);
    };
    const auto release = [&](int id, Vec2 at, const std::vector<RouteStep>& route) {
        std::vector<PointerEvent> events;
        tracker.Up(id, at, route, events);
        for (const std::string& name : Names(events)) log.push_back(name);
    };

    // Focus returns the field that lost the focus, so an unset id shows that none was being
    // edited.
    EXPECT_FALSE(focus.Focus(kField).IsSet());
    const std::vector<RouteStep> onField{{kField, {.down = true, .click = true}}};
    press(0, {0, 0}, onField, kField);
    release(0, {0, 0}, onField);
    EXPECT_EQ(focus.Focused(), kField);  // tapping the field itself keeps it editing

    // Drops the events of the tap on the field, so the comparison below sees the press on the
    // button alone.
    log.clear();
    press(0, {0, 0}, kButtonAlone, {});
    release(0, {0, 0}, kButtonAlone);
    EXPECT_EQ(log, (std::vector<std::string>{"EndEdit field", "Down button", "Up button", "Click button"}));
    EXPECT_FALSE(focus.Focused().IsSet());

    // A second field taking the focus ends the first; Return ends the second.
    EXPECT_FALSE(focus.Focus(kField).IsSet());
    EXPECT_EQ(focus.Focus(kGesture), kField);
    EXPECT_EQ(focus.EndEdit(), kGesture);
    // The first call cleared the focus, so a second one has no edit to report.
    EXPECT_FALSE(focus.EndEdit().IsSet());
}

}  // namespace
}  // namespace zindora
