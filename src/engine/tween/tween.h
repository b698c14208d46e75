#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace zindora {

/// How a tween that repeats begins each new round.
enum class LoopType {
    /// From the start again.
    Restart,
    /// Back the way it came, every other round.
    Yoyo,
    /// On from where the last round ended, by the same change.
    Incremental,
};

/// Which time moves a tween on. Game time stops while the game's time scale is 0.
enum class TweenTime { Game, Real };

/// Repeats without end, as a loop count.
inline constexpr int kForever = -1;

/// The controls that every tween and sequence share. The handle names its tween for good: once
/// the tween has completed or been killed the handle reads as inactive and every control does
/// nothing, so a component may keep the handles of its tweens and kill them on destruction.
///
/// Settings are made right after creation and before the first update; a tween placed in a
/// sequence is set before it is placed. Callbacks skip themselves once their owner is gone.
template <class Self>
class TweenControls {
public:
    /// True from creation until the tween completes or is killed.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;

    Self& SetEase(Ease ease);
    /// Tweens carry ids such as "Dialog_Base_Open", so that a step can be stopped by its name.
    Self& SetId(std::string_view id);
    /// What `Tweens::Kill(target)` looks for; the owner unless set.
    Self& SetTarget(ObjectId target);
    /// Seconds before the first round. The start value is read when the delay is over.
    Self& SetDelay(float seconds);
    /// `kForever` for no end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Plays from the given end to the value found when the tween starts.
    Self& From();
    /// The duration given at creation becomes a speed, in units a second.
    Self& SetSpeedBased();
    Self& SetTime(TweenTime time);

    Self& OnStart(Callback<> callback);
    /// After each change of the value.
    Self& OnUpdate(Callback<> callback);
    /// At the end of each round.
    Self& OnStep(Callback<> callback);
    Self& OnComplete(Callback<> callback);
    /// When the tween ends for any reason but its owner's going: completion included.
    Self& OnKill(Callback<> callback);

    /// A tween may be created paused and played later.
    Self& Pause();
    Self& Play();
    /// Back to its start and playing: the delay and the first round again, as if just made. A
    /// poll restarted after a reply waits its whole interval before the next call. Nothing for a
    /// piece placed in a sequence.
    Self& Restart();
    /// Safe from any callback, the tween's own included. Completing puts the value at its end
    /// and runs the completion first.
    void Kill(bool complete = false);

    bool operator==(const TweenControls&) const = default;

protected:
    TweenControls() = default;
    TweenControls(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    friend class Tweens;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// A running change of one value over time: a panel sliding in, a counter counting up, a delayed
/// call. Made by `Tweens`; the factories on top of it say what is changed.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class Tweens;
    using TweenControls::TweenControls;
};

/// Tweens and calls laid out on one timeline and played as one: a dialog's pop-in, a flyer's
/// wait, show and flight. The sequence owns what is placed in it: its pieces are no longer
/// played, paused or killed on their own, and end with it.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    /// After everything placed so far.
    Sequence& Append(Tween tween);
    /// Alongside the piece placed last.
    Sequence& Join(Tween tween);
    /// At a time from the sequence's start.
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> callback);
    Sequence& InsertCallback(float at, Callback<> callback);

    /// Places this sequence in another one.
    operator Tween() const;

private:
    friend class Tweens;
    using TweenControls::TweenControls;
};

}  // namespace zindora
