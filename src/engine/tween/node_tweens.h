#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace zindora {

/// Whether a node tween moves the node in the world or relative to its parent.
enum class Space { World, Local };

/// One axis of a position.
enum class Axis { X, Y, Z };

/// The tweens that move, scale and turn nodes: a piece flying to its slot, a dialog's panel
/// dropping in, a board that shakes when a tap is wasted. Each has the node as its target, so
/// `Tweens::Kill(node.Id())` stops every tween of a piece, and `owner` as its owner, whose going ends
/// it. A tween whose node has gone meanwhile does nothing more.
///
/// Positions are in the node's units: world units in the world, interface units in the interface.
class NodeTweens {
public:
    static Tween Move(const Object& owner, Node& node, Vec3 to, float duration, Space space = Space::World);
    static Tween MoveAxis(const Object& owner, Node& node, Axis axis, float to, float duration,
                          Space space = Space::World);
    /// Adds `change` to the local position; relative moves of one node add up.
    static Tween MoveBy(const Object& owner, Node& node, Vec3 change, float duration);

    static Tween Scale(const Object& owner, Node& node, Vec3 to, float duration);
    static Tween Scale(const Object& owner, Node& node, float to, float duration) {
        return Scale(owner, node, Vec3(to), duration);
    }
    /// Adds `change` to the local scale; a press and a release of a button add up.
    static Tween ScaleBy(const Object& owner, Node& node, Vec3 change, float duration);

    /// To Euler angles in degrees, the shorter way or beyond 360 degrees as the mode says.
    static Tween Rotate(const Object& owner, Node& node, Vec3 angles, float duration,
                        RotationMode mode = RotationMode::Shortest, Space space = Space::Local);

    /// The local position, scale or Euler angles (degrees) swing about where they would be and
    /// come back. With `randomness` 0 each swing goes straight back the way it came: a punch.
    static Tween ShakePosition(const Object& owner, Node& node, float duration,
                               const ShakeSettings& settings);
    static Tween ShakeScale(const Object& owner, Node& node, float duration, const ShakeSettings& settings);
    static Tween ShakeRotation(const Object& owner, Node& node, float duration,
                               const ShakeSettings& settings);
};

}  // namespace zindora
