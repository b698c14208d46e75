#pragma once

#include <deque>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora::rewards {
class RewardItem;
}

namespace zindora::user_level {

/// The reward icon that flies from the middle of the play scene to the button of its prop after a
/// level-up or a question block, and lets the counter count up when it lands. Flights come one at
/// a time: a flight asked for while another is in the air waits for its landing, so every caller's
/// continuation runs exactly once, in order.
class PropFlyItem : public Component {
public:
    static void Declare(Declaration<PropFlyItem>& declare);
    static constexpr float kFlightSeconds = 0.3f;

    Ref<rewards::RewardItem> _rewardItem;
    /// Hint, Back, Freeze, Refresh, and any other prop, in that order.
    std::vector<Ref<Node>> _transforms;
    std::vector<Ref<Node>> _bezierPositions;

    void Fly(int id, int amount, Callback<> callback);
    [[nodiscard]] bool IsFlying() const { return _flying; }
    [[nodiscard]] std::size_t Waiting() const { return _queue.size(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    struct Flight {
        int id = 0;
        int amount = 0;
        Callback<> callback;
    };

    void Launch(Flight flight);
    void Land();
    void Next();

    Sequence _sequence;
    std::deque<Flight> _queue;
    Flight _current;
    bool _flying = false;
};

}  // namespace zindora::user_level
