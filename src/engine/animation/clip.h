#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace zindora {

/// How a track goes from one key to the next.
enum class Interpolation {
    /// Holds the key's value until the next key.
    Step,
    Linear,
    /// Along one of the tweens' eases.
    Eased,
    /// A smooth curve through the keys, with the slopes that the keys give or that their
    /// neighbours suggest.
    Cubic,
};

/// What a track drives on its node.
enum class TrackTarget { Position, Rotation, Scale, Active, Component };

/// One key of a track. Names stand for sprites and colours that the skin chooses.
struct Keyframe {
    double time = 0.0;
    Vec4 value{};
    std::string name;
    /// Towards the next key.
    Interpolation interpolation = Interpolation::Linear;
    Ease ease = Ease::Linear;
    /// Change per second as the curve arrives at and leaves the key, for `Cubic`.
    Vec4 inSlope{};
    Vec4 outSlope{};
};

/// The changes of one property of one node below the player's: "Lid" and its "rotation".
struct Track {
    /// From the player's node, as `Node::Find` reads it; empty for the player's node itself.
    std::string path;
    std::string property;
    TrackTarget target = TrackTarget::Component;
    TrackKind kind = TrackKind::Float;
    /// In time order; never empty.
    std::vector<Keyframe> keys;
};

/// A moment of a clip that listeners hear by name: "ClearUp" where the wand's flash clears the
/// board, "Close" at its end.
struct ClipEvent {
    double time = 0.0;
    std::string name;
    std::string text;
    int intValue = 0;
    float floatValue = 0.0f;
};

/// One animation of a set: a chest's "idle" or "open".
struct Clip {
    std::string name;
    double length = 0.0;
    float frameRate = 30.0f;
    /// Whether the clip repeats when it is played without saying how.
    bool loop = false;
    std::vector<Track> tracks;
    /// In time order.
    std::vector<ClipEvent> events;

    /// The last whole frame, which stands at or before the end.
    [[nodiscard]] int LastFrame() const;
};

/// Sprites and colours that stand in for the names which keys and the rest pose use: a chest's
/// "Red" and "Green" differ only in their pictures.
struct Skin {
    std::string name;
    std::map<std::string, std::string, std::less<>> sprites;
    std::map<std::string, Color, std::less<>> colors;
};

/// The clips, skins and rest pose of one animated thing, read from one JSON file through `Assets`
/// ("Animations/Chest" is "Animations/Chest.json"). JSON because a clip is lists of numbers, which
/// art tools write and people read more easily as arrays than as XML attributes. Sets are shared:
/// every player of one file holds the same copy, which goes when the last of them does.
///
///     {"frameRate": 30,
///      "pose": [{"path": "Lid", "property": "sprite", "value": "lid"}],
///      "skins": {"Red": {"sprites": {"lid": "Chests/red_lid"}, "colors": {"glow": "#ff4040"}}},
///      "clips": {"open": {"length": 1, "loop": false,
///                         "tracks": [{"path": "Lid", "property": "position", "keys": [
///                                       {"time": 0, "value": [0, 0, 0], "interpolation": "eased",
///                                        "ease": "OutQuad"},
///                                       {"frame": 30, "value": [0, 2, 0]}]}],
///                         "events": [{"frame": 15, "name": "Burst", "text": "coins", "int": 3,
///                                     "float": 0.5}]}}}
///
/// A time is "time" in seconds or "frame" at the clip's rate (the file's, or 30); a clip lasts
/// "length" seconds, or "frames", or up to its last key or event. Properties are "position",
/// "scale" and "rotation" (Euler degrees, three numbers each) and "active" (true or false) of the
/// node at "path" below the player's, or one that a component registers (`AnimatableProperties`).
/// Interpolation is "step", "linear" (the default), "eased" with an "ease" named like `Ease`, or
/// "cubic" with optional "in" and "out" slopes per second. A sprite's value is a name that the
/// skin turns into a sprite, or the sprite itself; a colour is "#rrggbb[aa]" or a name for the
/// skin. The pose is put back whenever a skin is chosen.
class ClipSet {
public:
    /// Throws an `Error` that names the file and what is wrong in it.
    [[nodiscard]] static std::shared_ptr<const ClipSet> Load(std::string_view path);
    [[nodiscard]] static ClipSet Parse(std::string_view json, std::string_view path);

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::vector<Clip>& Clips() const { return _clips; }
    [[nodiscard]] const Clip* FindClip(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    /// What a new skin puts back: each entry a track of one key.
    [[nodiscard]] const std::vector<Track>& Pose() const { return _pose; }

private:
    std::string _path;
    std::vector<Clip> _clips;
    std::vector<Skin> _skins;
    std::vector<Track> _pose;

    friend class ClipReader;
};

/// What the track shows at `time`, with names looked up in the skin. The name points into the
/// track or the skin.
[[nodiscard]] TrackValue Sample(const Track& track, double time, const Skin* skin);

}  // namespace zindora
