#include "game/home/scene_main.h"

#include "data/player/db.h"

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
}

void SceneMain::Destroyed() {
    if (ins == this) ins = nullptr;
}

}  // namespace zindora::home
