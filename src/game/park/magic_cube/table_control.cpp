/*
 * Turns the tray rules' report into motion. Collect lets CubeTray change its slots at once, then
 * replays the report in order: shifts, the capture of the new cube, fusions, closes, and a loss if
 * the tray is full. The points' cube references follow immediately, while the tweens catch up
 * later. Fused cubes leave their points at once but are still held by the delayed callbacks until
 * Fused eliminates them, and from there the game is either won or the block gathers.
 */
#include "game/park/magic_cube/table_control.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/effects/particle_system_info.h"
#include "framework/resources/load_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/park/common/update_score_control.h"
#include "game/park/magic_cube/cube_control.h"
#include "game/park/magic_cube/cube_item.h"
#include "game/park/magic_cube/cube_manager.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/park/magic_cube/game_magic_cube_scene.h"
#include "game/play/level_inter_ad.h"

namespace zindora::magic_cube {
namespace {

constexpr std::string_view kMoveId = "TablePlacePoint_Move";
constexpr std::string_view kRotateId = "TablePlacePoint_Rotate";
constexpr float kMoveSeconds = 0.3f;
constexpr float kSpinSeconds = 5.0f;
constexpr float kCloseDelay = 0.5f;
constexpr float kFuseWait = 0.3f;
constexpr float kFuseSlide = 0.2f;
constexpr float kBurstTailSeconds = 1.0f;
constexpr int kScoreIcons = 5;

}  // namespace

ZINDORA_COMPONENT(TablePlacePoint);
ZINDORA_COMPONENT(TableControl);

void TablePlacePoint::Declare(Declaration<TablePlacePoint>& declare) {
    declare.Field("_id", &TablePlacePoint::_id);
    declare.Field("tfContent", &TablePlacePoint::tfContent);
}

void TablePlacePoint::CaptureCube(CubeItem& cube) {
    // A slide still running in the block would pull against the flight to the point.
    cube.StopTweens();
    cube._selected = true;
    if (CubeManager* manager = DataMgr::pCubeMgr) manager->SetEmpty(cube, true);
    Node& node = cube.GetNode();
    // Changing the parent while keeping the world pose rewrites the local scale, so it is saved
    // here and put back. The flight then starts where the cube stood, with its size following the
    // tray's scale.
    const Vec3 scale = node.LocalScale();
    if (tfContent) node.SetParent(*tfContent, Keep::WorldPose);
    node.SetLocalScale(scale);
    node.SetLocalRotation(kNoRotation);
    // One full turn takes 5 seconds; linear easing keeps the speed even where one loop runs into
    // the next.
    NodeTweens::Rotate(cube, node, {0.0f, -360.0f, 0.0f}, kSpinSeconds, RotationMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetId(kRotateId);
    _cube = &cube;
    // The target is the point's own local position, which is right as long as the point and
    // tfContent share one local space.
    cube.MoveTo(GetNode().LocalPosition(), kMoveSeconds);
}

void TableControl::Declare(Declaration<TableControl>& declare) {
    declare.Field("_points", &TableControl::_points);
    declare.Field("tfContent", &TableControl::tfContent);
    declare.Field("_boomEffect", &TableControl::_boomEffect);
}

void TableControl::Created() {
    for (size_t i = 0; i < _points.size(); ++i) {
        // These ids count from 1, while the tray's slots and the list of points count from 0.
        if (_points[i]) _points[i]->_id = static_cast<int>(i) + 1;
    }
    // One slot for each point, so that a slot number is also an index into the points. CubeTray
    // throws if there are fewer than three.
    _tray.emplace(static_cast<int>(_points.size()));
}

void TableControl::Destroyed() {
    // The spins loop without end and would not finish by themselves, so they are killed by id
    // together with the moves.
    Tweens::Get().Kill(kMoveId);
    Tweens::Get().Kill(kRotateId);
}

void TableControl::Clear() {
    if (_tray) _tray->Clear();
    for (const Ref<TablePlacePoint>& point : _points) {
        if (point) point->_cube = nullptr;
    }
}

std::vector<int> TableControl::TrayCubes() const {
    return _tray ? _tray->Cubes() : std::vector<int>{};
}

Vec3 TableControl::SlotPosition(int slot) const {
    const Ref<TablePlacePoint>& point = _points.at(static_cast<size_t>(slot));
    return point ? point->GetNode().LocalPosition() : Vec3{};
}

void TableControl::MoveCube(int cube, int from, int to, float delay) {
    CubeManager* manager = DataMgr::pCubeMgr;
    CubeItem* item = manager != nullptr ? manager->Cube(cube) : nullptr;
    if (item == nullptr) return;
    // The order of the moves matters here. Shifts come from the right, 3 to 4 before 2 to 3; the
    // other way round, clearing slot 3 would wipe the cube just put there.
    _points.at(static_cast<size_t>(from))->_cube = nullptr;
    _points.at(static_cast<size_t>(to))->_cube = item;
    if (delay <= 0.0f) return item->MoveTo(SlotPosition(to), kMoveSeconds);
    // By the time it goes the cube may have been pushed along again: it goes where it stands then.
    const Ref<CubeItem> moving(item);
    TweenMgr::DelayCall(delay,
                        Callback<>(this,
                                   [this, moving] {
                                       if (!moving || !moving->_selected) return;
                                       // A cube that fused during the wait stands at no point any
                                       // more, so the loop ends without moving it.
                                       for (size_t slot = 0; slot < _points.size(); ++slot) {
                                           if (_points[slot] && _points[slot]->_cube.Get() == moving.Get())
                                               return moving->MoveTo(SlotPosition(static_cast<int>(slot)),
                                                                     kMoveSeconds);
                                       }
                                   }))
        .SetId(kMoveId);
}

void TableControl::Collect(CubeItem& cube) {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (!_tray || scene == nullptr) return;
    const CubeTray::Collected collected = _tray->Collect(cube.model, cube._id);
    if (collected.refused) return scene->GameFail("Box");
    for (const CubeTray::Move& shift : collected.shifts) MoveCube(shift.cube, shift.from, shift.to, 0.0f);
    _points.at(static_cast<size_t>(collected.slot))->CaptureCube(cube);
    // Fusions name slots as they were before the gaps closed, so they have to be handled before
    // the closes refill those points.
    for (const CubeTray::Fusion& fusion : collected.fusions) {
        // Asked at once, before any animation; the answer travels with the fusion and takes effect
        // in Fused.
        const bool won = DataMgr::pCubeCtrl && DataMgr::pCubeCtrl->DelCubeCountWon();
        Eliminate(fusion, won);
    }
    // The delay of 0.5 seconds is the fusion's wait of 0.3 plus its slide of 0.2, so the row
    // closes up when the three have met.
    for (const CubeTray::Move& close : collected.closes)
        MoveCube(close.cube, close.from, close.to, kCloseDelay);
    if (collected.full) scene->GameFail("Box");
}

// Points, hint and score are settled at once; only the sight of the fusion is delayed. The wait of
// 0.3 seconds equals a move's length, which lets the cube just captured reach its point first.
void TableControl::Eliminate(const CubeTray::Fusion& fusion, bool won) {
    CubeManager* manager = DataMgr::pCubeMgr;
    if (manager == nullptr) return;
    std::vector<Ref<CubeItem>> cubes;
    for (int k = 0; k < 3; ++k) {
        const int slot = fusion.first + k;
        _points.at(static_cast<size_t>(slot))->_cube = nullptr;
        // A cube that cannot be found still gets an empty entry, so that 0, 1 and 2 go on meaning
        // left, middle and right.
        cubes.emplace_back(manager->Cube(fusion.cubes.at(static_cast<size_t>(k))));
    }
    manager->ClearHint();
    LevelInterAd::TryShow();
    if (GameMagicCubeScene* scene = DataMgr::pMain.Get(); scene != nullptr && scene->pScore)
        scene->pScore->ModifyScore(CFG_SCORE);
    const int middle = fusion.first + 1;
    const Vec3 middlePoint = SlotPosition(middle);
    TweenMgr::DelayCall(
        kFuseWait, Callback<>(this,
                              [this, cubes, middle, middlePoint, won] {
                                  // The middle cube stays put and the outer two slide onto it: for
                                  // a fusion from slot 2 on, those of slots 2 and 4 move to slot
                                  // 3.
                                  for (const size_t side : {size_t{0}, size_t{2}}) {
                                      if (!cubes[side]) continue;
                                      Tween slide = NodeTweens::Move(*cubes[side], cubes[side]->GetNode(),
                                                                     middlePoint, kFuseSlide, Space::Local)
                                                        .SetId(kMoveId);
                                      // Both slides last equally long, so one of them reports the
                                      // end; hooking both would run Fused twice.
                                      if (side == 2)
                                          slide.OnComplete(Callback<>(this, [this, cubes, middle, won] {
                                              Fused(cubes, middle, won);
                                          }));
                                  }
                                  // Without a right-hand cube no slide would report back, and
                                  // neither the victory nor the gathering would follow.
                                  if (!cubes[2]) Fused(cubes, middle, won);
                              }))
        .SetId(kMoveId);
}

void TableControl::Fused(std::vector<Ref<CubeItem>> cubes, int middle, bool won) {
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("fusion");
    const Ref<TablePlacePoint>& point = _points.at(static_cast<size_t>(middle));
    const Vec3 at = point ? point->GetNode().Position() : Vec3{};
    if (!_boomEffect.empty() && tfContent) {
        if (Node* burst = LoadMgr::LoadRes(_boomEffect, *tfContent)) {
            // The burst counts in world units, so it stands over the slot in the world's axes.
            burst->SetPosition(at + posOff);
            burst->GetOrAddComponent<ParticleSystemInfo>().PlayOnce(true, kBurstTailSeconds);
        }
    }
    for (const Ref<CubeItem>& cube : cubes) {
        if (cube) cube->Eliminate();
    }
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr) return;
    if (scene->pScore && DataMgr::pCubeCtrl)
        scene->pScore->ModifyScoreShow(kScoreIcons, DataMgr::pCubeCtrl->CameraToUIPos(at));
    // A won game returns before the gathering, which is meant for a block that still has triples
    // to play.
    if (won) return scene->GameVictory("PassGame");
    if (DataMgr::pCubeCtrl && DataMgr::pCubeCtrl->nCubeCount > 0 && DataMgr::pCubeMgr != nullptr)
        DataMgr::pCubeMgr->GatherTogetherCubes();
}

}  // namespace zindora::magic_cube
