#include "data/player/modules/team.h"

namespace zindora {

Team::Team() {
    Team::InitData();
}

void Team::InitData() {
    ITeam::InitData();
    AskEnergyTime.Mutable() = DateTime::Now();
}

}  // namespace zindora
