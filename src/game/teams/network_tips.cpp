/*
 * Two panels share one show and hide logic that acts on their node's active flag only when it
 * would change. Each puts itself in its own static `I` as it is made, before the shared step that
 * hides it, so other code can reach a panel that has not been shown yet.
 */
#include "game/teams/network_tips.h"

#include "engine/scene/node.h"

namespace zindora::teams {

ZINDORA_COMPONENT(NetworkTips);
ZINDORA_COMPONENT(TeamNetworkTip);
ZINDORA_COMPONENT(GetEnergyNetworkTip);

void NetworkTips::Declare(Declaration<NetworkTips>& /*declare*/) {}

void NetworkTips::Created() {
    _gameObject = &GetNode();
    _gameObject->SetActive(false);
}

void NetworkTips::Show() {
    if (_gameObject && !_gameObject->IsActiveSelf()) _gameObject->SetActive(true);
}

void NetworkTips::Hide() {
    if (_gameObject && _gameObject->IsActiveSelf()) _gameObject->SetActive(false);
}

void TeamNetworkTip::Declare(Declaration<TeamNetworkTip>& declare) {
    declare.Inherit<NetworkTips>();
}

void TeamNetworkTip::Created() {
    I = this;
    NetworkTips::Created();
}

void TeamNetworkTip::Destroyed() {
    // A newer panel may already have taken `I`, and its reference must outlive this one.
    if (I == this) I = nullptr;
}

void GetEnergyNetworkTip::Declare(Declaration<GetEnergyNetworkTip>& declare) {
    declare.Inherit<NetworkTips>();
}

void GetEnergyNetworkTip::Created() {
    I = this;
    NetworkTips::Created();
}

void GetEnergyNetworkTip::Destroyed() {
    if (I == this) I = nullptr;
}

}  // namespace zindora::teams
