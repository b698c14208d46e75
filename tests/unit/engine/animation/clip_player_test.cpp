/*
 * Drives a clip player frame by frame on made-up time and checks what it shows, what it reports
 * and in which order. A test makes a chest, plays or queues clips, advances some frames, and
 * compares the player's time, the posed nodes and images, and the moments its listeners heard. The
 * expected numbers rest on the fixture's clips: "open" and "idle" last one second, "close-idle"
 * and "open-idle" half a second, and "open" does not loop.
 */
#include "engine/animation/clip_player.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/template_library.h"
#include "unit/engine/animation/clip_fixture.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

TEST_F(ClipPlayerTest, EndsEachWayOfWrapping) {
    struct Case {
        std::optional<ClipWrap> wrap;
        bool playing;
        double time;
        std::vector<std::string> heard;
    };
    // Each case runs 24 frames, 1.5 s of a 1 s clip. Loop comes round to 0.5 and reports no
    // finish. Once and Clamp both stay at 1.0 and finish, but a clamped clip still counts as
    // playing.
    const std::vector<Case> cases{
        {ClipWrap::Loop, true, 0.5, {"start:open", "complete:open"}},
        {ClipWrap::Once, false, 1.0, {"start:open", "complete:open", "finish:open"}},
        {ClipWrap::Clamp, true, 1.0, {"start:open", "complete:open", "finish:open"}},
        // The clip's own setting: "open" does not loop.
        {std::nullopt, false, 1.0, {"start:open", "complete:open", "finish:open"}},
    };
    for (const Case& each : cases) {
        ClipPlayer& player = MakeChest();
        player.onEvent.Clear();
        player.onStart.Add({&_owner, [this](const std::string& clip) { heard.push_back("start:" + clip); }});
        player.onComplete.Add(
            {&_owner, [this](const std::string& clip) { heard.push_back("complete:" + clip); }});
        player.onFinish.Add(
            {&_owner, [this](const std::string& clip) { heard.push_back("finish:" + clip); }});
        heard.clear();
        player.Play("open", each.wrap);
        Frame(kFrame, 24);
        const std::string name = each.wrap ? EnumName(*each.wrap) : "default";
        EXPECT_EQ(player.IsPlaying(), each.playing) << name;
        EXPECT_DOUBLE_EQ(player.Time(), each.time) << name;
        EXPECT_EQ(heard, each.heard) << name;
        EXPECT_EQ(player.CurrentClip(), "open");
        // The looping case would otherwise go on reporting into the shared list during the cases
        // after it.
        player.GetNode().DestroyNow();
    }
}

TEST_F(ClipPlayerTest, SamplesTracksOntoNodesAndComponents) {
    ClipPlayer& player = MakeChest();
    Node& glow = *player.GetNode().Find("Glow");
    player.Play("open");
    Frame(kFrame, 4);  // a quarter of the way
    // At 0.25 s the glow is still off, as being active cannot be blended, while the lid has risen
    // 0.5 of the 2 units it covers in the whole second.
    EXPECT_EQ(glow.IsActiveSelf(), false);
    EXPECT_EQ(player.GetNode().Find("Lid")->LocalPosition(), Vec3(0, 0.5f, 0));
    Frame(kFrame, 4);
    EXPECT_EQ(glow.IsActiveSelf(), true);
    EXPECT_EQ(Image(player, "Lid").sprite, "lid_open");
    // Glow is named by no skin here, so it ends white.
    EXPECT_EQ(Image(player, "Glow").color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    player.Play("close-idle");
    Frame(kFrame, 3);  // 0.1875 s: past frame 5, which steps
    // Frame 5 lies at 5 / 30 = 0.167 s. Its key steps, so the angle stands at 10 and does not ease
    // towards the next key.
    EXPECT_NEAR(AnglesOf(player.GetNode().Find("Lid")->LocalRotation()).z, 10.0f, 1e-3);
}

TEST_F(ClipPlayerTest, CompletesAtEachLoopsEndAndPassesEventsOnceEachRound) {
    ClipPlayer& player = MakeChest();
    Listen(player);
    player.Play("idle");
    player.SetSpeed(40.0f);  // one frame is 2.5 rounds
    Frame();
    // Moments that fall within one long frame are all reported, in the order of their times: two
    // rounds with event and end, then the third round's event before time stops at 0.5. The start
    // is reported once, not for each round.
    EXPECT_THAT(heard, ElementsAre("start:idle", "event:Bounce", "complete:idle", "event:Bounce",
                                   "complete:idle", "event:Bounce"));
    EXPECT_DOUBLE_EQ(player.Time(), 0.5);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, PlaysTheQueueInOrderAndOnlyTheLastFinishes) {
    ClipPlayer& player = MakeChest();
    Listen(player);
    player.Play("close-idle", ClipWrap::Once);
    player.Queue("open", ClipWrap::Once, 0.25f);
    player.Queue("open-idle");
    // An unknown clip is refused and leaves the queue as it was.
    EXPECT_FALSE(player.Queue("missing"));

    Frame(kFrame, 8);
    // During the delay the ended clip stays the current one. It has completed but not finished,
    // because other clips wait behind it.
    EXPECT_THAT(heard, ElementsAre("start:close-idle", "complete:close-idle"));
    EXPECT_EQ(player.CurrentClip(), "close-idle");
    Frame(kFrame, 4);  // the delay
    EXPECT_EQ(player.CurrentClip(), "open");
    Frame(kFrame, 16);
    // Queued without a delay, this clip takes over in the very frame in which "open" ends.
    EXPECT_EQ(player.CurrentClip(), "open-idle");
    Frame(kFrame, 8);
    // No finish is heard at all: the last clip reaches its end but loops, so the chain goes on.
    EXPECT_THAT(heard, ElementsAre("start:close-idle", "complete:close-idle", "start:open", "event:Burst",
                                   "event:Opened", "complete:open", "start:open-idle", "complete:open-idle"));

    // A chain that ends once: only its last clip finishes it.
    heard.clear();
    player.Play("close-idle", ClipWrap::Once);
    player.Queue("close-idle", ClipWrap::Once);
    player.Queue("close-idle", ClipWrap::Once);
    player.SetSpeed(16.0f);  // the three in one long frame
    // At speed 16, 0.1 s is 1.6 s of clip time, and the three clips need 3 x 0.5 = 1.5 s. The time
    // left over at the end of one clip must be carried into the next.
    Frame(0.1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete:close-idle"), 3);
    EXPECT_THAT(std::vector<std::string>(heard.end() - 2, heard.end()),
                ElementsAre("complete:close-idle", "finish:close-idle"));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, SeeksByTimeFrameAndFraction) {
    ClipPlayer& player = MakeChest();
    player.SetSkin("Red");
    player.Play("open");
    player.SeekFrame(15);  // the game's 30 frames a second
    EXPECT_DOUBLE_EQ(player.Time(), 0.5);
    // A seek shows its pose at once, without a frame in between, and with the skin's sprite in
    // place of the clip's own "lid_open".
    EXPECT_EQ(Image(player, "Lid").sprite, "Chests/red_lid_open");
    player.SeekFraction(0.25);
    EXPECT_DOUBLE_EQ(player.Time(), 0.25);
    EXPECT_EQ(Image(player, "Lid").sprite, "Chests/red_lid");
    // A time past the end is held at the clip's length.
    player.Seek(7.0);
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);

    // Seeking skips what lies between: neither the event at 0.5 nor the end are passed.
    Listen(player);
    player.Play("open");
    // With speed 0 the frames below add no time, so anything heard beyond the start would come
    // from the seek itself.
    player.SetSpeed(0.0f);
    player.Seek(0.75);
    Frame(kFrame, 4);
    EXPECT_THAT(heard, ElementsAre("start:open"));
    EXPECT_DOUBLE_EQ(player.Time(), 0.75);
    player.SetSpeed(1.0f);
    // Four frames lead from 0.75 to the end. What lies on that way is reported; "Burst", which the
    // seek jumped over, is not made up for.
    Frame(kFrame, 4);
    EXPECT_THAT(heard, ElementsAre("start:open", "event:Opened", "complete:open", "finish:open"));
}

TEST_F(ClipPlayerTest, SpeedZeroHoldsTheFrameAndPassesNothing) {
    ClipPlayer& player = MakeChest();
    Listen(player);
    player.Play("idle");
    Frame(kFrame, 2);
    player.SetSpeed(0.0f);
    const Vec3 held = player.GetNode().LocalScale();
    // 40 frames are 2.5 s, enough for two ends of "idle" if time still ran.
    Frame(kFrame, 40);
    EXPECT_DOUBLE_EQ(player.Time(), 0.125);
    EXPECT_EQ(player.GetNode().LocalScale(), held);
    EXPECT_THAT(heard, ElementsAre("start:idle"));
    // A negative speed becomes 0, so a clip cannot run backwards.
    player.SetSpeed(-3.0f);
    EXPECT_EQ(player.Speed(), 0.0f);
}

TEST_F(ClipPlayerTest, SkinsSwapSpritesAndColoursAndPutTheRestPoseBack) {
    ClipPlayer& player = MakeChest();
    // A skin shows as soon as it is set, with no clip playing and no frame run.
    EXPECT_TRUE(player.SetSkin("Red"));
    EXPECT_EQ(Image(player, "Lid").sprite, "Chests/red_lid");
    EXPECT_EQ(Image(player, "Body").sprite, "Chests/red_body");
    EXPECT_EQ(Image(player, "Glow").color, (Color{1, 0, 0, 1}));

    player.Play("open");
    Frame(kFrame, 16);
    EXPECT_EQ(Image(player, "Lid").sprite, "Chests/red_lid_open");
    // "open" has already ended after its 16 frames, yet the change of skin must still redraw the
    // frame it stopped on.
    EXPECT_TRUE(player.SetSkin("Green"));
    EXPECT_EQ(player.SkinName(), "Green");
    // The pose comes back, then the clip shows its frame in the new skin.
    EXPECT_EQ(Image(player, "Lid").sprite, "Chests/green_lid_open");
    EXPECT_EQ(Image(player, "Body").sprite, "Chests/green_body");
    EXPECT_EQ(Image(player, "Glow").color, (Color{0, 1, 0, 1}));

    // An unknown skin is refused and the present one stays.
    EXPECT_FALSE(player.SetSkin("Blue"));
    EXPECT_EQ(player.SkinName(), "Green");
}

TEST_F(ClipPlayerTest, FrameCallbacksRunInOrderOnceAPass) {
    ClipPlayer& player = MakeChest();
    std::vector<std::string> calls;
    const Callback<> last{&_owner, [&] { calls.push_back("last"); }};
    // The same callback on the same frame is taken once, while a different one may share that
    // frame.
    EXPECT_EQ(player.AddFrameCallback("open", 30, last), FrameCallbackResult::Added);
    EXPECT_EQ(player.AddFrameCallback("open", 30, last), FrameCallbackResult::AlreadyAdded);
    EXPECT_EQ(player.AddFrameCallback("open", 30, {&_owner, [&] { calls.push_back("second"); }}),
              FrameCallbackResult::Added);
    EXPECT_EQ(player.AddFrameCallback("open", 0, {&_owner, [&] { calls.push_back("first"); }}),
              FrameCallbackResult::Added);
    // Frame 30 is the end of the 1 s clip and the last that may be named; 31 and -1 fall outside.
    EXPECT_EQ(player.AddFrameCallback("open", 31, last), FrameCallbackResult::FrameOutOfRange);
    EXPECT_EQ(player.AddFrameCallback("open", -1, last), FrameCallbackResult::FrameOutOfRange);
    EXPECT_EQ(player.AddFrameCallback("shut", 0, last), FrameCallbackResult::NoSuchClip);

    player.Play("open", ClipWrap::Loop);
    Frame(kFrame, 8);
    EXPECT_THAT(calls, ElementsAre("first"));
    // The next round begins where the last one ends.
    Frame(kFrame, 8);
    // At 1 s the round ends and the next begins. Frame 30's callbacks run first, in the order they
    // were added, then frame 0 runs for the new round.
    EXPECT_THAT(calls, ElementsAre("first", "last", "second", "first"));
    Frame(kFrame, 16);
    EXPECT_THAT(calls, ElementsAre("first", "last", "second", "first", "last", "second", "first"));
    player.RemoveFrameCallbacks("open");
    // Another whole round passes after the removal and adds nothing to the seven calls.
    Frame(kFrame, 16);
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(ClipPlayerTest, ListenersMayDestroyTheNodeOrPlayAnotherClip) {
    // Destroyed at once from each kind of moment, with more listeners waiting after it.
    for (const char* moment : {"start", "event", "complete", "finish", "frame"}) {
        ClipPlayer& player = MakeChest();
        Listen(player);
        // The Ref tells afterwards whether the node is gone, where a plain pointer would dangle.
        // The listeners hold copies of it.
        const Ref<Node> chest = &player.GetNode();
        const Callback<const std::string&> destroy{&_owner,
                                                   [chest](const std::string&) { chest->DestroyNow(); }};
        const std::string which = moment;
        if (which == "start") player.OnStartOnce(destroy);
        if (which == "event")
            player.OnEventOnce({&_owner, [chest](const ClipEvent&) { chest->DestroyNow(); }});
        if (which == "complete") player.OnCompleteOnce(destroy);
        // Only the last clip of the queue finishes, so this listener is reached after all three
        // clips have run.
        if (which == "finish") player.onFinish.Add(destroy);
        if (which == "frame")
            player.AddFrameCallback("open", 15, {&_owner, [chest] { chest->DestroyNow(); }});
        player.Play("open");
        player.Queue("idle");
        player.Queue("open", ClipWrap::Once);
        player.SetSpeed(40.0f);
        // At speed 40 a frame is 2.5 s, so two frames cover the 3 s of all three clips. Each kind
        // of moment falls inside a frame with more still to report, and the player must stop there
        // once its node is gone.
        Frame(kFrame, 2);
        EXPECT_FALSE(chest) << moment;
        heard.clear();
    }

    // A clip that starts another where it completes: the old one says no more.
    ClipPlayer& player = MakeChest();
    Listen(player);
    // Answers to "close-idle" alone; otherwise "open" would start itself again each time it
    // completed.
    player.onComplete.Add({&player, [&player](const std::string& clip) {
                               if (clip == "close-idle") player.Play("open");
                           }});
    player.Play("close-idle");
    player.SetSpeed(3.0f);
    Frame(kFrame, 2);  // 0.375 s
    Frame(kFrame, 3);  // 0.5625 s: the end of close-idle and the next clip's start
    EXPECT_EQ(player.CurrentClip(), "open");
    // The speed of 3 stays in force for the clip the listener started: six frames are 1.125 s,
    // past the 1 s of "open".
    Frame(kFrame, 6);
    // There is no "finish:close-idle", because the listener put "open" in its place between
    // complete and finish.
    EXPECT_THAT(heard, ElementsAre("start:close-idle", "complete:close-idle", "start:open", "event:Burst",
                                   "event:Opened", "complete:open", "finish:open"));
}

TEST_F(ClipPlayerTest, MixesFromThePoseOfTheClipBefore) {
    ClipPlayer& player = MakeChest();
    Node& lid = *player.GetNode().Find("Lid");
    player.SetMix("open", "open-idle", 0.5f);
    player.Play("open");
    Frame(kFrame, 8);  // the lid at 1 of 2 on its way up
    player.Play("open-idle");
    // Four frames are 0.25 s, half of the 0.5 s mix, so the lid stands halfway from the 1 it was
    // left at to the 2 of "open-idle". Four more end the mix.
    Frame(kFrame, 4);
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 1.5f, 0));
    Frame(kFrame, 4);
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 2, 0));

    // Without a mix the next clip shows at once.
    player.Play("open");
    Frame(kFrame, 8);
    // With "idle" in between, "open" is no longer the clip before "open-idle", so the mix set for
    // that pair plays no part.
    player.Play("idle");
    player.Play("open-idle");
    Frame();
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(ClipPlayerTest, FlipsThePlayersNodeUnderItsOwnScale) {
    ClipPlayer& player = MakeChest();
    // A flip shows at once, even with no clip playing.
    player.SetFlip(true, false);
    EXPECT_EQ(player.GetNode().LocalScale(), Vec3(-1, 1, 1));
    player.Play("idle");
    Frame(kFrame, 8);
    // The clip sets the scale to 1.5 here and the flip changes only its sign, so the two must be
    // kept apart and combined.
    EXPECT_EQ(player.GetNode().LocalScale(), Vec3(-1.5f, 1.5f, 1));
    player.SetFlip(false, true);
    // The new flip is put on the clip's scale without another frame, and x loses its old minus
    // sign.
    EXPECT_EQ(player.GetNode().LocalScale(), Vec3(1.5f, -1.5f, 1));
}

TEST_F(ClipPlayerTest, TemplatesNameTheClipsTheStartClipTheSkinAndHandlers) {
    Node& chest = Instantiate("Templates/Chest", _world.Root());
    auto& player = *chest.GetComponent<ClipPlayer>();
    EXPECT_TRUE(player.HasClip("open-idle"));
    // The start clip comes with the frame's start phase, so nothing can be asked of the player
    // before one frame has run.
    Frame();
    EXPECT_EQ(player.CurrentClip(), "open");
    EXPECT_EQ(player.SkinName(), "Green");
    EXPECT_EQ(Image(player, "Body").sprite, "Chests/green_body");
    Frame(kFrame, 16);
    // The template ties the player to the probe's handler, which must be called once with the
    // clip's name.
    EXPECT_THAT(chest.GetComponent<ChestProbe>()->finished, ElementsAre("open"));

    // A copy holds the same clips and starts afresh, with the skin the original shows now.
    player.SetSkin("Red");
    Node& copy = Clone(chest, _world.Root());
    Frame();
    EXPECT_EQ(copy.GetComponent<ClipPlayer>()->CurrentClip(), "open");
    EXPECT_EQ(Image(*copy.GetComponent<ClipPlayer>(), "Body").sprite, "Chests/red_body");

    // A player whose clip was chosen in code before it started keeps it.
    Node& other = Instantiate("Templates/Chest", _world.Root());
    other.GetComponent<ClipPlayer>()->Play("idle");
    Frame();
    EXPECT_EQ(other.GetComponent<ClipPlayer>()->CurrentClip(), "idle");
}

TEST_F(ClipPlayerTest, HiddenPlayersStandStill) {
    ClipPlayer& player = MakeChest();
    player.Play("idle");
    Frame(kFrame, 2);
    player.GetNode().SetActive(false);
    Frame(kFrame, 4);
    EXPECT_DOUBLE_EQ(player.Time(), 0.125);
    player.GetNode().SetActive(true);
    Frame(kFrame, 2);
    // Counting goes on from 0.125, where it stood when the chest was hidden; the four hidden
    // frames are not made up for.
    EXPECT_DOUBLE_EQ(player.Time(), 0.25);
    // A part that goes while the clip plays is left alone.
    player.Play("open");
    player.GetNode().Find("Lid")->DestroyNow();
    Frame(kFrame, 16);
    // "open" still moves the missing lid, and its tracks for the other parts must run on: the glow
    // is switched on as usual.
    EXPECT_TRUE(Image(player, "Glow").GetNode().IsActiveSelf());

    // A Play that fails leaves the current clip in place.
    EXPECT_FALSE(player.Play("missing"));
    EXPECT_EQ(player.CurrentClip(), "open");
    player.Stop();
    // Stop also clears the clip's name, whereas a clip that ends by itself stays the current one.
    EXPECT_EQ(player.CurrentClip(), "");
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace zindora::test
