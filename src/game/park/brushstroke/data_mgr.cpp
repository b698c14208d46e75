#include "game/park/brushstroke/data_mgr.h"

#include <nlohmann/json.hpp>

#include "data/design/json_io.h"
#include "framework/resources/load_mgr.h"
#include "game/park/brushstroke/game_brushstroke_scene.h"
#include "game/park/common/update_score_control.h"

namespace zindora::park::brushstroke {

DataMgr::DataMgr() {
    // A game without its configuration has no layers to build; the scene then shows an empty grid.
    const Json document = LoadMgr::LoadJson(Configuration::kPath);
    if (!json_io::IsNull(document)) ReadJson(document, cfg);
}

void DataMgr::ModifyScore(int n) const {
    if (pMain && pMain->pScore) (void)pMain->pScore->ModifyScore(n);
}

void DataMgr::ModifyScoreShow(Vec3 position) const {
    if (pMain && pMain->pScore) pMain->pScore->ModifyScoreShow(1, position);
}

int DataMgr::Score() const {
    return pMain && pMain->pScore ? pMain->pScore->Score() : 0;
}

}  // namespace zindora::park::brushstroke
