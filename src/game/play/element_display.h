#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace zindora {

class Element;
class Object;

/// How a wave of pieces comes onto the board; each shows every piece, drops it and calls back
/// once the last one has landed.
class ElementDisplayMode {
public:
    virtual ~ElementDisplayMode() = default;
    /// `attribute` places each piece before it is shown.
    void Display(const Object& owner, std::span<Element* const> elements,
                 const std::function<void(Element&)>& attribute, Callback<> completed);
};

/// The pile of every level but the first: pieces appear at random in the drop box, turned any
/// way, a little large, and shrink as they fall.
class FallFromSkyDisplay final : public ElementDisplayMode {
public:
    static constexpr float kStartScale = 1.2f;

    [[nodiscard]] static Vec3 GetPosition();
    [[nodiscard]] static Vec3 GetPositionLimitMinY(float minY);
    [[nodiscard]] static Vec3 GetRandomAngle();
};

/// The first level: nine pieces on fixed spots, so that the lesson reads at a glance; the first
/// triple stands in a row at the top.
class FirstLevelDisplay final : public ElementDisplayMode {
public:
    static constexpr int kPoses = 9;

    void Reset() { _index = 0; }
    /// Puts the piece on the next spot; true for the first three, the lesson's pieces.
    bool SetPositionAndAngle(Element& element);

private:
    int _index = 0;
};

}  // namespace zindora
