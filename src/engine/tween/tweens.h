#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace zindora {

/// Every running tween and sequence of the game. The engine owns it and calls
/// `Update(clock.Delta(), clock.UnscaledDelta())` once a frame, after the routines; game code
/// reaches it through `Get()`, since handles and factories are used everywhere. An exception from a
/// tween's setter or callback is reported and ends that tween alone.
///
/// A tween ends with its owner: once the owner has been destroyed the tween is dropped unplayed and
/// its callbacks never run. An unset owner makes a tween that only completion or a kill ends.
/// Factories take a getter and a setter, so this system knows no node; a factory for a property is
/// three lines, and may capture the node itself because the tween cannot outlive it:
///
///     Tween MoveLocal(Node& node, Vec3 to, float duration) {
///         return Tweens::Get().To(node.Id(), [&node] { return node.LocalPosition(); },
///                                 [&node](Vec3 at) { node.SetLocalPosition(at); }, to, duration);
///     }
///
/// Nothing is played inside its creation: a tween of no length, or an empty sequence, completes
/// at the next update. Tweens are played in the order they were made, so of two on one value the
/// newer one wins, unless they are relative (`By`): those add up. Storage is reused, so a frame in
/// which no tween is created allocates nothing.
class Tweens : public Current<Tweens> {
public:
    /// Room made at the start. More is made whenever it is needed: no tween is ever refused.
    explicit Tweens(std::size_t tweens = 500, std::size_t sequences = 50);
    ~Tweens();

    /// Moves every playing tween on by the frame's game or real time, as each one asks.
    void Update(float scaledDelta, float unscaledDelta);

    /// From the value that `get` reads when the tween starts to `to`.
    template <Tweenable T, class Get, class Set>
    Tween To(ObjectId owner, Get get, Set set, T to, float duration) {
        return Create(
            owner, std::make_unique<LerpValue<T, Get, Set>>(std::move(get), std::move(set), std::nullopt, to),
            duration);
    }
    /// From a given value: counters and other values that nothing reads back.
    template <Tweenable T, class Set>
    Tween FromTo(ObjectId owner, Set set, T from, T to, float duration) {
        return Create(owner,
                      std::make_unique<LerpValue<T, detail::NoGetter, Set>>(detail::NoGetter{},
                                                                            std::move(set), from, to),
                      duration);
    }
    /// Adds `change` over the tween; relative tweens on one value add up.
    template <Addable T, class Get, class Set>
    Tween By(ObjectId owner, Get get, Set set, T change, float duration) {
        return Create(owner,
                      std::make_unique<AdditiveValue<T, Get, Set>>(std::move(get), std::move(set), change),
                      duration);
    }
    /// Turns Euler angles in degrees, which `get` and `set` carry.
    template <class Get, class Set>
    Tween Rotate(ObjectId owner, Get get, Set set, Vec3 angles, float duration,
                 RotationMode mode = RotationMode::Shortest) {
        return Create(owner,
                      std::make_unique<RotationValue<Get, Set>>(std::move(get), std::move(set), angles, mode),
                      duration);
    }
    /// Shakes a position and leaves it where it would have been. The shake adds to the value, like
    /// `By`, so relative moves go on under it; a `To` on the same value overrides it. Linear unless
    /// eased otherwise.
    template <class Get, class Set>
    Tween Shake(ObjectId owner, Get get, Set set, float duration, const ShakeSettings& settings) {
        Tween shake = Create(
            owner, std::make_unique<ShakeValue<Get, Set>>(std::move(get), std::move(set), settings, duration),
            duration);
        shake.SetEase(Ease::Linear);
        return shake;
    }
    /// Runs `then` after `seconds` of game time; kill it to cancel.
    Tween Delay(ObjectId owner, float seconds, Callback<> then = nullptr);
    /// An empty sequence, played from the next update on.
    Sequence NewSequence(ObjectId owner);
    /// For factories of values of other kinds.
    Tween Create(ObjectId owner, std::unique_ptr<TweenValue> value, float duration);

    /// Ids and targets are matched among tweens of every owner. Pieces of a sequence stop without
    /// completing and without their callbacks; the sequence plays on.
    void Kill(std::string_view id, bool complete = false);
    void Kill(ObjectId target, bool complete = false);
    void Pause(ObjectId target);
    void Play(ObjectId target);
    void PauseAll();
    void PlayAll();
    /// Pauses the playing tweens whose owner or target `holds` names, and returns those, so that
    /// whoever paused them plays exactly them again: a box over a scene stops that scene alone and
    /// leaves paused what others paused.
    std::vector<Tween> PauseWhere(const std::function<bool(ObjectId)>& holds);

private:
    template <class>
    friend class TweenControls;
    friend class Sequence;
    class Busy;

    static constexpr std::uint32_t kNoParent = UINT32_MAX;

    /// A tween or a callback on a sequence's timeline.
    struct Piece {
        double at = 0.0;
        std::uint32_t slot = 0;
        /// 0 for a callback.
        std::uint32_t generation = 0;
        Callback<> callback;
        /// The piece's own time last shown; below 0 before the timeline first reached it.
        double shown = -1.0;
        bool fired = false;
    };

    struct Record {
        std::uint32_t generation = 1;
        bool alive = false;
        bool isSequence = false;
        ObjectId owner;
        ObjectId target;
        std::string id;
        std::unique_ptr<TweenValue> value;
        std::vector<Piece> pieces;
        std::uint32_t parent = kNoParent;
        /// The length of one round; for a speed-based tween the speed until it starts.
        double duration = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        /// Where a sequence places a joined piece.
        double lastPlaced = 0.0;
        /// The time last shown on a sequence's timeline; below 0 before the first.
        double position = -1.0;
        int loops = 1;
        int loop = 0;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        TweenTime time = TweenTime::Game;
        bool from = false;
        bool speedBased = false;
        bool paused = false;
        bool started = false;
        bool finished = false;
        bool completing = false;
        std::uint64_t born = 0;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onStep;
        Callback<> onComplete;
        Callback<> onKill;

        void Reset();
    };

    [[nodiscard]] Record* Find(std::uint32_t slot, std::uint32_t generation);
    [[nodiscard]] bool IsPlayable(const Record& record) const;
    std::uint32_t Allocate(ObjectId owner);
    [[nodiscard]] static Record* Lookup(std::uint32_t slot, std::uint32_t generation);
    [[nodiscard]] static Tween AsTween(std::uint32_t slot, std::uint32_t generation);
    void Place(const Sequence& sequence, const Tween& tween, std::optional<double> at, bool join);
    void PlaceCallback(Record& timeline, double at, Callback<> callback);
    void Advance(std::uint32_t slot, double delta);
    bool Show(std::uint32_t slot, double time);
    void ShowTimeline(std::uint32_t slot, double at, int loop);
    void ShowPieces(std::uint32_t slot, double at);
    void Start(Record& record);
    void KillSlot(std::uint32_t slot, bool complete);
    void Complete(std::uint32_t slot);
    void End(std::uint32_t slot, bool runOnKill);
    void Flush();
    [[nodiscard]] static double Span(const Record& record);

    /// Never shrinks, and keeps each record in place, so a record stays valid while its own
    /// callbacks create tweens.
    std::deque<Record> _records;
    std::vector<std::uint32_t> _vacant;
    /// Top-level tweens in the order they were made.
    std::vector<std::uint32_t> _playing;
    std::vector<std::uint32_t> _dying;
    int _busy = 0;
    std::uint64_t _pass = 0;
    bool _closing = false;
};

}  // namespace zindora
