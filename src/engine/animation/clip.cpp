/*
 * Reads clip files into tracks, skins and events, and computes what a track shows at a given time.
 * ClipSet::Load shares parsed sets by path and hands the text to ClipReader, which checks times,
 * names and values and fails with the place of the mistake. Sample relies on those checks: a track
 * has at least one key and its keys go strictly forward in time. Names of colours and sprites stay
 * unresolved until Sample gets a skin, so one clip can serve several skins.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace zindora {

using Json = nlohmann::ordered_json;

namespace {

constexpr float kDefaultFrameRate = 30.0f;

constexpr std::array<std::pair<std::string_view, Ease>, 8> kEases{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCirc", Ease::OutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
}};

constexpr std::array<std::pair<std::string_view, Interpolation>, 4> kInterpolations{{
    {"step", Interpolation::Step},
    {"linear", Interpolation::Linear},
    {"eased", Interpolation::Eased},
    {"cubic", Interpolation::Cubic},
}};

// Matches the exact spelling and gives null for an unknown name, which the callers turn into an
// error or a second search.
template <class Value, std::size_t Count>
const Value* Lookup(const std::array<std::pair<std::string_view, Value>, Count>& table,
                    std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return &value;
    }
    return nullptr;
}

int Dimensions(TrackKind kind) {
    switch (kind) {
        case TrackKind::Vec2: return 2;
        case TrackKind::Vec3: return 3;
        case TrackKind::Color: return 4;
        default: return 1;
    }
}

bool Blends(TrackKind kind) {
    return kind != TrackKind::Flag && kind != TrackKind::Name;
}

// Cubic curve from `from` to `to`, with `s` running from 0 to 1. The slopes are per second, so
// they are scaled by the span. From 0 to 10 with flat slopes, s = 0.5 gives 5; a leaving slope of
// 4 over a span of 2 s adds 4 * 2 * 0.125 = 1, which makes 6.
Vec4 Hermite(const Vec4& from, const Vec4& to, const Vec4& leave, const Vec4& arrive, double span, double s) {
    const auto t = static_cast<float>(s);
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto dt = static_cast<float>(span);
    return from * (2 * t3 - 3 * t2 + 1) + leave * dt * (t3 - 2 * t2 + t) + to * (-2 * t3 + 3 * t2) +
           arrive * dt * (t3 - t2);
}

}  // namespace

/// Reads one clip file, keeping track of where it is for the messages of its errors.
class ClipReader {
public:
    explicit ClipReader(std::string_view path) : _path(path) {}

    ClipSet Read(std::string_view text) {
        ClipSet set;
        set._path = _path;
        try {
            const Json root = Json::parse(text);
            if (!root.is_object()) Fail("the file is not a JSON object");
            // Read before the clips, which fall back to this rate when they name none of their
            // own.
            _frameRate = root.value("frameRate", kDefaultFrameRate);
            if (root.contains("pose")) set._pose = ReadPose(root.at("pose"));
            if (root.contains("skins")) set._skins = ReadSkins(root.at("skins"));
            if (root.contains("clips")) {
                for (const auto& [name, clip] : root.at("clips").items())
                    set._clips.push_back(ReadClip(name, clip));
            }
        } catch (const Json::exception& error) {
            // `_where` still names the entry being read, so a wrong type or a missing member is
            // reported with its place. Errors thrown by Fail are of another type and pass through
            // unchanged.
            Fail(error.what());
        }
        return set;
    }

private:
    // The place is left out while `_where` is empty. A full message looks like "hero.json, clip
    // walk, track 2: a track needs a key".
    [[noreturn]] void Fail(std::string_view what) const {
        throw Error("{}.json{}: {}", _path, _where.empty() ? "" : ", " + _where, what);
    }

    std::vector<Track> ReadPose(const Json& entries) {
        std::vector<Track> pose;
        for (const Json& entry : entries) {
            _where = fmt::format("pose entry {}", pose.size() + 1);
            Track track = StartTrack(entry);
            // A pose entry becomes a track with a single key, so Sample gives the same value for
            // every time.
            track.keys.push_back({});
            ReadValue(entry.at("value"), track.kind, track.keys.back());
            pose.push_back(std::move(track));
        }
        _where.clear();
        return pose;
    }

    std::vector<Skin> ReadSkins(const Json& skins) {
        std::vector<Skin> read;
        for (const auto& [name, entries] : skins.items()) {
            _where = "skin " + name;
            Skin skin{.name = name};
            if (entries.contains("sprites")) {
                for (const auto& [key, sprite] : entries.at("sprites").items())
                    skin.sprites.emplace(key, sprite.get<std::string>());
            }
            if (entries.contains("colors")) {
                for (const auto& [key, text] : entries.at("colors").items()) {
                    const auto color = Color::Parse(text.get<std::string>());
                    if (!color) Fail(fmt::format("{} is not a colour (#rrggbb or #rrggbbaa)", text.dump()));
                    skin.colors.emplace(key, *color);
                }
            }
            read.push_back(std::move(skin));
        }
        _where.clear();
        return read;
    }

    Clip ReadClip(const std::string& name, const Json& json) {
        Clip clip{.name = name,
                  .frameRate = json.value("frameRate", _frameRate),
                  .loop = json.value("loop", false)};
        _where = "clip " + name;
        // Checked before any track is read, because frame numbers are divided by the rate.
        if (clip.frameRate <= 0.0f) Fail("the frame rate must be above 0");
        double end = 0.0;
        if (json.contains("tracks")) {
            for (const Json& entry : json.at("tracks")) {
                _where = fmt::format("clip {}, track {}", name, clip.tracks.size() + 1);
                clip.tracks.push_back(ReadTrack(entry, clip.frameRate));
                // ReadTrack refuses a track without keys and keeps them in order, so the last key
                // exists and is the latest.
                end = std::max(end, clip.tracks.back().keys.back().time);
            }
        }
        _where = "clip " + name;
        if (json.contains("events")) {
            for (const Json& entry : json.at("events")) {
                ClipEvent event{.time = ReadTime(entry, clip.frameRate),
                                .name = entry.at("name").get<std::string>(),
                                .text = entry.value("text", std::string()),
                                .intValue = entry.value("int", 0),
                                .floatValue = entry.value("float", 0.0f)};
                end = std::max(end, event.time);
                clip.events.push_back(std::move(event));
            }
            // Events may stand in any order in the file; those with the same time keep their order
            // from it.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        // A count of frames goes before a length in seconds, and without either the clip ends at
        // its last key or event. At 30 frames a second, 45 frames make 1.5 s. A key at frame 45 is
        // divided in the same way, so it lands exactly on the end and passes the check below,
        // while one at frame 46 fails.
        clip.length = json.contains("frames")   ? json.at("frames").get<double>() / clip.frameRate
                      : json.contains("length") ? json.at("length").get<double>()
                                                : end;
        if (clip.length < end) Fail("a key or an event lies beyond the clip's length");
        _where.clear();
        return clip;
    }

    Track StartTrack(const Json& entry) const {
        Track track{.path = entry.value("path", std::string()),
                    .property = entry.at("property").get<std::string>()};
        static constexpr std::array<std::pair<std::string_view, TrackTarget>, 4> kNodeProperties{{
            {"position", TrackTarget::Position},
            {"rotation", TrackTarget::Rotation},
            {"scale", TrackTarget::Scale},
            {"active", TrackTarget::Active},
        }};
        // The node's own properties are looked up first, so a component property registered under
        // one of these four names is not reached from a clip.
        if (const TrackTarget* target = Lookup(kNodeProperties, track.property)) {
            track.target = *target;
            track.kind = *target == TrackTarget::Active ? TrackKind::Flag : TrackKind::Vec3;
        } else if (const TrackKind* kind = AnimatableProperties::Find(track.property)) {
            track.kind = *kind;
        } else {
            Fail(fmt::format("no component lets clips animate \"{}\"", track.property));
        }
        return track;
    }

    Track ReadTrack(const Json& entry, float frameRate) {
        Track track = StartTrack(entry);
        // Runs parallel to the keys and tells which of them bring a slope from the file. One given
        // side is enough to keep SuggestSlopes away from both.
        std::vector<bool> sloped;
        for (const Json& json : entry.at("keys")) {
            Keyframe key{.time = ReadTime(json, frameRate)};
            // Equal times are refused too: Sample and SuggestSlopes divide by the time between
            // keys, which must not be 0.
            if (!track.keys.empty() && key.time <= track.keys.back().time)
                Fail("keys must go forward in time");
            ReadValue(json.at("value"), track.kind, key);
            const std::string interpolation = json.value("interpolation", std::string("linear"));
            const Interpolation* how = Lookup(kInterpolations, interpolation);
            if (how == nullptr) Fail(fmt::format("no interpolation is called \"{}\"", interpolation));
            key.interpolation = *how;
            // Read whatever the interpolation is, but Sample uses it only for "eased".
            if (json.contains("ease")) {
                const Ease* ease = Lookup(kEases, json.at("ease").get<std::string>());
                if (ease == nullptr) Fail(fmt::format("no ease is called {}", json.at("ease").dump()));
                key.ease = *ease;
            }
            sloped.push_back(json.contains("in") || json.contains("out"));
            if (json.contains("in")) key.inSlope = ReadNumbers(json.at("in"), track.kind);
            if (json.contains("out")) key.outSlope = ReadNumbers(json.at("out"), track.kind);
            track.keys.push_back(std::move(key));
        }
        if (track.keys.empty()) Fail("a track needs a key");
        // Needs the whole track, since a slope depends on the key after it as well.
        SuggestSlopes(track.keys, sloped);
        return track;
    }

    /// Between two neighbours the curve takes the way from one to the other; it rests at the ends.
    static void SuggestSlopes(std::vector<Keyframe>& keys, const std::vector<bool>& sloped) {
        // With one or two keys there is no inner key and nothing changes.
        for (std::size_t index = 1; index + 1 < keys.size(); ++index) {
            if (sloped[index]) continue;
            const Keyframe& before = keys[index - 1];
            const Keyframe& after = keys[index + 1];
            // The key's own value plays no part. With neighbours of 0 at 0 s and 6 at 2 s, the
            // slope is 3 per second on both sides.
            const Vec4 slope = (after.value - before.value) / static_cast<float>(after.time - before.time);
            keys[index].inSlope = keys[index].outSlope = slope;
        }
    }

    // A frame number goes before a time in seconds, and an entry with neither stands at 0. Frame
    // 15 at 30 frames a second is 0.5 s. The test for a finite number catches a division that
    // overflows.
    double ReadTime(const Json& json, float frameRate) const {
        const double time =
            json.contains("frame") ? json.at("frame").get<double>() / frameRate : json.value("time", 0.0);
        if (time < 0.0 || !std::isfinite(time)) Fail("a time cannot be below 0");
        return time;
    }

    // A bare number is taken only where one is expected; otherwise the array must have exactly as
    // many numbers as the kind has parts. Parts the kind does not use stay 0. Slopes come through
    // here as well, so a colour's slope is four numbers and not a text.
    Vec4 ReadNumbers(const Json& json, TrackKind kind) const {
        const int count = Dimensions(kind);
        Vec4 value{};
        if (json.is_number() && count == 1) {
            value.x = json.get<float>();
        } else if (json.is_array() && static_cast<int>(json.size()) == count) {
            for (int axis = 0; axis < count; ++axis) value[axis] = json.at(axis).get<float>();
        } else {
            Fail(fmt::format("{} is not {} number{}", json.dump(), count, count == 1 ? "" : "s"));
        }
        return value;
    }

    void ReadValue(const Json& json, TrackKind kind, Keyframe& key) const {
        switch (kind) {
            // Stored as a number, which the setter side reads back as true for anything but 0.
            case TrackKind::Flag: key.value.x = json.get<bool>() ? 1.0f : 0.0f; break;
            case TrackKind::Name: key.name = json.get<std::string>(); break;
            case TrackKind::Color: {
                const auto text = json.get<std::string>();
                if (text.starts_with('#')) {
                    const auto color = Color::Parse(text);
                    if (!color) Fail(fmt::format("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", text));
                    key.value = {color->r, color->g, color->b, color->a};
                } else {
                    // Text without a leading # names a colour of the skin. It is not checked here,
                    // as the skin is chosen only when the track is sampled.
                    key.name = text;
                }
                break;
            }
            default: key.value = ReadNumbers(json, kind);
        }
    }

    std::string _path;
    // Set as each entry is begun and cleared after each section, so that a later message does not
    // blame an entry that was read without trouble.
    std::string _where;
    float _frameRate = kDefaultFrameRate;
};

int Clip::LastFrame() const {
    // A little slack, so that 1 s at 30 frames a second has its frame 30 despite rounding.
    return static_cast<int>(std::floor(length * frameRate + 1e-6));
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path) {
    // Weak pointers let a set go once its last user drops it; until then each load of the path
    // shares the same set.
    static std::map<std::string, std::weak_ptr<const ClipSet>, std::less<>> loaded;
    const auto found = loaded.find(path);
    if (found != loaded.end()) {
        if (auto set = found->second.lock()) return set;
    }
    const auto text = Assets::Get().Read(std::string(path) + ".json");
    if (!text) throw Error("there is no clip file {}.json", path);
    auto set = std::make_shared<const ClipSet>(Parse(*text, path));
    // Replaces an expired entry for the path. A file that fails to parse throws before this, so
    // the map keeps no trace of it.
    loaded.insert_or_assign(std::string(path), set);
    return set;
}

ClipSet ClipSet::Parse(std::string_view json, std::string_view path) {
    return ClipReader(path).Read(json);
}

// The pointer leads into this set and is good only as long as the set lives. The name must match
// exactly; an unknown one gives null.
const Clip* ClipSet::FindClip(std::string_view name) const {
    const auto found =
        std::find_if(_clips.begin(), _clips.end(), [&](const Clip& clip) { return clip.name == name; });
    return found != _clips.end() ? &*found : nullptr;
}

const Skin* ClipSet::FindSkin(std::string_view name) const {
    const auto found =
        std::find_if(_skins.begin(), _skins.end(), [&](const Skin& skin) { return skin.name == name; });
    return found != _skins.end() ? &*found : nullptr;
}

namespace {

/// A key's own value, or the skin's for its name. A colour that no skin names stays white.
TrackValue ValueOf(const Keyframe& key, TrackKind kind, const Skin* skin) {
    // No name means that the key holds the value itself.
    if (key.name.empty()) return {key.value, {}};
    if (kind == TrackKind::Name) {
        if (skin != nullptr) {
            if (const auto found = skin->sprites.find(key.name); found != skin->sprites.end()) {
                return {{}, found->second};
            }
        }
        // A name the skin does not list is passed on as the sprite's own name. The result only
        // views text held by the key or the skin, so it must not outlive them.
        return {{}, key.name};
    }
    Color color = kWhite;
    if (skin != nullptr) {
        if (const auto found = skin->colors.find(key.name); found != skin->colors.end())
            color = found->second;
    }
    return {{color.r, color.g, color.b, color.a}, {}};
}

}  // namespace

// Finds the two keys around the time and blends them in the way the earlier one asks for. With 0
// at 0 s and 10 at 2 s, a linear track at 0.5 s has a progress of 0.25 and gives 2.5. Looping is
// not handled here: the time must already lie within the clip, or the first or last key is held.
TrackValue Sample(const Track& track, double time, const Skin* skin) {
    const auto& keys = track.keys;
    // Finds the first key strictly after the time, so a time exactly on a key already starts from
    // that key.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double at, const Keyframe& key) { return at < key.time; });
    // Before the first key its value is held; this also keeps std::prev below from stepping in
    // front of the list.
    if (next == keys.begin()) return ValueOf(keys.front(), track.kind, skin);
    const Keyframe& from = *std::prev(next);
    if (next == keys.end() || !Blends(track.kind) || from.interpolation == Interpolation::Step) {
        return ValueOf(from, track.kind, skin);
    }
    const Keyframe& to = *next;
    // The skin is applied before blending, so named colours blend as smoothly as written ones.
    const Vec4 start = ValueOf(from, track.kind, skin).number;
    const Vec4 end = ValueOf(to, track.kind, skin).number;
    const double span = to.time - from.time;
    const double progress = (time - from.time) / span;
    switch (from.interpolation) {
        case Interpolation::Eased:
            return {glm::mix(start, end, static_cast<float>(Eased(from.ease, progress))), {}};
        case Interpolation::Cubic:
            // The curve leaves by the earlier key's out slope and arrives by the later key's in
            // slope; the later key's own interpolation does not matter yet.
            return {Hermite(start, end, from.outSlope, to.inSlope, span, progress), {}};
        default: return {glm::mix(start, end, static_cast<float>(progress)), {}};
    }
}

}  // namespace zindora
