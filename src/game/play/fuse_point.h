#pragma once

#include <array>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace zindora {

class Element;
class Object;

/// The animation of one fusing triple: the outer pieces close in on the middle one, then the
/// triple's effect runs, the pieces go, and the burst, the sound and the star play. Pooled by the
/// tray, so that several triples can fuse at once.
class FusePoint {
public:
    void Init() { Clear(); }
    void Clear();
    /// Starts the animation of three pieces in slot order.
    void Fuse(const Object& owner, std::array<Element*, 3> elements);

    bool IsFree = true;
    /// Plays the burst at a world position.
    std::function<void(Vec3)> PlayFuseEffect;
    /// Starts the star's flight from a world position.
    std::function<void(Vec3)> PlayStarEffect;
    /// Counts the batch down.
    std::function<void()> FuseCompleteCallback;

private:
    void RemoveFuseElements();

    std::array<Element*, 3> _elements{};
    Sequence _left;
    Sequence _right;
};

}  // namespace zindora
