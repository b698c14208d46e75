#include "game/home/home_entry.h"

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "game/home/scene_main.h"

namespace zindora::home {

ZINDORA_COMPONENT(HomeEntry);

void HomeEntry::Declare([[maybe_unused]] Declaration<HomeEntry>& declare) {}

void HomeEntry::Start() {
    // A run of the drive tool may hold a game from before; the tables start afresh on its values.
    DataManager::I().Destroy();
    DB::Init();
    DataManager::I().LoadLocalData();
    DataCfg::Init();
    SceneMgr::LoadScene(SceneMain::kSceneName);
}

}  // namespace zindora::home
