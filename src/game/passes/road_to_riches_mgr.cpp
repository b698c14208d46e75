#include "game/passes/road_to_riches_mgr.h"

namespace zindora::passes {

RoadToRichesMgr& RoadToRichesMgr::I() {
    static RoadToRichesMgr manager;
    return manager;
}

void RoadToRichesMgr::Initialized() {}

std::optional<DateTime> RoadToRichesMgr::EndTime() const {
    return std::nullopt;
}

}  // namespace zindora::passes
