/*
 * Plays one clip at a time on the nodes below the player. Each late phase, `Advance` spends the
 * frame's scaled time in rounds: it waits out a queued delay or lets `PlayOn` move the time, which
 * shows the pose, then runs the events passed, then ends the round. Listeners and node hooks may
 * destroy the player or change the play in the middle of this, so the steps that call out hold a
 * `Ref` to the player and compare `_serial`, which `Play`, `Stop` and `Seek` raise. A step that
 * returns false tells its callers to leave the frame at once.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace zindora {

ZINDORA_COMPONENT(ClipPlayer);

namespace {

/// A loop far shorter than a frame at a high speed gives up its events past this many rounds.
constexpr int kMostRoundsPerFrame = 256;

// `Apply` takes any nonzero x as on, so a flag blended from 1 to 0 would stay on until the mix
// ended; a name has no halfway value.
bool Blends(TrackKind kind) {
    return kind != TrackKind::Flag && kind != TrackKind::Name;
}

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Declare(Declaration<ClipPlayer>& declare) {
    declare.Field("clips", &ClipPlayer::_paths);
    declare.Field("clip", &ClipPlayer::_startClip);
    declare.Field("skin", &ClipPlayer::_skinName);
    declare.Field("speed", &ClipPlayer::_speed);
    declare.Field("onStart", &ClipPlayer::onStart);
    declare.Field("onEvent", &ClipPlayer::onEvent);
    declare.Field("onComplete", &ClipPlayer::onComplete);
    declare.Field("onFinish", &ClipPlayer::onFinish);
}

void ClipPlayer::AddClips(std::string_view path) {
    // The current clip, the queue, the bound tracks, the frame marks and the skin are plain
    // pointers into these sets. They stay valid because sets are added here and not taken out
    // while the player lives.
    _sets.push_back(ClipSet::Load(path));
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    return Find(name);
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    // Searched from the back, so that the file added last wins.
    for (auto set = _sets.rbegin(); set != _sets.rend(); ++set) {
        if (const Clip* clip = (*set)->FindClip(name)) return clip;
    }
    return nullptr;
}

int ClipPlayer::CountClips(std::string_view name) const {
    return static_cast<int>(std::count_if(_sets.begin(), _sets.end(),
                                          [&](const auto& set) { return set->FindClip(name) != nullptr; }));
}

const Skin* ClipPlayer::FindSkin(std::string_view name) const {
    for (auto set = _sets.rbegin(); set != _sets.rend(); ++set) {
        if (const Skin* skin = (*set)->FindSkin(name)) return skin;
    }
    return nullptr;
}

void ClipPlayer::Created() {
    for (const std::string& path : _paths) AddClips(path);
}

void ClipPlayer::Enabled() {
    // The flag keeps the player from being added to the phase twice, or removed when it was not
    // added.
    if (std::exchange(_listening, true)) return;
    World::Get().latePhase.Add({this, &ClipPlayer::LatePhase});
}

void ClipPlayer::Disabled() {
    if (!std::exchange(_listening, false)) return;
    World::Get().latePhase.Remove({this, &ClipPlayer::LatePhase});
}

void ClipPlayer::Start() {
    // A skin chosen in code before the start beats the declared one. `SetSkin` puts the pose back
    // itself, so the pose is applied here just when no skin is named or the name is unknown.
    if (!_skinChosen) {
        if (_skinName.empty() || !SetSkin(_skinName)) ApplyPose();
    }
    // `Queue` leaves `_clip` null but moves the state to `Waiting`, so both are tested to let
    // earlier calls win over the declared clip.
    if (_clip == nullptr && _state == State::Idle && !_startClip.empty()) Play(_startClip);
}

bool ClipPlayer::Play(std::string_view name, std::optional<ClipWrap> wrap) {
    const Clip* clip = Find(name);
    if (clip == nullptr) {
        Log::Warning("{} has no clip {}", GetNode().Path(), name);
        return false;
    }
    // Raised after the lookup, so an unknown name leaves the running play undisturbed. Nothing is
    // shown yet: `onStart` and the first pose come with the next `Advance`.
    ++_serial;
    _queue.clear();
    Begin(*clip, wrap);
    return true;
}

bool ClipPlayer::Queue(std::string_view name, std::optional<ClipWrap> wrap, float delay) {
    const Clip* clip = Find(name);
    if (clip == nullptr) {
        Log::Warning("{} has no clip {}", GetNode().Path(), name);
        return false;
    }
    _queue.push_back({clip, wrap, std::max(delay, 0.0f)});
    // With nothing running, the delay starts to count now. While a clip plays, `EndRound` sets the
    // wait, and while another delay runs, the new entry stands behind it.
    if (_state == State::Idle || _state == State::Ended) {
        _state = State::Waiting;
        _wait = _queue.front().delay;
    }
    return true;
}

// Dropping the bindings leaves the nodes as they were last shown. No finish is raised, and a clip
// played afterwards has nothing to mix from.
void ClipPlayer::Stop() {
    ++_serial;
    _queue.clear();
    _bound.clear();
    _clip = nullptr;
    _state = State::Idle;
}

bool ClipPlayer::IsPlaying() const {
    return _state == State::Playing || _state == State::Waiting ||
           (_state == State::Ended && _wrap == ClipWrap::Clamp);
}

const std::string& ClipPlayer::CurrentClip() const {
    static const std::string none;
    return _clip != nullptr ? _clip->name : none;
}

double ClipPlayer::Length() const {
    return _clip != nullptr ? _clip->length : 0.0;
}

void ClipPlayer::Seek(double seconds) {
    if (_clip == nullptr) return;
    ++_serial;
    _time = std::clamp(seconds, 0.0, _clip->length);
    // An event exactly at the sought time does not run: after a seek to 0.5, one at 0.5 is skipped
    // and one at 0.51 still comes.
    _fromIncluded = false;
    // Seeking back from the end plays on from there, so the clip completes again.
    if (_state == State::Ended && _time < _clip->length) _state = State::Playing;
    Show();
}

void ClipPlayer::SeekFrame(int frame, float framesPerSecond) {
    Seek(frame / static_cast<double>(framesPerSecond));
}

void ClipPlayer::SeekFraction(double fraction) {
    Seek(fraction * Length());
}

bool ClipPlayer::SetSkin(std::string_view name) {
    const Skin* skin = FindSkin(name);
    if (skin == nullptr) {
        Log::Warning("{} has no skin {}", GetNode().Path(), name);
        return false;
    }
    _skin = skin;
    _skinName = name;
    _skinChosen = true;
    // The pose goes first, since the clip's values must lie over it. Putting it back can run hooks
    // that destroy the player, hence the check before `Show`.
    const Ref<ClipPlayer> self = this;
    ApplyPose();
    if (self && _clip != nullptr && _state != State::Idle) Show();
    return true;
}

void ClipPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
    // Removing the old entry first keeps one per ordered pair; a time of 0 or less thus just
    // deletes the mix.
    std::erase_if(_mixes, [&](const Mix& mix) { return mix.from == from && mix.to == to; });
    if (seconds > 0.0f) _mixes.push_back({std::string(from), std::string(to), seconds});
}

float ClipPlayer::MixTime(const Clip& from, const Clip& to) const {
    for (const Mix& mix : _mixes) {
        if (mix.from == from.name && mix.to == to.name) return mix.seconds;
    }
    return 0.0f;
}

void ClipPlayer::SetFlip(bool x, bool y) {
    // Only a change of flip negates the scale, so repeating a call does no harm: x of 2 becomes -2
    // on the first flip and stays -2 on the second.
    Vec3 scale = GetNode().LocalScale();
    if (x != _flipX) scale.x = -scale.x;
    if (y != _flipY) scale.y = -scale.y;
    _flipX = x;
    _flipY = y;
    GetNode().SetLocalScale(scale);
}

FrameCallbackResult ClipPlayer::AddFrameCallback(std::string_view clipName, int frame, Callback<> callback) {
    const Clip* clip = Find(clipName);
    if (clip == nullptr) return FrameCallbackResult::NoSuchClip;
    if (frame < 0 || frame > clip->LastFrame()) return FrameCallbackResult::FrameOutOfRange;
    auto mark = std::find_if(_marks.begin(), _marks.end(),
                             [&](const FrameMark& each) { return each.clip == clip && each.frame == frame; });
    if (mark == _marks.end()) {
        // The mark holds the clip itself, not its name, so a later file with a clip of that name
        // does not inherit it. The time is capped at the length because `Pass` does not look
        // beyond the end; frame 15 at 30 a second is 0.5.
        _marks.push_back(
            {clip, frame, std::min(frame / static_cast<double>(clip->frameRate), clip->length), {}});
        mark = std::prev(_marks.end());
    }
    if (std::find(mark->callbacks.begin(), mark->callbacks.end(), callback) != mark->callbacks.end()) {
        return FrameCallbackResult::AlreadyAdded;
    }
    if (!callback.IsEmpty()) mark->callbacks.push_back(std::move(callback));
    return FrameCallbackResult::Added;
}

void ClipPlayer::RemoveFrameCallbacks(std::string_view clip) {
    // Goes by name, so marks on clips of that name from every file go together.
    std::erase_if(_marks, [&](const FrameMark& mark) { return mark.clip->name == clip; });
}

void ClipPlayer::LatePhase() {
    Advance(Clock::Get().Delta());
}

void ClipPlayer::Advance(double seconds) {
    // Templates may set the speed below 0; it holds the clip as 0 does.
    double left = seconds * std::max(_speed, 0.0f);
    // Time left over carries into the next round. A looping clip of length 1 at 0.9, given 0.25,
    // ends its round and stands at 0.15; with a clip queued at a delay of 0.1, that clip starts
    // and reaches 0.05 instead.
    for (int round = 0; round < kMostRoundsPerFrame; ++round) {
        if (_state == State::Waiting) {
            // A delay that is exactly used up is over, so a clip queued without delay starts even
            // when no time is left.
            if (_wait > left) {
                _wait -= left;
                return;
            }
            left -= _wait;
            StartQueued();
        }
        if (_state != State::Playing) return;
        // Cleared before the listeners run, so that a start is told once, ahead of the clip's
        // first pose and of events at 0.
        if (std::exchange(_announce, false)) {
            if (!Raise(_startOnce, onStart, _clip->name)) return;
        }
        if (!PlayOn(left)) return;
    }
}

// `seconds` comes in as the time to spend and, when the end is reached, goes out as what is left
// after it.
bool ClipPlayer::PlayOn(double& seconds) {
    const double from = _time;
    const double to = from + seconds;
    const double length = _clip->length;
    const bool included = std::exchange(_fromIncluded, false);
    // With no time to spend the clip is shown but does not complete, even when it stands at its
    // end; this is how a speed of 0 holds it.
    if (seconds <= 0.0 || to < length) {
        _time = to;
        _mixElapsed += seconds;
        // Events run after the pose, so listeners see the nodes as they are at `to`, not at the
        // event's own time. False means that the frame's time is used up.
        if (Show()) Pass(from, to, included);
        return false;
    }
    seconds = to - length;
    _mixElapsed += length - from;
    _time = length;
    return Show() && Pass(from, length, included) && EndRound();
}

bool ClipPlayer::EndRound() {
    const std::string& name = _clip->name;
    if (!Raise(_completeOnce, onComplete, name)) return false;
    // Read after the completion listeners, because `Queue` does not raise `_serial`: a clip that
    // one of them queues is chained here. A queued clip also ends a loop.
    if (!_queue.empty()) {
        _state = State::Waiting;
        _wait = _queue.front().delay;
        return true;
    }
    if (_wrap == ClipWrap::Loop) {
        _time = 0.0;
        // Lets events at 0 run again in each round.
        _fromIncluded = true;
        // A loop of no length completes once a frame.
        return _clip->length > 0.0;
    }
    // Set before the listeners run, so that a clip queued from `onFinish` finds the player ended
    // and begins its delay.
    _state = State::Ended;
    Raise(_finishOnce, onFinish, name);
    return false;
}

// Leaves `_serial` alone, since `StartQueued` comes here as part of normal play. The old clip and
// time are read before they are overwritten, because the mix starts from them; an ended clip still
// counts as the previous one.
void ClipPlayer::Begin(const Clip& clip, std::optional<ClipWrap> wrap) {
    const Clip* previous = _state != State::Idle ? _clip : nullptr;
    const double previousTime = _time;
    _clip = &clip;
    _wrap = wrap.value_or(clip.loop ? ClipWrap::Loop : ClipWrap::Once);
    _state = State::Playing;
    _time = 0.0;
    _fromIncluded = true;
    _announce = true;
    Bind(clip);
    _mixSeconds = previous != nullptr ? MixTime(*previous, clip) : 0.0f;
    _mixElapsed = 0.0;
    if (_mixSeconds <= 0.0f) return;
    for (Bound& bound : _bound) {
        // The start of the blend is sampled from the old clip at the time it had reached and stays
        // fixed. A track with no counterpart there shows its own value at once.
        const Track* before = FindTrack(*previous, *bound.track);
        if (before != nullptr && Blends(bound.track->kind)) {
            bound.mixFrom = Sample(*before, previousTime, _skin).number;
        }
    }
}

void ClipPlayer::StartQueued() {
    const Queued next = _queue.front();
    _queue.erase(_queue.begin());
    Begin(*next.clip, next.wrap);
}

const Track* ClipPlayer::FindTrack(const Clip& clip, const Track& like) const {
    for (const Track& track : clip.tracks) {
        if (track.path == like.path && track.property == like.property) return &track;
    }
    return nullptr;
}

// Paths are looked up once, as the clip begins, so a node that appears later is not driven until
// the clip begins again.
void ClipPlayer::Bind(const Clip& clip) {
    _bound.clear();
    for (const Track& track : clip.tracks) {
        Node* node = GetNode().Find(track.path);
        Bound bound{.track = &track, .node = node};
        if (node != nullptr && track.target == TrackTarget::Component) {
            const auto binding = AnimatableProperties::Bind(*node, track.property);
            bound.component = binding.component;
            bound.set = binding.set;
            // Sends a missing property down the same path as a missing node: a warning, and the
            // track is left out.
            if (!binding) node = nullptr;
        }
        if (node == nullptr) {
            Log::Warning("{}: clip {} animates {} of \"{}\", which is not there", GetNode().Path(), clip.name,
                         track.property, track.path);
            continue;
        }
        _bound.push_back(bound);
    }
}

bool ClipPlayer::Show() {
    const Ref<ClipPlayer> self = this;
    // The weight of the new clip: 0.1 into a mix of 0.5 seconds gives 0.2, so four fifths of the
    // old value remain. Without a mix it is 1.
    const float weight =
        _mixSeconds > 0.0f ? static_cast<float>(std::min(_mixElapsed / _mixSeconds, 1.0)) : 1.0f;
    const auto serial = _serial;
    for (std::size_t index = 0; index < _bound.size(); ++index) {
        const Bound& bound = _bound[index];
        TrackValue value = Sample(*bound.track, _time, _skin);
        if (weight < 1.0f && bound.mixFrom) value.number = glm::mix(*bound.mixFrom, value.number, weight);
        Apply(bound, value);
        // Showing a node or hiding one runs hooks, which may change anything.
        if (!self || _serial != serial) return false;
    }
    return true;
}

void ClipPlayer::Apply(const Bound& bound, TrackValue value) {
    Node* node = bound.node.Get();
    if (node == nullptr) return;
    const Vec3 vector(value.number);
    switch (bound.track->target) {
        case TrackTarget::Position: node->SetLocalPosition(vector); break;
        case TrackTarget::Rotation: node->SetLocalRotation(RotationFromAngles(vector)); break;
        case TrackTarget::Scale:
            // A track writes the whole scale, which would undo `SetFlip` on the player's own node,
            // so the mirroring is put in again here.
            node->SetLocalScale(node != &GetNode()
                                    ? vector
                                    : vector * Vec3(_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1.0f));
            break;
        case TrackTarget::Active: node->SetActive(value.number.x != 0.0f); break;
        case TrackTarget::Component:
            if (Component* component = bound.component.Get()) {
                Guarded("clip", [&] { (*bound.set)(*component, value); });
            }
            break;
    }
}

// Later files are applied last and win where poses overlap. Entries whose node or property is
// missing are passed over without a warning, unlike in `Bind`.
void ClipPlayer::ApplyPose() {
    const Ref<ClipPlayer> self = this;
    for (const auto& set : _sets) {
        for (const Track& track : set->Pose()) {
            Node* node = GetNode().Find(track.path);
            if (node == nullptr) continue;
            Bound bound{.track = &track, .node = node};
            if (track.target == TrackTarget::Component) {
                const auto binding = AnimatableProperties::Bind(*node, track.property);
                if (!binding) continue;
                bound.component = binding.component;
                bound.set = binding.set;
            }
            Apply(bound, Sample(track, 0.0, _skin));
            if (!self) return;
        }
    }
}

bool ClipPlayer::Pass(double from, double to, bool fromIncluded) {
    const Clip* clip = _clip;
    // Leaving out the start but taking in the end makes frames meet without gaps or repeats: an
    // event at 0.5 runs in the step from 0.4 to 0.5 and not in the one from 0.5 to 0.6.
    const auto within = [&](double time) {
        return (fromIncluded ? time >= from : time > from) && time <= to;
    };
    // Events and frame callbacks in time order, events first at one time, each in its list's order.
    // The cursor is the last one run, so that listeners may add callbacks as they go.
    struct Cursor {
        double time;
        // 0 for the clip's events, 1 for the frame marks.
        int list;
        std::size_t index;
        bool operator<(const Cursor& other) const {
            return std::tie(time, list, index) < std::tie(other.time, other.list, other.index);
        }
    };
    std::optional<Cursor> last;
    while (true) {
        std::optional<Cursor> next;
        const auto consider = [&](const Cursor& candidate) {
            // Each turn scans both lists again for the earliest entry after the last one run. A
            // callback added during the pass is thus found if its place is still ahead, and waits
            // for a later pass if it is behind.
            if (!within(candidate.time) || (last && !(*last < candidate))) return;
            if (!next || candidate < *next) next = candidate;
        };
        for (std::size_t index = 0; index < clip->events.size(); ++index)
            consider({clip->events[index].time, 0, index});
        for (std::size_t index = 0; index < _marks.size(); ++index) {
            if (_marks[index].clip == clip) consider({_marks[index].time, 1, index});
        }
        if (!next) return true;
        last = next;
        if (next->list == 0) {
            if (!Raise(_eventOnce, onEvent, clip->events[next->index])) return false;
            continue;
        }
        const Ref<ClipPlayer> self = this;
        const auto serial = _serial;
        const std::size_t mark = next->index;
        // By index, since a callback may add to the list or take callbacks away.
        for (std::size_t index = 0; mark < _marks.size() && index < _marks[mark].callbacks.size(); ++index) {
            // Copied, since the callback may add others and move the list's storage while it runs.
            const Callback<> callback = _marks[mark].callbacks[index];
            Guarded("clip frame callback", callback);
            // Only the player's destruction stops the callbacks of one frame. If one of them seeks
            // or plays, the rest still run, and the pass ends after them.
            if (!self) return false;
        }
        if (_serial != serial) return false;
    }
}

// `std::type_identity_t` keeps the arguments out of deduction, so `Args` comes from the listener
// and event types alone; a plain string argument would otherwise clash with their `const
// std::string&`.
template <class... Args>
bool ClipPlayer::Raise(std::vector<Callback<Args...>>& once, const Event<Args...>& event,
                       std::type_identity_t<Args>... args) {
    const Ref<ClipPlayer> self = this;
    const auto serial = _serial;
    if (!once.empty()) {
        // The list is emptied before the calls, so a listener that registers itself again waits
        // for the next time.
        const auto listeners = std::exchange(once, {});
        for (const auto& listener : listeners) {
            Guarded("clip listener", [&] { listener(args...); });
            if (!self) return false;
        }
    }
    Guarded("clip listener", [&] { event(args...); });
    // A listener that changes the play does not silence those after it; the change is reported
    // once they have run.
    return self && _serial == serial;
}

}  // namespace zindora
