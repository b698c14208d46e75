/*
 * Checks when the world runs the hooks of nodes and components, from entering the tree to
 * destruction. LifeProbe components write each hook to a shared journal, which the tests compare
 * with the expected order. Frame drives the world through its phases as a game loop would, and a
 * probe's react function lets a test act from inside a hook. The later tests cover handles,
 * destruction from within hooks, faults, and the order of the world's events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "unit/engine/scene/probe.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAreArray;

// The label is set after AddComponent. On a node already in the tree, Created and Enabled have run
// by then, so a label or reaction meant for them needs a node still outside it.
LifeProbe& Probe(Node& node, std::string label = "") {
    auto& probe = node.AddComponent<LifeProbe>();
    probe.label = std::move(label);
    return probe;
}

/// P with the child C, made outside the tree as a template makes them.
std::unique_ptr<Node> Family(bool active = true) {
    auto parent = std::make_unique<Node>("P");
    // The parent belongs to no world yet, so neither this nor the probes run a hook; the first
    // ones come when the family joins an active tree.
    parent->SetActive(active);
    Probe(*parent);
    Probe(parent->AddChild("C"));
    return parent;
}

// The order matters: starts come before the first update, the late phase starts what the updates
// made, and EndFrame carries out the destructions asked for on the way.
void Frame(World& world) {
    world.RunStarts();
    world.RunFixedUpdates(1);
    world.RunUpdates();
    world.RunLatePhase();
    world.EndFrame();
}

// The result is not checked, so the node must carry a probe.
LifeProbe& ProbeOf(Node& node) {
    return *node.GetComponent<LifeProbe>();
}

// The steps run on a fresh world, and the journal is the whole log they must leave, including the
// "-" marks they push themselves to show where a phase ends.
struct Scenario {
    const char* name;
    std::function<void(World&)> steps;
    std::vector<std::string> journal;
};

const std::vector<Scenario> kScenarios = {
    {"an active subtree is created children first and starts parents first",
     [](World& world) {
         // Joining the tree runs Created over the whole subtree and then Enabled in a second pass,
         // both before AddChild returns.
         world.Root().AddChild(Family());
         LifeProbe::Journal().push_back("-");
         Frame(world);
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "-", "P.Start", "C.Start", "P.Update", "C.Update"}},
    {"an inactive subtree waits for its first activation",
     [](World& world) {
         Node& parent = world.Root().AddChild(Family(false));
         // A full frame passes with the family in the tree, and the journal stays empty up to the
         // mark.
         Frame(world);
         LifeProbe::Journal().push_back("-");
         parent.SetActive(true);
         Frame(world);
     },
     {"-", "C.Created", "P.Created", "C.Enabled", "P.Enabled", "P.Start", "C.Start", "P.Update", "C.Update"}},
    {"hiding and showing again is neither created nor started twice",
     [](World& world) {
         Node& parent = world.Root().AddChild(Family());
         // Starts are done before the mark, so a second Start after the showing would stand out.
         world.RunStarts();
         LifeProbe::Journal().push_back("-");
         parent.SetActive(false);
         parent.SetActive(true);
         world.RunStarts();
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "P.Start", "C.Start", "-", "C.Disabled",
      "P.Disabled", "C.Enabled", "P.Enabled"}},
    {"components of one node keep their order",
     [](World& world) {
         auto node = std::make_unique<Node>("N");
         Probe(*node, "first");
         Probe(*node, "second");
         world.Root().AddChild(std::move(node));
         world.RunStarts();
     },
     {"first.Created", "second.Created", "first.Enabled", "second.Enabled", "first.Start", "second.Start"}},
    {"a component added in code is created at once and starts later",
     [](World& world) {
         Node& node = world.Root().AddChild("N");
         Probe(node);
         LifeProbe::Journal().push_back("-");
         world.RunStarts();
     },
     {"N.Created", "N.Enabled", "-", "N.Start"}},
    {"what an update makes starts before it is drawn",
     [](World& world) {
         Probe(world.Root().AddChild("A")).react = [](LifeProbe& probe, std::string_view hook) {
             // The child count keeps A from making another child in the second update. New has no
             // part in the update that made it: its Start waits for the late phase and its first
             // Update for the next round.
             if (hook == "Update" && probe.GetNode().ChildCount() == 0)
                 Probe(probe.GetNode().AddChild("New"));
         };
         world.RunStarts();
         world.RunUpdates();
         LifeProbe::Journal().push_back("-");
         world.RunLatePhase();
         world.EndFrame();
         world.RunUpdates();
     },
     {"A.Created", "A.Enabled", "A.Start", "A.Update", "New.Created", "New.Enabled", "-", "New.Start",
      "A.Update", "New.Update"}},
    {"destroyed before it started, it never starts",
     [](World& world) {
         Node& parent = world.Root().AddChild(Family());
         parent.Destroy();
         Frame(world);
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "C.Disabled", "P.Disabled", "C.Destroyed",
      "P.Destroyed"}},
    {"destroyed in the middle of an update, it goes at the frame's end",
     [](World& world) {
         auto node = std::make_unique<Node>("A");
         Probe(*node).react = [](LifeProbe& probe, std::string_view hook) {
             // A comes first, so B is already marked when its turn arrives and logs no Update. It
             // can still be found until EndFrame, which runs its Disabled and Destroyed. A second
             // update would find no B here and follow a null pointer.
             if (hook == "Update") probe.GetNode().Parent()->FindChild("B")->Destroy();
         };
         world.Root().AddChild(std::move(node));
         Probe(world.Root().AddChild("B"));
         world.RunStarts();
         LifeProbe::Journal().push_back("-");
         world.RunUpdates();
         LifeProbe::Journal().push_back(world.Root().FindChild("B") != nullptr ? "B still there" : "B gone");
         world.EndFrame();
         LifeProbe::Journal().push_back(world.Root().FindChild("B") != nullptr ? "B still there" : "B gone");
     },
     {"A.Created", "A.Enabled", "B.Created", "B.Enabled", "A.Start", "B.Start", "-", "A.Update",
      "B still there", "B.Disabled", "B.Destroyed", "B gone"}},
    {"destroying twice is harmless",
     [](World& world) {
         Node& node = world.Root().AddChild("N");
         // First the component alone, then its node twice, all in one frame; each hook may still
         // appear only once.
         Probe(node).Destroy();
         node.Destroy();
         node.Destroy();
         Frame(world);
         Frame(world);
     },
     {"N.Created", "N.Enabled", "N.Disabled", "N.Destroyed"}},
    {"the immediate form runs the hooks at once",
     [](World& world) {
         Node& parent = world.Root().AddChild(Family());
         // The handle must be empty as soon as DestroyNow returns, without waiting for EndFrame.
         const Ref<Node> ref = &parent;
         parent.DestroyNow();
         LifeProbe::Journal().push_back(ref ? "ref live" : "ref empty");
         Frame(world);
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "C.Disabled", "P.Disabled", "C.Destroyed",
      "P.Destroyed", "ref empty"}},
    {"a disabled component is created but neither enabled nor started",
     [](World& world) {
         auto node = std::make_unique<Node>("N");
         // Switched off before it joins the tree, or Enabled would already have run.
         Probe(*node).SetEnabled(false);
         Node& added = world.Root().AddChild(std::move(node));
         Frame(world);
         LifeProbe::Journal().push_back("-");
         ProbeOf(added).SetEnabled(true);
         Frame(world);
     },
     {"N.Created", "-", "N.Enabled", "N.Start", "N.Update"}},
    {"quitting runs the hooks of every node, persistent ones too",
     [](World& world) {
         world.Root().AddChild(Family());
         Probe(world.PersistentRoot().AddChild("Keeper"));
         LifeProbe::Journal().push_back("-");
         // The scene's nodes go first and the persistent ones after them, each subtree being
         // disabled before it is destroyed.
         world.Quit();
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "Keeper.Created", "Keeper.Enabled", "-",
      "C.Disabled", "P.Disabled", "C.Destroyed", "P.Destroyed", "Keeper.Disabled", "Keeper.Destroyed"}},
    {"a re-parented subtree follows the activity of its new parent",
     [](World& world) {
         Node& hidden = world.Root().AddChild("Hidden");
         hidden.SetActive(false);
         Node& parent = world.Root().AddChild(Family());
         LifeProbe::Journal().push_back("-");
         // The subtree is first hidden and then destroyed with the scene, yet Disabled may appear
         // only once.
         parent.SetParent(hidden);
         world.UnloadScene();
         world.EndFrame();
     },
     {"C.Created", "P.Created", "C.Enabled", "P.Enabled", "-", "C.Disabled", "P.Disabled", "C.Destroyed",
      "P.Destroyed"}},
};

TEST(SceneLifecycle, FollowsTheOrderOfEachScenario) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        // The journal is shared by all probes and outlives the world, so each scenario starts by
        // emptying it.
        LifeProbe::Journal().clear();
        {
            // The world is gone before the journal is compared. Hooks run by its destructor would
            // show up as extra entries, so only Quit may end nodes with their hooks.
            World world;
            scenario.steps(world);
        }
        EXPECT_THAT(LifeProbe::Journal(), ElementsAreArray(scenario.journal));
    }
}

TEST(SceneLifecycle, HandlesStayLiveUntilTheFrameEnds) {
    World world;
    Node& node = world.Root().AddChild("N");
    LifeProbe& probe = Probe(node);
    const Ref<Node> nodeRef = &node;
    const Ref<LifeProbe> probeRef = &probe;
    node.Destroy();

    // Destroying the node only marks it, and its component reports the mark too. After EndFrame
    // the plain references dangle, so only the handles may be asked.
    EXPECT_TRUE(nodeRef && probeRef);
    EXPECT_TRUE(probe.IsMarkedForDestruction());
    world.EndFrame();
    EXPECT_FALSE(nodeRef || probeRef);
}

/// Each case destroys something from inside a hook; ASan runs catch any use of freed memory.
struct SelfDestruction {
    const char* name;
    std::string_view hook;
    // Chooses DestroyNow over Destroy; the flag below aims at the parent instead of the probe's
    // own node.
    bool now;
    bool parent;
};

TEST(SceneLifecycle, SurvivesDestroyingItsOwnNodeFromInsideAHook) {
    const SelfDestruction cases[] = {
        {"own node in Start", "Start", false, false},
        {"own node now in Start", "Start", true, false},
        {"own node now in Update", "Update", true, false},
        {"parent now in Update", "Update", true, true},
        {"own node now in Destroyed", "Destroyed", true, false},
        {"parent now in Destroyed", "Destroyed", true, true},
        {"own node now in Enabled", "Enabled", true, false},
    };
    for (const SelfDestruction& test : cases) {
        SCOPED_TRACE(test.name);
        LifeProbe::Journal().clear();
        // The count runs on across tests, so only its change says something about this case.
        const int faults = FaultCount();
        World world;
        Node& parent = world.Root().AddChild("P");
        const Ref<Node> parentRef = &parent;
        auto child = std::make_unique<Node>("C");
        // Set while the child is outside the tree, because the Enabled case must already react
        // during AddChild below.
        Probe(*child).react = [&](LifeProbe& probe, std::string_view hook) {
            if (hook != test.hook) return;
            Node& doomed = test.parent ? *probe.GetNode().Parent() : probe.GetNode();
            test.now ? doomed.DestroyNow() : doomed.Destroy();
            // Writes to the probe after its node was destroyed, so its memory must last until the
            // hook returns. Later hooks are logged under the new label.
            probe.label = "after";
        };
        parent.AddChild(std::move(child));
        Probe(parent);
        // Nothing else would destroy the child in these cases, so the hook under test would never
        // run.
        if (test.hook == "Destroyed") parent.FindChild("C")->Destroy();
        Frame(world);
        Frame(world);

        EXPECT_EQ(FaultCount(), faults);
        const auto& journal = LifeProbe::Journal();
        // Destroyed may be logged before or after the relabelling, so both names are counted and
        // must add up to one.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.Destroyed") +
                      std::count(journal.begin(), journal.end(), "after.Destroyed"),
                  1);
        // The parent may be gone only in the cases that aimed at it.
        EXPECT_EQ(!parentRef, test.parent);
    }
}

TEST(SceneLifecycle, SurvivesALatePhaseListenerDestroyingItsOwner) {
    World world;
    LifeProbe& probe = Probe(world.Root().AddChild("N"));
    // The probe is given as the listener's owner. The first late phase destroys it from inside its
    // own call, and the second must not call the listener again, as its captured reference is
    // dead.
    world.latePhase.Add({&probe, [&probe] {
                             probe.GetNode().DestroyNow();
                             probe.label = "after";
                         }});
    world.RunLatePhase();
    world.RunLatePhase();

    EXPECT_EQ(world.Root().ChildCount(), 0);
}

TEST(SceneLifecycle, KeepsPlayingWhenAHookThrows) {
    World world;
    const int faults = FaultCount();
    Node& node = world.Root().AddChild("N");
    Probe(node).react = [](LifeProbe&, std::string_view hook) {
        if (hook == "Start") throw Error("broken start");
    };
    Probe(node, "next");
    // Drops the entries from joining the tree, so that only the frame's own hooks are compared.
    LifeProbe::Journal().clear();
    Frame(world);

    EXPECT_EQ(FaultCount(), faults + 1);
    // The throw costs one fault and nothing more: the next component still starts, and the one
    // that threw still gets its Update.
    EXPECT_THAT(LifeProbe::Journal(), ElementsAreArray({"N.Start", "next.Start", "N.Update", "next.Update"}));
}

class Listener : public Object {
public:
    void Node_(Node& node) { heard.push_back("node " + node.Name()); }
    // Reads the component's node, so the event has to come while the two are still joined.
    void Component_(Component& component) { heard.push_back("component of " + component.GetNode().Name()); }
    std::vector<std::string> heard;
};

TEST(SceneLifecycle, TellsListenersAfterTheHooksAndBeforeTheCommit) {
    World world;
    Listener listener;
    world.nodeDestroyed.Add({&listener, &Listener::Node_});
    world.componentDestroyed.Add({&listener, &Listener::Component_});
    world.commit.Add({&listener, [&] { listener.heard.push_back("commit"); }});
    Node& parent = world.Root().AddChild(Family());
    // Only the parent's probe reacts, so "hook" is heard once although the child runs its own
    // Destroyed too.
    ProbeOf(parent).react = [&](LifeProbe&, std::string_view hook) {
        if (hook == "Destroyed") listener.heard.push_back("hook");
    };
    parent.Destroy();
    world.EndFrame();

    EXPECT_THAT(listener.heard,
                ElementsAreArray({"hook", "component of C", "component of P", "node C", "node P", "commit"}));
}

class Stepper : public Component {
public:
    // Must be set before the first step, as the hooks use it without a check.
    std::vector<std::string>* log = nullptr;

protected:
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override { log->push_back("update"); }
};

TEST(SceneLifecycle, RunsAsManyFixedStepsAsTheCallerAsks) {
    World world;
    Listener listener;
    auto& stepper = world.Root().AddChild("N").AddComponent<Stepper>();
    stepper.log = &listener.heard;
    world.afterFixedStep.Add({&listener, [&] { listener.heard.push_back("physics"); }});
    world.RunStarts();
    // The event follows each single step, not the whole run, and the later call with 0 must add
    // neither a step nor an event.
    world.RunFixedUpdates(2);
    world.RunUpdates();
    world.RunFixedUpdates(0);

    EXPECT_THAT(listener.heard, ElementsAreArray({"fixed", "physics", "fixed", "physics", "update"}));
}

TEST(SceneLifecycle, SendsBackgroundOnlyToWhatTakesPart) {
    World world;
    Probe(world.Root().AddChild("Shown"));
    Node& hidden = world.Root().AddChild("Hidden");
    Probe(hidden);
    // Hidden only after its probe was created and enabled, so it is the inactive node that keeps
    // the call away, not a missing creation.
    hidden.SetActive(false);
    LifeProbe::Journal().clear();
    world.SendBackground();

    EXPECT_THAT(LifeProbe::Journal(), ElementsAreArray({"Shown.Background"}));
}

}  // namespace
}  // namespace zindora::test
