/*
 * Drives a countdown component on a small hand-built node tree by running the engine for set
 * lengths of time, then reads back its text, bar fill, alarm node and count of time-up calls.
 * Pauses arrive as dispatcher events, and the interstitial gate is reached through static members,
 * so both are shared state that has to be emptied between tests. Two further tests cover
 * neighbours of the countdown: pausing the tweens below a node, and the icons that fly to a score
 * label.
 */
#include "game/park/common/time_progress.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/park/common/update_score_control.h"
#include "game/play/level_inter_ad.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using park::TimeProgress;
using park::UpdateScoreControl;

class TimeProgressTest : public DataTest {
protected:
    // The component's fields are set before the first frame, so that it already has its nodes when
    // the engine first updates it. The node names can mislead: the bar field is the Image on Warn,
    // while the node called Fill is the calm look that gives way to the alarm. Ring starts
    // inactive so that a test can tell when the alarm has switched it on.
    void SetUp() override {
        Node& node = GetEngine().Tree().Root().AddChild("Countdown");
        node.AddComponent<UiRect>();
        Node& bar = node.AddChild("Bar");
        bar.AddComponent<UiRect>();
        Node& warn = bar.AddChild("Warn");
        warn.AddComponent<UiRect>();
        auto& red = warn.AddComponent<Image>();
        Node& calm = bar.AddChild("Fill");
        calm.AddComponent<UiRect>();
        calm.AddComponent<Image>();
        Node& text = bar.AddChild("Text");
        text.AddComponent<UiRect>();
        auto& label = text.AddComponent<Label>();
        Node& ring = bar.AddChild("Ring");
        ring.SetActive(false);
        countdown = &node.AddComponent<TimeProgress>();
        countdown->parentNode = &bar;
        countdown->textTime = &label;
        countdown->bar = &red;
        countdown->tfColorNor = &calm;
        countdown->tfClockAni = &ring;
        Frame();
    }
    // Listeners and the interstitial gate are static and outlive a test, so a callback left here
    // could reach into a countdown that belongs to a finished one.
    void TearDown() override {
        DispatcherMgr::Clear();
        LevelInterAd::OnPlaySuc = nullptr;
        LevelInterAd::Reset();
    }

    // The time-up action only adds to ends, which runs on across calls; a test that calls Init
    // again for a new case has to zero it first.
    void Init(float max, float residue, bool isInit = true) {
        countdown->InitTime(max, residue, Unowned([this] { ++ends; }), isInit);
    }
    [[nodiscard]] std::string Shown() const { return countdown->textTime->Text(); }
    [[nodiscard]] float Fill() const { return countdown->bar->FillAmount(); }
    [[nodiscard]] bool Ringing() const { return countdown->tfClockAni->IsActiveSelf(); }

    TimeProgress* countdown = nullptr;
    int ends = 0;
};

// A maximum of 0 means no limit. Neither taking time nor lifting a pause may start such a
// countdown, since it would then be out of time at once.
TEST_F(TimeProgressTest, NoLimitHidesTheCountdownAndNeverEnds) {
    Init(0.0f, 0.0f);
    countdown->Play();
    Run(3.0);
    EXPECT_FALSE(countdown->parentNode->IsActiveSelf());
    EXPECT_EQ(ends, 0);
    countdown->DelTime(0, true);
    countdown->SetGamePause(false, "Any");
    Run(1.0);
    EXPECT_FALSE(countdown->IsRunning());
}

TEST_F(TimeProgressTest, TheCountdownWaitsForPlayRingsUnderHalfAMinuteAndEndsOnce) {
    Init(60.0f, 40.0f);
    EXPECT_TRUE(countdown->parentNode->IsActiveSelf());
    EXPECT_EQ(Shown(), "00:40");
    Run(2.0);
    EXPECT_EQ(countdown->TimeResidue(), 40) << "built paused";
    countdown->Play();
    // 40 - 10.2 leaves 29.8 s. The text and TimeResidue drop the fraction and give 29, while the
    // bar keeps it and stands at 29.8 / 60, about 0.497.
    Run(10.2);
    EXPECT_EQ(Shown(), "00:29");
    EXPECT_TRUE(Ringing());
    EXPECT_FALSE(countdown->tfColorNor->IsActiveSelf());
    EXPECT_NEAR(Fill(), 29.8f / 60.0f, 0.01f);

    // A pause from a box over the game and the interstitial's own both hold the clock.
    DispatcherMgr::Emit("GamePause", true, std::string("Box"));
    Run(3.0);
    EXPECT_EQ(countdown->TimeResidue(), 29);
    DispatcherMgr::Emit("GamePause", false, std::string("Box"));
    DispatcherMgr::Emit("InGame_Interstitial_Start");
    Run(3.0);
    EXPECT_EQ(countdown->TimeResidue(), 29);
    DispatcherMgr::Emit("InGame_Interstitial_End");
    // The pauses took nothing, so 29.8 s are still left here; running 40 s goes well past zero and
    // would show a second time-up call.
    Run(40.0);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(ends, 1);

    countdown->Kill();
    EXPECT_FALSE(Ringing()) << "only a kill calms the bar";
    EXPECT_TRUE(countdown->tfColorNor->IsActiveSelf());
}

// Taking time first cuts the time left to whole seconds and then subtracts. So 7.8 becomes 7 and
// leaves 2, while 3.2 becomes 3, and taking 5 from it empties the clock, which calls the time-up
// action inside DelTime and not on a later frame.
TEST_F(TimeProgressTest, TakenTimeDropsTheFractionAndAnEmptiedClockEndsAtOnce) {
    struct Case {
        float left;
        int taken;
        int endsAfter;
        // Read only for a case that does not end at once.
        int goesOnFrom;
    };
    for (const Case& c : {Case{5.0f, 5, 1, 0}, Case{7.8f, 5, 0, 2}, Case{3.2f, 5, 1, 0}}) {
        ends = 0;
        Init(60.0f, c.left);
        countdown->Play();
        countdown->DelTime(c.taken, true);
        EXPECT_EQ(ends, c.endsAfter) << c.left;
        if (c.endsAfter == 0) {
            EXPECT_EQ(countdown->TimeResidue(), c.goesOnFrom);
            EXPECT_NEAR(Fill(), static_cast<float>(c.goesOnFrom) / 60.0f, 0.001f);
            EXPECT_TRUE(countdown->IsRunning());
        }
        // Long enough for the 2 s left of the 7.8 case to run out, and for a second call to show
        // in the cases that have already ended.
        Run(10.0);
        EXPECT_EQ(ends, 1) << "the time-up action runs once, " << c.left;
    }
    // Added time keeps the bar's full length and the same time-up action.
    ends = 0;
    Init(60.0f, 10.5f);
    // 10.5 is cut to 10 before 20 is added, which gives 30 and a fill of 30 / 60. With false as
    // the last argument the clock stays stopped until Play.
    countdown->AddTime(20, false);
    EXPECT_EQ(countdown->TimeResidue(), 30);
    EXPECT_FALSE(countdown->IsRunning());
    EXPECT_NEAR(Fill(), 0.5f, 0.001f);
    countdown->Play();
    Run(31.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimeProgressTest, AFreezeTakesThePausesAndTheCountdownGoesOnAfterIt) {
    Init(60.0f, 50.0f);
    countdown->Play();
    bool thawed = false;
    // The pause events that follow act on the freeze and not only on the countdown: none of its 5
    // s pass during the 8 s pause.
    countdown->Freeze(5.0f, Unowned([&thawed] { thawed = true; }));
    EXPECT_TRUE(countdown->IsFreeze());
    DispatcherMgr::Emit("GamePause", true, std::string("Box"));
    Run(8.0);
    EXPECT_FALSE(thawed) << "the pause held the freeze";
    DispatcherMgr::Emit("GamePause", false, std::string("Box"));
    // The freeze uses up 5 of these 5.5 s and the countdown the last 0.5. With the 2 s run below
    // that makes 2.5, so 50 becomes 47.5 and reads as 47.
    Run(5.5);
    EXPECT_TRUE(thawed);
    EXPECT_FALSE(countdown->IsFreeze());
    EXPECT_TRUE(countdown->IsRunning());
    Run(2.0);
    EXPECT_EQ(countdown->TimeResidue(), 47) << "2.5 s after the thaw";
}

// The countdown also keeps the interstitial's timer: it arms the gate once the interval has
// passed, provided the player's level has reached the unlock level. A level equal to the unlock
// level is enough, as the 3 here shows.
TEST_F(TimeProgressTest, PlayArmsTheInterstitialAndItsEndResetsTheCountWhileTheCountdownLives) {
    cf_const::gameInterstitialUnlockLv = 3;
    cf_const::gameInterstitialIntervalTime = 60.0f;
    DB::User->Curlv = 3;
    LevelInterAd::Reset();
    Init(120.0f, 120.0f);
    countdown->Play();
    // 59.5 s is just short of the interval of 60; the next second carries the timer over it.
    Run(59.5);
    EXPECT_FALSE(LevelInterAd::IsArmed());
    Run(1.0);
    EXPECT_TRUE(LevelInterAd::IsArmed());
    // Called by hand in place of an advertisement that has played; the countdown had put its own
    // handler here.
    LevelInterAd::OnPlaySuc();
    EXPECT_FLOAT_EQ(countdown->InterstitialTimer(), 0.0f);

    // A rebuild disarms and counts 45 seconds at once.
    countdown->DelTime(1, true);
    EXPECT_FALSE(LevelInterAd::IsArmed());
    EXPECT_FLOAT_EQ(countdown->InterstitialTimer(), 45.0f);
    // 45 + 14.5 = 59.5 is again just under the interval, and one more second arms the gate.
    Run(14.5);
    EXPECT_FALSE(LevelInterAd::IsArmed());
    Run(1.0);
    EXPECT_TRUE(LevelInterAd::IsArmed());

    // Below the level the count stands still.
    DB::User->Curlv = 2;
    Init(120.0f, 120.0f);
    countdown->Play();
    Run(30.0);
    EXPECT_FLOAT_EQ(countdown->InterstitialTimer(), 0.0f);

    // Gone with its scene, the countdown no longer answers the gate.
    countdown->GetNode().Destroy();
    Frame();
    EXPECT_FALSE(LevelInterAd::OnPlaySuc);
    // A call on the emptied handler has to return quietly.
    LevelInterAd::OnPlaySuc();
}

TEST_F(TimeProgressTest, PausingASubtreeLeavesTheRestAndWhatWasPausedBefore) {
    Node& scene = GetEngine().Tree().Root().AddChild("Scene");
    Node& piece = scene.AddChild("Piece");
    Node& outside = GetEngine().Tree().Root().AddChild("Box");
    int inScene = 0;
    int inPiece = 0;
    int inBox = 0;
    // The tween lasts 100 s, far longer than the test, so a count that stands still means a pause
    // and not a finished tween.
    auto counter = [](Node& owner, int& count) {
        return Tweens::Get().FromTo(
            owner.Id(), [&count](float) { ++count; }, 0.0f, 1.0f, 100.0f);
    };
    counter(scene, inScene);
    Tween held = counter(piece, inPiece);
    counter(outside, inBox);
    // Owned by the node outside but aimed at a piece inside the scene, and paused beforehand:
    // PauseUnder must not list it, or PlayAgain would start it.
    Tween stopped = Tweens::Get()
                        .FromTo(
                            outside.Id(), [](float) {}, 0.0f, 1.0f, 100.0f)
                        .SetTarget(piece.Id());
    stopped.Pause();
    std::vector<Tween> paused = TweenMgr::PauseUnder({&scene});
    EXPECT_EQ(paused.size(), 2U) << "the tween already paused is not the box's to play";
    // Zeroed after the pause so that only updates made from here on count.
    inScene = inPiece = inBox = 0;
    Run(1.0);
    EXPECT_EQ(inScene, 0);
    EXPECT_EQ(inPiece, 0);
    EXPECT_GT(inBox, 0);
    TweenMgr::PlayAgain(paused);
    Run(1.0);
    EXPECT_GT(inScene, 0);
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_FALSE(stopped.IsPlaying());
}

// The label jumps to the whole new total when the first icon lands, and does not climb icon by
// icon.
TEST_F(TimeProgressTest, ScoreIconsShowTheTotalFromTheFirstLandingAndAreGoneAfterTheLast) {
    Node& hud = GetEngine().Tree().Root().AddChild("Hud");
    hud.AddComponent<UiRect>();
    Node& count = hud.AddChild("Count");
    count.AddComponent<UiRect>();
    auto& label = count.AddComponent<Label>();
    Node& icon = hud.AddChild("Icon");
    icon.AddComponent<UiRect>().SetAnchoredPosition({-80.0f, 0.0f});
    Node& flier = hud.AddChild("Flier");
    flier.AddComponent<UiRect>();
    flier.SetActive(false);
    auto& score = hud.AddComponent<UpdateScoreControl>();
    score.textui = &label;
    score.tfIco = &flier;
    score.tfEndPos = &icon;
    score.tfParent = &hud;
    score.SetScore(10);
    // The return value is the total before the addition, so 10 and not 15.
    EXPECT_EQ(score.ModifyScore(5), 10);
    EXPECT_EQ(label.Text(), "10") << "adding shows nothing yet";
    score.ModifyScoreShow(5, Vec3(2.0f, 0.0f, 3.0f));
    // Three nodes were built above, and a score of 5 adds five flying icons: 3 + 5 = 8. Each
    // landing removes one, so 7 are left at 0.9 s, 4 at 1.2 s and the first three alone at 1.3 s.
    EXPECT_EQ(hud.ChildCount(), 8);
    Run(0.8);
    EXPECT_EQ(label.Text(), "10");
    Run(0.1);
    EXPECT_EQ(label.Text(), "15");
    EXPECT_EQ(hud.ChildCount(), 7);
    Run(0.3);
    EXPECT_EQ(hud.ChildCount(), 4);
    Run(0.1);
    EXPECT_EQ(hud.ChildCount(), 3) << "the last lands at 1.3 s";
}

}  // namespace
}  // namespace zindora::test
