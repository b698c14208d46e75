/*
 * Pins down how references, callbacks and events behave when objects die. A Ref notices that its
 * object is gone, a Callback builds on an owner to decide whether to run, and an Event calls its
 * listeners in turn and finds them by callback equality.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/event.h"

namespace zindora {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

static_assert(!std::is_constructible_v<Callback<>, std::function<void()>>, "captures need an owner");

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    first.reset();
    const Counter second;

    // The test proves something just when the new object lands in the freed slot; the Ref must
    // then tell the two apart by more than the slot.
    ASSERT_EQ(second.Id().slot, ref.Id().slot);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), Error);
}

TEST(Callback, IsIdentifiedByOwnerAndFunction) {
    Counter one;
    Counter other;
    const Callback<int> lambda{&one, [](int) {}};

    EXPECT_EQ(Callback(&one, &Counter::Add), Callback(&one, &Counter::Add));
    EXPECT_NE(Callback(&one, &Counter::Add), Callback(&other, &Counter::Add));
    EXPECT_NE(Callback(&one, &Counter::Add), Callback(&one, &Counter::Subtract));
    EXPECT_EQ(lambda, Callback<int>(lambda));
    // Two lambda expressions have distinct types even with the same text, so they count as
    // different functions; a copy stays equal.
    EXPECT_NE(lambda, Callback<int>(&one, [](int) {}));
}

TEST(Callback, IsSkippedOnceItsOwnerIsGoneUnlessUnowned) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    const Callback<> owned{owner.get(), [&] { calls += 1; }};
    // Expected total is 10: the owned callback would add 1 but its owner is gone, and calling an
    // empty callback does nothing.
    const Callback<> unowned = Unowned([&] { calls += 10; });
    owner.reset();

    owned();
    unowned();
    Callback<>()();
    EXPECT_EQ(calls, 10);
}

TEST(Event, SurvivesBeingChangedAndDestroyedByAListener) {
    Counter counter;
    auto event = std::make_unique<Event<int>>();
    event->Add({&counter, &Counter::Subtract});
    // This listener destroys the event in the middle of its own call, yet Add, queued after it,
    // must still run.
    event->Add({&counter, [&](int) { event.reset(); }});
    event->Add({&counter, &Counter::Add});
    event->Remove({&counter, &Counter::Subtract});

    (*event)(5);
    // Removal works through a freshly built, equal callback. Either a surviving Subtract (-5 + 5)
    // or a call cut short by the reset would leave 0 here.
    EXPECT_EQ(counter.total, 5);
}

}  // namespace
}  // namespace zindora
