/*
 * Stamps the energy-request time with the current time on construction and each later reset.
 */
#include "data/player/modules/team.h"

namespace zindora::player {

Team::Team() {
    Team::InitData();
}

void Team::InitData() {
    ITeam::InitData();
    AskEnergyTime.Mutable() = DateTime::Now();
}

}  // namespace zindora::player
