/*
 * Plays sequences on made-up frames and checks when their pieces, intervals and callbacks run.
 * Each test builds a timeline from tweens, steps it by hand and compares the values the setters
 * wrote with the place reached on that timeline. Later tests cover loops, restarts, pauses and
 * nesting, and what is left playing when a piece, a piece's owner or the sequence itself goes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "unit/engine/tween/tween_fixture.h"

namespace zindora {
namespace {

/// A dialog's panel as the pop-in sees it.
struct Panel : Object {
    Vec3 at{};
    float alpha = 1.0f;
    bool interactable = true;

    // The lambdas hold this panel's address, so the tween is made under the panel's own Id: once
    // the panel is destroyed, the tween is skipped and they no longer run.
    Tween MoveTo(Vec3 to, float duration) {
        return Tweens::Get().To(
            Id(), [this] { return at; }, [this](Vec3 now) { at = now; }, to, duration);
    }
    Tween FadeTo(float to, float duration) {
        return Tweens::Get().To(
            Id(), [this] { return alpha; }, [this](float now) { alpha = now; }, to, duration);
    }
};

TEST_F(TweenTest, DialogPopInDropsOvershootsAndSettles) {
    Panel panel;
    panel.at = {0, 200, 0};
    panel.alpha = 0.0f;
    panel.interactable = false;
    // Join starts with the piece appended before it, and the next Append waits for both. The fade
    // and the drop fill 0 to 0.2 s, the settling 0.2 to 0.3 s, and the callback stands at 0.3 s.
    tweens.NewSequence(panel.Id())
        .Append(panel.FadeTo(1.0f, 0.2f))
        .Join(panel.MoveTo({0, -10, 0}, 0.2f))
        .Append(panel.MoveTo({0, 0, 0}, 0.1f))
        .AppendCallback({&panel, [&] { panel.interactable = true; }})
        .SetId("Dialog_Base_Open");
    Step(0.1f, 2);
    EXPECT_NEAR(panel.at.y, -10.0f, 1e-4);
    EXPECT_FLOAT_EQ(panel.alpha, 1.0f);
    EXPECT_FALSE(panel.interactable);
    Step(0.1f);
    EXPECT_NEAR(panel.at.y, 0.0f, 1e-4);
    EXPECT_TRUE(panel.interactable);
}

TEST_F(TweenTest, ScalePopPassesItsOvershootAndEndsAtItsSize) {
    float scale = 0.0f;
    std::vector<float> seen;
    const auto get = [&] { return scale; };
    const auto set = [&](float now) { scale = now; };
    bool done = false;
    tweens.NewSequence(owner.Id())
        .Append(tweens.To(owner.Id(), get, set, 1.1f, 0.2f))
        .AppendInterval(0.1f)
        .Append(tweens.To(owner.Id(), get, set, 0.95f, 0.1f))
        .Append(tweens.To(owner.Id(), get, set, 1.0f, 0.1f))
        .OnComplete({&owner, [&] { done = true; }});
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.1f);
        seen.push_back(scale);
    }
    // The frames end at 0.1 to 0.5 s, so seen[1] is the end of the first piece, seen[2] lies in
    // the interval, and seen[3] and seen[4] are the ends of the last two pieces.
    EXPECT_NEAR(seen[1], 1.1f, 1e-5);
    EXPECT_NEAR(seen[3], 0.95f, 1e-5);
    EXPECT_NEAR(seen[4], 1.0f, 1e-5);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, InsertIntervalAndAnEaseOverTheWholeSequence) {
    float x = 0.0f;
    float y = 0.0f;
    // The inserted piece neither moves the append point nor lengthens the whole: 1 s of interval
    // and 1 s of tween make 2 s, and the outer ease bends the time along those 2 s.
    tweens.NewSequence(owner.Id())
        .AppendInterval(1.0f)
        .Append(tweens
                    .FromTo(
                        owner.Id(), [&](float now) { x = now; }, 0.0f, 10.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .Insert(0.0f, tweens
                          .FromTo(
                              owner.Id(), [&](float now) { y = now; }, 0.0f, 1.0f, 0.5f)
                          .SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    Step(0.5f, 2);  // a quarter of the eased way: the timeline at 0.5 s
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(x, 0.0f);
    Step(0.5f);  // the timeline at 2 * 0.75² = 1.125 s
    EXPECT_NEAR(x, 1.25f, 1e-4);
}

TEST_F(TweenTest, RestartingSequencePlaysItsCallbacksAndPiecesEachRound) {
    std::vector<std::string> log;
    float scale = 0.0f;
    // One round lasts 1 s, half of it the tween and half the interval, with the call at its very
    // start.
    tweens.NewSequence(owner.Id())
        .AppendCallback({&owner, [&] { log.emplace_back("poll"); }})
        .Append(tweens
                    .FromTo(
                        owner.Id(), [&](float now) { scale = now; }, 0.0f, 1.0f, 0.5f)
                    .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetLoops(kForever);
    Step(0.25f);
    EXPECT_NEAR(scale, 0.5f, 1e-5);
    Step(0.25f, 3);  // the second round begins: back to the start, and the call again
    EXPECT_NEAR(scale, 0.0f, 1e-5);
    EXPECT_EQ(log.size(), 2u);
    // This ends at exactly 2 s, so the third round has begun and made its call.
    Step(0.25f, 4);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, RestartedPollWaitsItsWholeIntervalAgainAndAPausedOneResumesWhereItStood) {
    int polls = 0;
    Sequence poll = tweens.NewSequence(owner.Id())
                        .AppendInterval(1.0f)
                        .AppendCallback({&owner, [&] { ++polls; }})
                        .SetLoops(kForever);
    Step(0.1f, 15);  // one call at 1 s, half into the second round
    ASSERT_EQ(polls, 1);
    poll.Restart();
    // The restart came 0.5 s into the round. Had the old round gone on, its call would have fallen
    // within these 0.9 s.
    Step(0.1f, 9);
    EXPECT_EQ(polls, 1) << "a restart waits a whole interval, not the rest of the round";
    Step(0.1f, 2);
    EXPECT_EQ(polls, 2);
    poll.Pause();
    // Three seconds pass while paused and none of them count.
    Step(0.1f, 30);
    poll.Play();
    Step(0.1f, 8);  // it paused 0.1 s into its round
    EXPECT_EQ(polls, 2);
    // 0.1 s before the pause and 1.0 s after it make 1.1 s, just past the end of the round.
    Step(0.1f, 2);
    EXPECT_EQ(polls, 3) << "a resumed poll goes on from where it paused";
    Sequence paused = tweens.NewSequence(owner.Id()).AppendInterval(1.0f).SetLoops(kForever).Pause();
    // Restarting a paused sequence also sets it playing.
    paused.Restart();
    EXPECT_TRUE(paused.IsPlaying());
}

TEST_F(TweenTest, PiecesWhoseOwnerIsGoneAreSkippedAndTheSequencePlaysOn) {
    // Held by pointer so that it can be destroyed while its piece is playing. The sequence itself
    // belongs to the counter, which stays.
    auto flyer = std::make_unique<Panel>();
    Panel counter;
    bool landed = false;
    tweens.NewSequence(counter.Id())
        .Append(flyer->MoveTo({0, 100, 0}, 0.5f))
        .Join(counter.FadeTo(0.0f, 0.5f))
        .OnComplete({&counter, [&] { landed = true; }});
    Step(0.1f);
    flyer.reset();
    // The frames add up to 0.5 s, the planned length: losing a piece neither stops nor shortens
    // the sequence.
    Step(0.1f, 4);
    EXPECT_TRUE(landed);
    EXPECT_FLOAT_EQ(counter.alpha, 0.0f);
}

TEST_F(TweenTest, KillingASequenceEndsItsPiecesAndAPieceKilledAloneStopsOnly) {
    Panel panel;
    const Tween move = panel.MoveTo({0, 100, 0}, 1.0f).SetEase(Ease::Linear);
    const Tween fade = panel.FadeTo(0.0f, 1.0f).SetEase(Ease::Linear);
    bool completed = false;
    // The sequence is owned by another object than its pieces, so a kill by the panel's id reaches
    // only the pieces.
    Sequence sequence = tweens.NewSequence(owner.Id()).Append(move).Join(fade).OnComplete({&owner, [&] {
                                                                                               completed =
                                                                                                   true;
                                                                                           }});
    Step(0.5f);
    tweens.Kill(panel.Id());  // the pieces' target: the move and the fade stop, the sequence plays on
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FALSE(move.IsActive());
    Step(0.5f);
    // The move was stopped half way to 100 and stays there, though the sequence ran on to its end.
    EXPECT_NEAR(panel.at.y, 50.0f, 1e-4);
    EXPECT_TRUE(completed);

    const Tween again = panel.MoveTo({0, 0, 0}, 1.0f);
    Sequence other = tweens.NewSequence(owner.Id()).Append(again);
    Step(0.1f);
    // Set only now because the callback uses the handle itself. The kill takes the piece along at
    // once, as the check inside the callback shows.
    other.OnUpdate({&owner, [&] {
                        other.Kill();
                        EXPECT_FALSE(again.IsActive());
                    }});
    Step(0.1f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, YoyoSequenceGoesBackOverItsPieces) {
    float x = 0.0f;
    tweens.NewSequence(owner.Id())
        .Append(tweens
                    .FromTo(
                        owner.Id(), [&](float now) { x = now; }, 0.0f, 10.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // 1.5 s is half way through the second round, which runs from 10 back to 0.
    Step(0.5f, 3);
    EXPECT_NEAR(x, 5.0f, 1e-4);
    Step(0.5f);
    EXPECT_NEAR(x, 0.0f, 1e-4);
}

TEST_F(TweenTest, ASequenceInsideARestartingOneReplaysEachRound) {
    std::vector<float> shown;
    int calls = 0;
    Sequence inner =
        tweens.NewSequence(owner.Id())
            .AppendCallback({&owner, [&] { ++calls; }})
            .Append(tweens
                        .FromTo(
                            owner.Id(), [&](float now) { shown.push_back(now); }, 0.0f, 1.0f, 0.5f)
                        .SetEase(Ease::Linear));
    // An outer round is 0.5 s of interval and 0.5 s of the inner sequence, so two rounds take the
    // eight frames of 0.25 s. The outer sequence plays even though it is made with a default
    // ObjectId.
    tweens.NewSequence(ObjectId{}).AppendInterval(0.5f).Append(inner).SetLoops(2);
    Step(0.25f, 8);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(shown.back(), 1.0f);
    // The end value arrives once in each round, neither skipped when the round turns over nor
    // repeated through the next interval.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1.0f), 2);
    EXPECT_FALSE(inner.IsActive());
}

}  // namespace
}  // namespace zindora
