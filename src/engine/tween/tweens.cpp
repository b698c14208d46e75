/*
 * Runs tweens and sequences as records in numbered slots, which handles name by slot and
 * generation. `Update` walks the playing list, `Advance` adds the time, and `Show` turns it into a
 * round and a progress, applies the value or lays out a sequence's pieces, and runs the callbacks.
 * Callbacks may kill, restart or create tweens, so code that runs them checks the generation
 * afterwards. `End` makes a record's handles stale at once but only queues its slot; `Flush` frees
 * it when no `Busy` is left.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace zindora {

/// Marks a stretch in which game code may run. Records are freed only once none is under way, so
/// that a tween killed from its own callback is not freed while that callback runs.
class Tweens::Busy {
public:
    explicit Busy(Tweens& tweens) : _tweens(tweens) { ++_tweens._busy; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() {
        // Stretches nest, for instance a `Kill` inside a callback of `Update`, so only the
        // outermost one frees records.
        if (--_tweens._busy == 0) _tweens.Flush();
    }

private:
    Tweens& _tweens;
};

Tweens::Tweens(std::size_t tweens, std::size_t sequences) {
    const std::size_t room = tweens + sequences;
    _records.resize(room);
    _vacant.reserve(room);
    // Filled from the back, as `Allocate` takes from the back: slot 0 is handed out first.
    for (std::size_t slot = room; slot > 0; --slot) _vacant.push_back(static_cast<std::uint32_t>(slot - 1));
    _playing.reserve(room);
    _dying.reserve(room);
}

Tweens::~Tweens() {
    // Values and callbacks hold game code whose destructors may still reach for their tweens.
    _closing = true;
    // Holds the count above zero, so that a `Busy` ending during the teardown does not start a
    // `Flush`.
    _busy = 1;
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    const Busy busy(*this);
    ++_pass;
    // Tweens that callbacks create are appended behind this count and get their first step in the
    // next pass, not a part of this one.
    const std::size_t count = _playing.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t slot = _playing[index];
        Record& record = _records[slot];
        if (!IsPlayable(record) || record.paused || record.born == _pass) continue;
        // A tween whose owner has gone ends without its `onKill`; one that was given no owner
        // plays on.
        if (record.owner.IsSet() && !record.owner.IsAlive()) {
            End(slot, false);
            continue;
        }
        // An exception from a value or callback ends this tween alone, and the rest of the list
        // still gets its step.
        try {
            Advance(slot, record.time == TweenTime::Game ? scaledDelta : unscaledDelta);
        } catch (...) {
            ReportFault("tween");
            End(slot, false);
        }
    }
}

// The waiting is all in the delay: there is no value and no length, so the first `Show` after it
// is already at the end and runs `then`.
Tween Tweens::Delay(ObjectId owner, float seconds, Callback<> then) {
    Tween delay = Create(owner, nullptr, 0.0f);
    delay.SetDelay(seconds).OnComplete(std::move(then));
    return delay;
}

Sequence Tweens::NewSequence(ObjectId owner) {
    const std::uint32_t slot = Allocate(owner);
    Record& record = _records[slot];
    record.isSequence = true;
    // An ease on a sequence bends the time of the whole timeline; linear keeps the pieces at the
    // times they were placed.
    record.ease = Ease::Linear;
    return {slot, record.generation};
}

Tween Tweens::Create(ObjectId owner, std::unique_ptr<TweenValue> value, float duration) {
    const std::uint32_t slot = Allocate(owner);
    Record& record = _records[slot];
    record.value = std::move(value);
    record.duration = std::max(0.0f, duration);
    return {slot, record.generation};
}

void Tweens::Kill(std::string_view id, bool complete) {
    // Records without an id hold an empty one, so an empty name would match them.
    if (id.empty()) return;
    // Keeps slots from being freed and reused between two steps of the loop. The loop goes by
    // index because callbacks may add records.
    const Busy busy(*this);
    const auto count = static_cast<std::uint32_t>(_records.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (_records[slot].alive && _records[slot].id == id) KillSlot(slot, complete);
    }
}

void Tweens::Kill(ObjectId target, bool complete) {
    // An empty reference names no target, not every tween without one.
    if (!target.IsSet()) return;
    const Busy busy(*this);
    const auto count = static_cast<std::uint32_t>(_records.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (_records[slot].alive && _records[slot].target == target) KillSlot(slot, complete);
    }
}

void Tweens::Pause(ObjectId target) {
    if (!target.IsSet()) return;
    for (const std::uint32_t slot : _playing) {
        // The flag counts in `Update` alone. `ShowPieces` does not look at it, so a piece follows
        // its sequence even when its own target is paused.
        if (_records[slot].target == target) _records[slot].paused = true;
    }
}

void Tweens::Play(ObjectId target) {
    if (!target.IsSet()) return;
    for (const std::uint32_t slot : _playing) {
        if (_records[slot].target == target) _records[slot].paused = false;
    }
}

void Tweens::PauseAll() {
    for (const std::uint32_t slot : _playing) _records[slot].paused = true;
}

void Tweens::PlayAll() {
    for (const std::uint32_t slot : _playing) _records[slot].paused = false;
}

std::vector<Tween> Tweens::PauseWhere(const std::function<bool(ObjectId)>& holds) {
    std::vector<Tween> paused;
    for (const std::uint32_t slot : _playing) {
        Record& record = _records[slot];
        // Tweens that were paused before are left out of the result, so a caller that plays the
        // returned ones does not wake those.
        if (!record.alive || record.paused || record.finished) continue;
        if (!holds(record.owner) && !(record.target.IsSet() && holds(record.target))) continue;
        record.paused = true;
        paused.push_back(AsTween(slot, record.generation));
    }
    return paused;
}

Tweens::Record* Tweens::Find(std::uint32_t slot, std::uint32_t generation) {
    if (_closing || slot >= _records.size()) return nullptr;
    Record& record = _records[slot];
    // A reused slot has a higher generation: a handle made with 4 finds nothing once the tween has
    // ended and the slot stands at 5.
    return record.alive && record.generation == generation ? &record : nullptr;
}

// A piece of a sequence is moved on by `ShowPieces`; stepping it here too would play it twice.
bool Tweens::IsPlayable(const Record& record) const {
    return record.alive && record.parent == kNoParent;
}

std::uint32_t Tweens::Allocate(ObjectId owner) {
    std::uint32_t slot = 0;
    if (_vacant.empty()) {
        slot = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    } else {
        slot = _vacant.back();
        _vacant.pop_back();
    }
    Record& record = _records[slot];
    record.alive = true;
    record.owner = owner;
    // The owner doubles as the target until `SetTarget` names another, so killing by the owner's
    // id works without further settings.
    record.target = owner;
    record.born = _pass;
    _playing.push_back(slot);
    return slot;
}

void Tweens::Place(const Sequence& sequence, const Tween& tween, std::optional<double> at, bool join) {
    Record* timeline = Find(sequence._slot, sequence._generation);
    Record* record = Find(tween._slot, tween._generation);
    // A piece must be unplaced and not yet started, because from here on its time comes from the
    // sequence. Anything else is turned away without an error.
    if (timeline == nullptr || record == nullptr || !timeline->isSequence || record->parent != kNoParent ||
        record->started) {
        return;
    }
    // Climbs from the sequence through its parents, so that it cannot be placed in itself or in
    // one of its own pieces. Such a ring would send `ShowPieces` round without end.
    for (std::uint32_t outer = sequence._slot; outer != kNoParent; outer = _records[outer].parent) {
        if (outer == tween._slot) return;
    }
    record->parent = sequence._slot;
    if (record->speedBased && record->value) {
        // Inside a sequence the way is measured as it stands when the piece is placed.
        record->value->Begin(record->from);
        // Until now the duration held a speed: 300 units at 600 a second become 0.5 seconds. The
        // timeline needs this length at once. `Start` reads the value again later, but with the
        // flag cleared it does not divide a second time.
        record->duration = record->duration > 0.0 ? record->value->Distance() / record->duration : 0.0;
        record->speedBased = false;
    }
    // After a 1 second piece at 0, a joined one of 2 seconds also starts at 0, and the next
    // appended one starts at 2.
    const double where = at ? *at : join ? timeline->lastPlaced : timeline->duration;
    timeline->pieces.push_back({where, tween._slot, tween._generation, nullptr, -1.0, false});
    timeline->lastPlaced = where;
    // The span is taken now, so a delay or loop count set on the piece later would not lengthen
    // the timeline.
    timeline->duration = std::max(timeline->duration, where + Span(*record));
}

void Tweens::PlaceCallback(Record& timeline, double at, Callback<> callback) {
    if (!timeline.isSequence) return;
    // Generation 0 marks the piece as a callback. `lastPlaced` stays as it is, so a `Join` after a
    // callback still starts with the tween before it.
    timeline.pieces.push_back({at, 0, 0, std::move(callback), -1.0, false});
    timeline.duration = std::max(timeline.duration, at);
}

void Tweens::Advance(std::uint32_t slot, double delta) {
    Record& record = _records[slot];
    record.elapsed += delta;
    if (record.elapsed < record.delay) return;
    // Time beyond the delay counts for the first round: 0.6 elapsed with a delay of 0.5 shows 0.1.
    // `finished` is read after the callbacks, so a `Restart` from `onComplete` keeps the tween
    // going.
    if (Show(slot, record.elapsed - record.delay) && record.finished) End(slot, true);
}

// Puts the record at a time counted from the end of its delay. False means that the tween ended
// meanwhile, and the caller must then leave the record alone.
bool Tweens::Show(std::uint32_t slot, double time) {
    Record& record = _records[slot];
    const std::uint32_t generation = record.generation;
    const auto alive = [&] { return record.alive && record.generation == generation; };
    if (!record.started) {
        Start(record);
        record.onStart();
        if (!alive()) return false;
    }
    const double length = record.duration;
    // An endless piece plays one round inside a sequence, in line with `Span`.
    const int loops = record.loops < 0 && record.parent != kNoParent ? 1 : record.loops;
    int loop = 0;
    double progress = 1.0;
    bool done = true;
    // With a length of 2 and 3 loops, time 5 is round 2 at progress 0.5, and time 7 is the end of
    // round 2. A zero length is at its end straight away, even with endless loops, which also
    // keeps zero out of the division below.
    if (length <= 0.0 || (loops >= 0 && time >= length * loops)) {
        loop = std::max(loops, 1) - 1;
    } else {
        loop = static_cast<int>(std::floor(time / length));
        progress = (time - loop * length) / length;
        done = false;
    }
    // Mirrored before easing, so the way back retraces the way out; after two rounds the value is
    // at its start again.
    if (record.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    const double eased = Eased(record.ease, progress);
    const int previousLoop = record.loop;
    if (record.isSequence) {
        // The back eases leave the range from 0 to 1, but a timeline has nothing before its start
        // or after its end.
        ShowTimeline(slot, std::clamp(eased, 0.0, 1.0) * length, loop);
    } else if (record.value) {
        // Halfway through its third linear round, an incremental tween stands at 2.5 times its
        // change.
        record.value->Apply(record.loopType == LoopType::Incremental ? loop + eased : eased);
    }
    if (!alive()) return false;
    // Set after the timeline was shown, because `ShowTimeline` finds a new round by comparing with
    // the old number.
    record.loop = loop;
    record.onUpdate();
    // A long step can end several rounds, and each gets its call: from round 0 to round 2 makes
    // two. Reaching the end adds one for the last round, unless it was counted before.
    for (int step = std::max(0, loop - previousLoop) + (done && !record.finished ? 1 : 0); step > 0; --step) {
        if (!alive()) return false;
        record.onStep();
    }
    if (!alive()) return false;
    if (!done) {
        // A piece that is taken back from its end may complete again when the sequence next passes
        // it.
        record.finished = false;
        return true;
    }
    if (record.finished) return true;
    // Set before the callback, so that a completing `Kill` from within it returns early in
    // `Complete` and does not run it again.
    record.finished = true;
    record.onComplete();
    return alive();
}

void Tweens::Start(Record& record) {
    record.started = true;
    if (!record.value) return;
    // The value must read its start before `Distance` can be asked for.
    record.value->Begin(record.from);
    if (record.speedBased) {
        record.duration = record.duration > 0.0 ? record.value->Distance() / record.duration : 0.0;
        record.speedBased = false;
    }
}

void Tweens::ShowTimeline(std::uint32_t slot, double at, int loop) {
    Record& timeline = _records[slot];
    const std::uint32_t generation = timeline.generation;
    // A 2 second timeline that goes from 1.9 to 0.1 of the next round is shown at 2, at 0 and then
    // at 0.1. Without the first step, pieces and callbacks in the last 0.1 seconds would be
    // missed.
    if (loop > timeline.loop && timeline.position >= 0.0) {
        // A new round: finish the last one, and for a restart go back over it to the start.
        const bool wasBackward = timeline.loopType == LoopType::Yoyo && timeline.loop % 2 == 1;
        // An odd yoyo round runs towards 0, so that is where it finishes; the next round sets out
        // from there and needs no rewinding.
        ShowPieces(slot, wasBackward ? 0.0 : timeline.duration);
        if (timeline.generation != generation) return;
        if (timeline.loopType != LoopType::Yoyo) ShowPieces(slot, 0.0);
        if (timeline.generation != generation) return;
    }
    ShowPieces(slot, at);
}

void Tweens::ShowPieces(std::uint32_t slot, double at) {
    Record& timeline = _records[slot];
    const std::uint32_t generation = timeline.generation;
    // The position is negative before the first showing, so that one counts as forward and can
    // fire a callback placed at 0.
    const bool forward = at >= timeline.position;
    timeline.position = at;
    // Going back, later pieces go first, so that the earliest start value is the one left.
    const std::size_t count = timeline.pieces.size();
    for (std::size_t step = 0; step < count && timeline.generation == generation; ++step) {
        Piece& piece = timeline.pieces[forward ? step : count - 1 - step];
        if (piece.generation == 0) {
            // Callbacks run on the way forward. Going back over one arms it again for the next
            // round.
            if (!forward && at <= piece.at) piece.fired = false;
            if (!forward || piece.fired || at < piece.at) continue;
            piece.fired = true;
            // A copy, since the callback may add pieces to this sequence and so move the storage
            // that `piece` refers to.
            const Callback<> callback = piece.callback;
            callback();
            continue;
        }
        const Record* inner = Find(piece.slot, piece.generation);
        // A piece that has ended or lost its owner is passed over; the others keep their times.
        if (inner == nullptr || (inner->owner.IsSet() && !inner->owner.IsAlive())) continue;
        // A piece that has not been reached stays untouched, so it reads its start value when its
        // turn comes.
        if (piece.shown < 0.0 && at < piece.at) continue;
        // A piece at 1 lasting 0.5 stands at 0.2 when the timeline is at 1.2, and at its end, 0.5,
        // when a long step lands on 3.
        const double local = std::clamp(at - piece.at, 0.0, Span(*inner));
        // A piece resting at its end writes nothing more, so it does not overwrite later pieces
        // that change the same value.
        if (local == piece.shown) continue;
        piece.shown = local;
        const double time = local - inner->delay;
        // Within its delay a piece waits if it has not started; one that has, reached going back,
        // is put at its start.
        if (time < 0.0 && !inner->started) continue;
        Show(piece.slot, std::max(0.0, time));
    }
}

void Tweens::KillSlot(std::uint32_t slot, bool complete) {
    if (_records[slot].parent != kNoParent) {
        // A piece ends without completing and without `onKill`; its sequence plays on with the
        // time it took left empty.
        End(slot, false);
    } else if (complete) {
        Complete(slot);
    } else {
        End(slot, true);
    }
}

void Tweens::Complete(std::uint32_t slot) {
    Record& record = _records[slot];
    // Stops a callback that asks for completion again while this one is under way.
    if (record.completing || record.finished) return;
    record.completing = true;
    const std::uint32_t generation = record.generation;
    try {
        // Starting first turns a speed into a duration, which `Span` needs below.
        if (!record.started) Show(slot, 0.0);
        if (record.alive && record.generation == generation) {
            // An endless tween needs an end to go to, so the round it is in becomes its last: in
            // round 2, loops becomes 3.
            if (record.loops < 0) record.loops = record.loop + 1;
            Show(slot, Span(record) - record.delay);
        }
        if (record.alive && record.generation == generation) End(slot, true);
    } catch (...) {
        ReportFault("tween");
        // No `onKill` after a failure; a changed generation means that the tween has already
        // ended.
        if (record.generation == generation) End(slot, false);
    }
}

void Tweens::End(std::uint32_t slot, bool runOnKill) {
    Record& record = _records[slot];
    if (!record.alive) return;
    // Made stale before any callback runs, so a nested kill of the same tween finds nothing and
    // the slot is queued once. The contents stay until `Flush`, as one of this record's callbacks
    // may still be running.
    record.alive = false;
    ++record.generation;
    _dying.push_back(slot);
    for (const Piece& piece : record.pieces) {
        // Pieces end with their sequence, without their own `onKill`.
        if (piece.generation != 0 && Find(piece.slot, piece.generation) != nullptr) End(piece.slot, false);
    }
    if (runOnKill) {
        const Busy busy(*this);
        Guarded("tween", [&] { record.onKill(); });
    }
}

void Tweens::Flush() {
    // Destructors of game code may kill more tweens: they join the queue, and none is freed twice.
    ++_busy;
    while (!_dying.empty()) {
        const std::uint32_t slot = _dying.back();
        _dying.pop_back();
        Record& record = _records[slot];
        for (const Piece& piece : record.pieces) {
            if (piece.generation != 0 && Find(piece.slot, piece.generation) != nullptr)
                End(piece.slot, false);
        }
        // Game code held by the value goes first, while the record is still whole.
        record.value.reset();
        record.Reset();
        _vacant.push_back(slot);
    }
    // Swept here and not in `End`, since `Update` may be walking the list by index. This also
    // drops tweens that have since been placed in a sequence.
    std::erase_if(_playing, [this](std::uint32_t slot) { return !IsPlayable(_records[slot]); });
    --_busy;
}

void Tweens::Record::Reset() {
    // Keeps the id's and the timeline's storage for the next tween in this slot.
    const std::uint32_t kept = generation;
    std::string keptId = std::move(id);
    std::vector<Piece> keptPieces = std::move(pieces);
    keptId.clear();
    keptPieces.clear();
    *this = Record{};
    // Starting over from the initial generation could make old handles fit a new tween in this
    // slot.
    generation = kept;
    id = std::move(keptId);
    pieces = std::move(keptPieces);
}

// Handles may outlast the tween system, so its existence is checked before it is asked.
Tweens::Record* Tweens::Lookup(std::uint32_t slot, std::uint32_t generation) {
    return Exists() ? Get().Find(slot, generation) : nullptr;
}

Tween Tweens::AsTween(std::uint32_t slot, std::uint32_t generation) {
    return {slot, generation};
}

// The delay counts once and the duration for each round: 0.5 + 1 * 2 gives 2.5 seconds. Endless
// loops count as one round, which keeps timelines finite.
double Tweens::Span(const Record& record) {
    const int loops = record.loops < 0 ? 1 : record.loops;
    return record.delay + record.duration * loops;
}

// Handles.

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Tweens::Exists() && Tweens::Get().Find(_slot, _generation) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    if (!Tweens::Exists()) return false;
    const Tweens::Record* record = Tweens::Get().Find(_slot, _generation);
    return record != nullptr && !record->paused;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->ease = ease;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string_view id) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->id = id;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetTarget(ObjectId target) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->target = target;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->delay = std::max(0.0f, seconds);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) {
        // Any negative count means endless, and 0 becomes one round.
        record->loops = loops < 0 ? kForever : std::max(1, loops);
        record->loopType = type;
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::From() {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->from = true;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetSpeedBased() {
    // A sequence has no value whose way could be measured, so the setting does not take hold on
    // it.
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->speedBased = !record->isSequence;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetTime(TweenTime time) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->time = time;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnStart(Callback<> callback) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->onStart = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(Callback<> callback) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->onUpdate = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnStep(Callback<> callback) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->onStep = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnComplete(Callback<> callback) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->onComplete = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnKill(Callback<> callback) {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->onKill = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->paused = true;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (auto* record = Tweens::Lookup(_slot, _generation)) record->paused = false;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::Restart() {
    auto* record = Tweens::Lookup(_slot, _generation);
    if (record == nullptr || record->parent != Tweens::kNoParent) return static_cast<Self&>(*this);
    // `started` stays set: the tween goes back to the start value it first read, and `onStart`
    // does not run again. The negative position and `shown` make the pieces count as not yet
    // reached.
    record->elapsed = 0.0;
    record->loop = 0;
    record->position = -1.0;
    record->finished = false;
    record->paused = false;
    for (Tweens::Piece& piece : record->pieces) {
        piece.shown = -1.0;
        piece.fired = false;
    }
    return static_cast<Self&>(*this);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (Tweens::Lookup(_slot, _generation) == nullptr) return;
    Tweens& tweens = Tweens::Get();
    // Outside any callback the slot is freed as this goes out of scope; inside one it waits for
    // the outermost stretch to end.
    const Tweens::Busy busy(tweens);
    tweens.KillSlot(_slot, complete);
}

// The member templates are defined in this source file, so both kinds of handle are instantiated
// here for the rest of the program to link against.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence& Sequence::Append(Tween tween) {
    if (Tweens::Exists()) Tweens::Get().Place(*this, tween, std::nullopt, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (Tweens::Exists()) Tweens::Get().Place(*this, tween, std::nullopt, true);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    if (Tweens::Exists()) Tweens::Get().Place(*this, tween, std::max(0.0f, at), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* timeline = Tweens::Lookup(_slot, _generation); timeline != nullptr && timeline->isSequence) {
        // A `Join` after an interval starts where the interval starts, not with the piece before
        // it.
        timeline->lastPlaced = timeline->duration;
        timeline->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> callback) {
    if (auto* timeline = Tweens::Lookup(_slot, _generation)) {
        Tweens::Get().PlaceCallback(*timeline, timeline->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback<> callback) {
    if (auto* timeline = Tweens::Lookup(_slot, _generation)) {
        Tweens::Get().PlaceCallback(*timeline, std::max(0.0f, at), std::move(callback));
    }
    return *this;
}

Sequence::operator Tween() const {
    // Names the same record, so placing it moves the sequence itself into the other one and not a
    // copy.
    return Tweens::AsTween(_slot, _generation);
}

}  // namespace zindora
