#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"

namespace zindora {
class FlyItem;
}  // namespace zindora

namespace zindora::rewards {

/// The coins of a claim on their way to the coin counter on screen: a handful of coins leave the
/// reward, swoop to the counter's icon, and the counter counts the new coins in as the first one
/// lands. The coins are already in the bag; the flight only shows them arriving, so a flight cut
/// short by a change of scene still leaves the counter right. It lives on the top root, above the
/// dialog it came from, which closes while the coins fly.
class CoinFlight : public Component {
public:
    static void Declare(Declaration<CoinFlight>& declare);
    static constexpr std::string_view kTemplate = "Templates/Effects/CoinFlight";

    /// Flies coins from the centre of `from` to the coin counter, which counts from `start` to the
    /// bag's coins. With no counter on screen the counter is told at once.
    static void Launch(const Node& from, int start);

protected:
    void Start() override;
    void Destroyed() override;

private:
    Routine Fly();
    void Landed();
    void ShowCount();

    Ref<Node> _target;
    Vec2 _from{};
    int _start = 0;
    int _inFlight = 0;
    bool _counted = false;
    std::vector<Ref<FlyItem>> _coins;
};

}  // namespace zindora::rewards
