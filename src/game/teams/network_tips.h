#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora::teams {

/// The panel a social page shows in place of its content when the service cannot be reached at
/// all; the player leaves the tab and comes back to try again. It hides itself when made.
class NetworkTips : public Component {
public:
    static void Declare(Declaration<NetworkTips>& declare);

    Ref<Node> _gameObject;

    void Show();
    void Hide();

protected:
    void Created() override;
};

/// The team screen's panel.
class TeamNetworkTip : public NetworkTips {
public:
    static void Declare(Declaration<TeamNetworkTip>& declare);
    static inline Ref<TeamNetworkTip> I;

protected:
    void Created() override;
    void Destroyed() override;
};

/// The life-gift page's panel.
class GetEnergyNetworkTip : public NetworkTips {
public:
    static void Declare(Declaration<GetEnergyNetworkTip>& declare);
    static inline Ref<GetEnergyNetworkTip> I;

protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace zindora::teams
