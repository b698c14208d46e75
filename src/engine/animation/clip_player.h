#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// What a clip does at its end.
ZINDORA_ENUM(ClipWrap,
             /// Starts again, and completes at each end.
             Loop,
             /// Stops on its last frame.
             Once,
             /// Holds its last frame and counts as playing on, until another clip is played.
             Clamp);

/// How a frame callback was taken.
enum class FrameCallbackResult { Added, NoSuchClip, FrameOutOfRange, AlreadyAdded };

/// Plays keyframe clips on the nodes below its own: a chest that shakes, opens and shines, the
/// magic wand's flash, a booster's pop. One clip plays at a time, with clips queued after it; each
/// has its skin, speed and flip, and listeners hear it start, pass its named events, complete at
/// each end (every loop's too) and finish once nothing more is queued. It runs on game time in the
/// world's late phase, after the components' updates, so that a clip has the last word on what it
/// animates; a player that is not active in the tree stands still.
///
/// A listener may destroy the node, play another clip or seek: the player stops what it was doing
/// at once and goes on from the new state in the next frame.
///
///     <ClipPlayer clips="Animations/Chest" clip="idle" skin="Red" onFinish="ChestOpened"/>
class ClipPlayer : public Component {
public:
    /// The rate at which the game counts frames when it seeks to one.
    static constexpr float kGameFrameRate = 30.0f;

    ClipPlayer();
    ~ClipPlayer() override;

    static void Declare(Declaration<ClipPlayer>& declare);

    /// Adds every clip of the file ("Animations/Chest"); a later clip of the same name wins.
    void AddClips(std::string_view path);
    [[nodiscard]] const Clip* FindClip(std::string_view name) const;
    [[nodiscard]] bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// How many of the player's files hold a clip of that name; `FindClip` gives the last file's.
    [[nodiscard]] int CountClips(std::string_view name) const;

    /// Starts the clip from its beginning, replacing the current one and the queue. Without a wrap
    /// the clip's own loop setting decides. A name that the player does not hold is logged and
    /// changes nothing.
    bool Play(std::string_view name, std::optional<ClipWrap> wrap = std::nullopt);
    /// Plays the clip `delay` seconds after the end of the current one (of its current round, if it
    /// loops), or at once after the delay when nothing plays.
    bool Queue(std::string_view name, std::optional<ClipWrap> wrap = std::nullopt, float delay = 0.0f);
    void ClearQueue() { _queue.clear(); }
    /// Holds the current pose and forgets the clip and the queue.
    void Stop();

    /// True from `Play` until a clip that plays once has ended with nothing queued.
    [[nodiscard]] bool IsPlaying() const;
    /// The clip that last started, or empty.
    [[nodiscard]] const std::string& CurrentClip() const;
    [[nodiscard]] ClipWrap Wrap() const { return _wrap; }
    void SetWrap(ClipWrap wrap) { _wrap = wrap; }

    /// A multiple of game time; 0 holds the clip where it is.
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }

    /// Seconds into the current clip.
    [[nodiscard]] double Time() const { return _time; }
    [[nodiscard]] double Length() const;
    /// Shows the clip at once at that time, within its length; what lies between is skipped, its
    /// events too.
    void Seek(double seconds);
    void SeekFrame(int frame, float framesPerSecond = kGameFrameRate);
    void SeekFraction(double fraction);

    /// Swaps the sprites and colours that clips name, and puts the rest pose back. A name that the
    /// clips do not know is logged and changes nothing.
    bool SetSkin(std::string_view name);
    [[nodiscard]] const std::string& SkinName() const { return _skinName; }

    /// Blends from the pose that `from` showed into `to` over `seconds` whenever `to` is played
    /// right after `from`. Numbers, positions and colours blend; flags and sprites switch at once.
    void SetMix(std::string_view from, std::string_view to, float seconds);

    /// Mirrors the player's node on its x or y axis.
    void SetFlip(bool x, bool y);
    [[nodiscard]] bool IsFlippedX() const { return _flipX; }
    [[nodiscard]] bool IsFlippedY() const { return _flipY; }

    /// Calls `callback` whenever the clip's play reaches the frame, counted at the clip's own rate:
    /// 0 is its start and `Clip::LastFrame` its end. Callbacks of one frame run in the order they
    /// were added; the same callback twice is refused.
    FrameCallbackResult AddFrameCallback(std::string_view clip, int frame, Callback<> callback);
    void RemoveFrameCallbacks(std::string_view clip);

    /// Each clip as it starts, by name.
    Event<const std::string&> onStart;
    /// Each named event of a clip as the play passes it.
    Event<const ClipEvent&> onEvent;
    /// Each end of a clip: every round of a loop, and the end of a clip that does not loop.
    Event<const std::string&> onComplete;
    /// The end of the last clip of a chain, with nothing queued after it; never for a loop.
    Event<const std::string&> onFinish;

    /// Listeners for the next time only; they run before those that stay.
    void OnStartOnce(Callback<const std::string&> listener) { _startOnce.push_back(std::move(listener)); }
    void OnEventOnce(Callback<const ClipEvent&> listener) { _eventOnce.push_back(std::move(listener)); }
    void OnCompleteOnce(Callback<const std::string&> listener) {
        _completeOnce.push_back(std::move(listener));
    }
    void OnFinishOnce(Callback<const std::string&> listener) { _finishOnce.push_back(std::move(listener)); }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Start() override;

private:
    enum class State { Idle, Playing, Waiting, Ended };

    struct Queued {
        const Clip* clip = nullptr;
        std::optional<ClipWrap> wrap;
        float delay = 0.0f;
    };
    struct Mix {
        std::string from;
        std::string to;
        float seconds = 0.0f;
    };
    struct FrameMark {
        const Clip* clip = nullptr;
        int frame = 0;
        double time = 0.0;
        std::vector<Callback<>> callbacks;
    };
    /// A track of the current clip and what it drives.
    struct Bound {
        const Track* track = nullptr;
        Ref<Node> node;
        Ref<Component> component;
        const std::function<void(Component&, const TrackValue&)>* set = nullptr;
        std::optional<Vec4> mixFrom;
    };

    void LatePhase();
    void Advance(double seconds);
    /// Plays on through the current clip; false when the play has stopped or been changed.
    bool PlayOn(double& seconds);
    bool EndRound();
    void Begin(const Clip& clip, std::optional<ClipWrap> wrap);
    void StartQueued();
    void Bind(const Clip& clip);
    /// False when showing a node ran hooks that changed the play or destroyed the player.
    bool Show();
    void Apply(const Bound& bound, TrackValue value);
    void ApplyPose();
    /// Runs the events and frame callbacks from `from` to `to`; false when the play was changed.
    bool Pass(double from, double to, bool fromIncluded);
    [[nodiscard]] const Clip* Find(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    [[nodiscard]] float MixTime(const Clip& from, const Clip& to) const;
    [[nodiscard]] const Track* FindTrack(const Clip& clip, const Track& like) const;

    template <class... Args>
    bool Raise(std::vector<Callback<Args...>>& once, const Event<Args...>& event,
               std::type_identity_t<Args>... args);

    std::vector<std::string> _paths;
    std::string _startClip;
    std::string _skinName;
    bool _skinChosen = false;

    std::vector<std::shared_ptr<const ClipSet>> _sets;
    const Skin* _skin = nullptr;
    const Clip* _clip = nullptr;
    State _state = State::Idle;
    ClipWrap _wrap = ClipWrap::Once;
    double _time = 0.0;
    float _speed = 1.0f;
    double _wait = 0.0;
    /// Whether the next pass includes the time it starts from: at the start of each round.
    bool _fromIncluded = false;
    bool _announce = false;
    /// Changes whenever something outside the play moves it, so that the play can tell.
    std::uint64_t _serial = 0;
    std::vector<Queued> _queue;
    std::vector<Bound> _bound;
    std::vector<Mix> _mixes;
    float _mixSeconds = 0.0f;
    double _mixElapsed = 0.0;
    std::vector<FrameMark> _marks;
    bool _flipX = false;
    bool _flipY = false;
    bool _listening = false;

    std::vector<Callback<const std::string&>> _startOnce;
    std::vector<Callback<const ClipEvent&>> _eventOnce;
    std::vector<Callback<const std::string&>> _completeOnce;
    std::vector<Callback<const std::string&>> _finishOnce;
};

}  // namespace zindora
