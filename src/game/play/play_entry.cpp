#include "game/play/play_entry.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "framework/scenes/scene_mgr.h"
#include "game/play/level_data.h"

namespace zindora {

void PlayEntry::PlayLevel(int level) {
    if (DB::User.Get() == nullptr) DB::Init();
    if (DataCfg::cfgModels.empty()) DataCfg::Init();
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, std::max(level, 1) - 1);
    SceneMgr::LoadScene3D("GameScene");
}

}  // namespace zindora
