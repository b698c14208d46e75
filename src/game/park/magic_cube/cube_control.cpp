/*
 * Runs the cube game from the player's touches. Created loads a cube for the manager it makes;
 * RestartData builds a block and turns it, and IntroEnd then sets the status to Playing, which the
 * press, tap and release handlers require. OnOptDown keeps the cube it meets in lastSelect,
 * OnOptClick hands that cube to the tray, and OnOptUp clears what is left. The scene and the
 * manager are reached through DataMgr.
 */
#include "game/park/magic_cube/cube_control.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_rect.h"
#include "engine/world3d/body.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/park/common/time_progress.h"
#include "game/park/common/update_score_control.h"
#include "game/park/game_park_dialogs.h"
#include "game/park/magic_cube/cube_item.h"
#include "game/park/magic_cube/cube_manager.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/park/magic_cube/game_magic_cube_scene.h"
#include "game/park/magic_cube/table_control.h"

namespace zindora::magic_cube {
namespace {

constexpr std::string_view kCubeTemplate = "MagicCubes/Cubes/VY_cube";
/// The block's pose once the intro has turned it: a corner toward the player, three faces showing.
constexpr Vec3 kIntroAngles{-110.0f, 0.0f, 46.0f};
constexpr float kIntroSeconds = 0.45f;
constexpr float kRayLength = 50.0f;

void Sound(std::string_view key) {
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound(key);
}

}  // namespace

ZINDORA_COMPONENT(CubeControl);

void CubeControl::Declare(Declaration<CubeControl>& declare) {
    declare.Field("tfRoot2D", &CubeControl::tfRoot2D);
    declare.Field("tfContentCubes", &CubeControl::tfContentCubes);
    declare.Field("pTableCtrl", &CubeControl::pTableCtrl);
    declare.Field("_camera", &CubeControl::_camera);
    declare.Field("spBackground", &CubeControl::spBackground);
}

void CubeControl::Created() {
    _raycastLayerMask = LayerBit(layers::kMiniGame3D);
    // The cubes are only what taps' rays meet: touching boxes need no contacts worked out.
    PhysicsWorld& physics = World3D::Get().Physics();
    for (int layer = 0; layer < kLayerCount; ++layer)
        physics.SetLayersCollide(layers::kMiniGame3D, layer, false);
    if (!tfContentCubes) return;
    Node* cell = LoadMgr::LoadRes(kCubeTemplate, GetNode());
    // No manager is made on this path, and RestartData then does nothing.
    if (cell == nullptr) return;
    cell->SetActive(false);
    Body& box = cell->GetOrAddComponent<Body>();
    box.collider = ColliderShape::Box;
    // The box fills the whole cell, seam included, so that a tap between two cubes takes one of them.
    box.size = Vec3(1.0f / CubeItem::kFill);
    box.isKinematic = true;
    box.useGravity = false;
    box.SetEnabled(false);
    // Added after the Body, which CubeItem looks up in its Created: an item that finds none counts
    // as empty.
    CubeItem& item = cell->GetOrAddComponent<CubeItem>();
    _manager = std::make_unique<CubeManager>(*this, *tfContentCubes, item);
    DataMgr::pCubeMgr = _manager.get();
}

void CubeControl::Destroyed() {
    // A newer game's block owns the gathering's chain by now when this one goes late.
    if (_manager == nullptr || DataMgr::pCubeMgr != _manager.get()) return;
    _manager->Destroy();
    DataMgr::pCubeMgr = nullptr;
}

Vec2 CubeControl::AreaSize() const {
    return tfRoot2D ? tfRoot2D->Size() : Vec2(620.0f, 640.0f);
}

void CubeControl::RestartData() {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr || _manager == nullptr) return;
    const CfgData& cfg = DataMgr::Cfg();
    if (scene->pScore) scene->pScore->SetScore(0);
    if (scene->pTimeBar) {
        const auto time = static_cast<float>(cfg.time);
        scene->pTimeBar->InitTime(time, time, Callback<>(scene, [scene] { scene->GameFail("Time"); }), true);
    }
    // The selection and the tray let go of the last game's cubes before CreateCubes sets up the
    // new ones.
    ClearSelect();
    if (pTableCtrl) pTableCtrl->Clear();
    _manager->CreateCubes();
    const std::vector<int> ids = _manager->GetCubeID(nCubeCount);
    _manager->SetCubeID(ids);
    _manager->LoadCubeTexture();
    NodeTweens::Rotate(*this, *tfContentCubes, kIntroAngles, kIntroSeconds);
    // Same length as the turn above, so that play starts when the block comes to rest.
    TweenMgr::DelayCall(kIntroSeconds, Callback<>(this, [this] { IntroEnd(); }));
}

void CubeControl::IntroEnd() {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr) return;
    // Set before the check below, because CubeBlock::Judge leaves a game alone while its status is
    // still Victory or Failure from the play before.
    scene->SetGameStatus(GameStatus::Playing);
    if (scene->pTimeBar) scene->pTimeBar->Play();
    if (_manager != nullptr) _manager->JudgetEliminateCube();
    park::GameParkGuideDialog::Create(park::GameParkType::MagicCube);
}

void CubeControl::DelCubeCount() {
    (void)DelCubeCountWon();
}

bool CubeControl::DelCubeCountWon() {
    // The win is reported once: from 2 the calls give false, then true at 0, and a further call
    // stops here with false.
    if (nCubeCount <= 0) return false;
    --nCubeCount;
    if (nCubeCount > 0) return false;
    if (GameMagicCubeScene* scene = DataMgr::pMain.Get()) {
        // Stopped at once, so that the clock cannot run out while the last triple fuses.
        if (scene->pTimeBar) scene->pTimeBar->Kill();
        scene->SetGameStatus(GameStatus::Victory);
    }
    return true;
}

CubeItem* CubeControl::CubeAt(Vec2 ui) const {
    if (!_camera) return nullptr;
    // The ray meets only bodies on the layer that CubeItem::Created gives its node, up to
    // kRayLength away.
    const auto hit = World3D::Get().CastRay(_camera->UiRay(ui), kRayLength, _raycastLayerMask);
    if (!hit || hit->body == nullptr) return nullptr;
    return hit->body->GetNode().GetComponent<CubeItem>();
}

void CubeControl::OnOptDown(Vec3 position) {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr || scene->kGameStatus != GameStatus::Playing) return;
    // No pausing while a finger is down; OnOptUp allows it again.
    scene->isCanPause = false;
    CubeItem* cube = CubeAt(position);
    // A press that meets no cube, or the one already lit, leaves the selection as it is.
    if (cube == nullptr || cube == lastSelect.Get()) return;
    Sound("button");
    if (lastSelect) lastSelect->SetSelectColor(false);
    lastSelect = cube;
    cube->SetSelectColor(true);
}

void CubeControl::OnOptMove([[maybe_unused]] Vec3 position, Vec3 difference) {
    if (!tfContentCubes) return;
    // About the frame's x and y, which are the screen's right and up: the block turns under the
    // finger as if the finger rolled it.
    const Quat aboutX = RotationFromAngles({difference.y * kDegreesPerUnit, 0.0f, 0.0f});
    // A drag of 100 units to the right turns the block by -15 degrees about y.
    const Quat aboutY = RotationFromAngles({0.0f, -difference.x * kDegreesPerUnit, 0.0f});
    Node& content = *tfContentCubes;
    // The drag is multiplied on the left, so it turns about the parent's fixed axes and not the
    // block's own, already turned ones. Normalizing keeps rounding from building up over many
    // small drags.
    content.SetLocalRotation(glm::normalize(aboutY * aboutX * content.LocalRotation()));
}

void CubeControl::OnOptClick([[maybe_unused]] Vec3 position) {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr || scene->kGameStatus != GameStatus::Playing || !lastSelect) return;
    Sound("selected");
    // A reference to the cube itself, so clearing lastSelect below does not lose it. With
    // lastSelect empty, the ClearSelect in OnOptUp leaves the collected cube's colour alone.
    CubeItem& cube = *lastSelect;
    cube.SetSelectColor(false);
    lastSelect = nullptr;
    if (pTableCtrl) pTableCtrl->Collect(cube);
}

void CubeControl::OnOptUp([[maybe_unused]] Vec3 position) {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr || scene->kGameStatus != GameStatus::Playing) return;
    scene->isCanPause = true;
    // For a tap OnOptClick has to run before this, as it does nothing once lastSelect is empty.
    // After a drag this drops the cube unplayed.
    ClearSelect();
}

void CubeControl::ClearSelect() {
    if (lastSelect) lastSelect->SetSelectColor(false);
    lastSelect = nullptr;
}

Vec3 CubeControl::CameraToUIPos(Vec3 position) const {
    if (!_camera || !SceneMgr::tfMainRoot) return position;
    const Vec2 ui = _camera->WorldToUi(position);
    // The camera gave interface coordinates; the root's matrix turns them into a world point, with
    // w = 1 so that its translation counts.
    return Vec3(SceneMgr::tfMainRoot->WorldMatrix() * Vec4(ui, 0.0f, 1.0f));
}

}  // namespace zindora::magic_cube
