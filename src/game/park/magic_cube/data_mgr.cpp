/*
 * Draws and holds the level being played and takes the controller down at the end; Cfg throws
 * until CreateLevel has run.
 */
#include "game/park/magic_cube/data_mgr.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "game/park/magic_cube/cube_control.h"

namespace zindora::magic_cube {

void DataMgr::CreateLevel() {
    const Vec2 area = pCubeCtrl ? pCubeCtrl->AreaSize() : Vec2(620.0f, 640.0f);
    pCfg = CfgData::Create(area.x, area.y);
}

const CfgData& DataMgr::Cfg() {
    if (!pCfg) throw Error("no cube level was drawn");
    return *pCfg;
}

void DataMgr::Destroy() {
    pMain = nullptr;
    // The scene moves this node under the 3D root, out of its own tree, so it is destroyed
    // explicitly.
    if (pCubeCtrl) pCubeCtrl->GetNode().Destroy();
    pCubeCtrl = nullptr;
}

}  // namespace zindora::magic_cube
