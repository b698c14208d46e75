#include "game/home/scene_main.h"

#include "data/player/db.h"
#include "framework/scenes/scene_mgr.h"
#include "game/gifts/gift_data_mgr.h"

namespace zindora::home {

ZINDORA_COMPONENT(SceneMain);

void SceneMain::Declare(Declaration<SceneMain>& declare) {
    declare.Field("goldIcon", &SceneMain::goldIcon);
    declare.Field("energyIcon", &SceneMain::energyIcon);
}

void SceneMain::Created() {
    ins = this;
    DB::User->Curlv = DB::User->Maxlv.Get();
    isCheckEject = true;
    // Back from a level or a mini-game, loaded under its alias: this visit may pop a gift pack up.
    if (SceneMgr::sEnterIn != kSceneName) gifts::GiftDataMgr::ins().isShowPopGift = true;
}

void SceneMain::Destroyed() {
    if (ins == this) ins = nullptr;
}

}  // namespace zindora::home
