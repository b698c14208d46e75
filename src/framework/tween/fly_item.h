#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

/// A reusable icon that flies itself along a curve in 0.6 s and hides on arrival: a pool of them
/// carries coins and stars to their counters, each picked while it is free.
class FlyItem : public Component {
public:
    static void Declare(Declaration<FlyItem>& declare);

    /// True while idle: before the first flight and after each one.
    bool isFree = true;
    Vec3 endScale{0.8f, 0.8f, 0.8f};

    /// From `start` (local to `parent`, on top of its children) it dips 100 units and rises to `end`.
    void Fly2D(Node& parent, Vec3 start, Vec2 end, Callback<> callback = nullptr);
    /// Between world positions, nearer the eye on the way, shrinking to 0.4.
    void Fly(Node& parent, Vec3 start, Vec3 end, Callback<> callback = nullptr);
    void Hide_(bool hidden);

protected:
    void Destroyed() override;

private:
    void Arrive(const Callback<>& callback);

    Tween _moveTw;
    Tween _scaleTw;
};

}  // namespace zindora
