#include "game/play/play_entry.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "framework/scenes/scene_mgr.h"
#include "game/play/level_data.h"

namespace zindora {

void PlayEntry::PlayLevel(int level) {
    if (DB::User.Get() == nullptr) DB::Init();
    if (DataCfg::cfgModels.empty()) DataCfg::Init();
    // The level becomes the player's next one, so that its win counts as a first clear.
    auto& user = *DB::User;
    user.Maxlv = std::max(user.Maxlv.Get(), std::max(level, 1) - 1);
    // The dialogs of the level left behind (its result, a prompt) go with it.
    if (Node* top = SceneMgr::tfTopRoot.Get()) {
        for (int i = 0; i < top->ChildCount(); ++i) top->Child(i).Destroy();
    }
    LevelMgr::SetLevelData(LevelType::Ordinary, 0, std::max(level, 1) - 1);
    SceneMgr::LoadScene3D("GameScene");
}

}  // namespace zindora
