/*
 * Keeps a list of cube nodes in step with the rule block: entry i of the list is the cube whose
 * model is i, and its cell, picture id and place are read back from the block. A level needs
 * CreateCubes first, then SetCubeID with the dealt ids, then LoadCubeTexture, which turns those
 * ids into sprites. A gather runs as a chain of three axis passes that ends in the check for a
 * triple, and the swaps of both go through SwapCube.
 */
#include "game/park/magic_cube/cube_manager.h"

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "framework/resources/load_mgr.h"
#include "framework/timing/linear_trigger.h"
#include "framework/tween/tween_mgr.h"
#include "game/park/magic_cube/cube_control.h"
#include "game/park/magic_cube/cube_item.h"
#include "game/park/magic_cube/data_mgr.h"
#include "game/park/magic_cube/game_magic_cube_scene.h"
#include "game/park/magic_cube/table_control.h"

namespace zindora::magic_cube {
namespace {

constexpr std::string_view kGatherKey = "GatherTogetherCubes";
constexpr float kSlideSeconds = 0.5f;
constexpr float kGatherPause = 0.5f;
constexpr int kLoaders = 3;
constexpr size_t kPoolCapacity = 64;

}  // namespace

CubeManager::CubeManager(Component& owner, Node& content, CubeItem& cell)
    : _owner(owner), _tfContent(&content), _pCell(&cell) {
    _dicCubes.reserve(kPoolCapacity);
    LinearTriggerOne& chain = LinearTrigger::Create(kGatherKey);
    _chain = &chain;
    // The loop variable is captured by value, so each step keeps its own axis: 0, 1 and 2, with
    // the check as the fourth step.
    for (int axis = 0; axis < 3; ++axis) {
        chain.Push(Callback<>(&_owner, [this, axis] { GatherAxis(axis); }));
    }
    chain.Push(Callback<>(&_owner, [this] { JudgetEliminateCube(); }));
}

// Cubes of the last level go into the pool and are used up before anything is cloned: with 27
// pooled and 36 wanted, 27 come back and 9 are new.
void CubeManager::CreateCubes() {
    for (const Ref<CubeItem>& cube : _dicCubes) {
        if (cube) _poolCubes.push_back(cube);
    }
    _dicCubes.clear();
    const Cell range = DataMgr::Cfg().range;
    _block.Build(range);
    for (int i = 0; i < _block.Count(); ++i) {
        Ref<CubeItem> cube;
        // A pooled reference whose cube has gone is dropped, and the search goes on until a live
        // one turns up or the pool is empty.
        while (!cube && !_poolCubes.empty()) {
            cube = _poolCubes.front();
            _poolCubes.pop_front();
        }
        if (!cube) {
            Node& copy = Clone(_pCell->GetNode(), *_tfContent);
            cube = copy.GetComponent<CubeItem>();
        }
        cube->model = i;
        _dicCubes.push_back(cube);
    }
    const float size = DataMgr::Cfg().size;
    // A pooled cube still carries the state of its last play, so selection, collider, colour and
    // pose are set anew.
    for (const Ref<CubeItem>& cube : _dicCubes) {
        Node& node = cube->GetNode();
        node.SetActive(true);
        cube->_index = _block.At(cube->model).cell;
        cube->OriginPoint = DataMgr::Cfg().CubePoint(cube->_index);
        cube->_selected = false;
        cube->SetCollider(true);
        cube->SetSelectColor(false);
        node.SetLocalPose(cube->OriginPoint, kNoRotation, Vec3(size * CubeItem::kFill));
    }
}

std::vector<int> CubeManager::GetCubeID(int& cubeCount) const {
    cubeCount = DataMgr::Cfg().Triples();
    return CubeBlock::DealIds(cubeCount);
}

void CubeManager::SetCubeID(std::span<const int> ids) {
    _block.SetIds(ids);
    for (const Ref<CubeItem>& cube : _dicCubes) cube->_id = _block.At(cube->model).id;
}

void CubeManager::LoadCubeTexture() {
    // Rounded up so that no more than three loaders start: 27 cubes give 29 / 3 = 9 each. With no
    // cubes the part is 0, but then the loop does not run.
    const size_t part = (_dicCubes.size() + kLoaders - 1) / kLoaders;
    for (size_t first = 0; first < _dicCubes.size(); first += part) {
        const size_t last = std::min(_dicCubes.size(), first + part);
        Routines::Get().Start(_owner, LoadPictures({_dicCubes.begin() + static_cast<std::ptrdiff_t>(first),
                                                    _dicCubes.begin() + static_cast<std::ptrdiff_t>(last)}));
    }
}

// The list is taken by value because the routine outlives the call that starts it and needs its
// own references across the waits.
Routine CubeManager::LoadPictures(std::vector<Ref<CubeItem>> cubes) {
    for (const Ref<CubeItem>& cube : cubes) {
        // One picture a frame: the atlas pages decode away from the game, and a frame never waits
        // on more than one lookup.
        co_await NextFrame();
        if (!cube) continue;
        cube->SetPicture(LoadMgr::LoadSprite(fmt::format("MagicCubes/CubeIcons/img{}", cube->_id)));
    }
}

CubeItem* CubeManager::Cube(int model) const {
    if (model < 0 || model >= std::ssize(_dicCubes)) return nullptr;
    return _dicCubes[static_cast<size_t>(model)].Get();
}

void CubeManager::SetEmpty(CubeItem& cube, bool empty) {
    cube.SetCollider(!empty);
    _block.SetEmpty(cube.model, empty);
}

void CubeManager::ClearHint() {
    for (const Ref<CubeItem>& cube : ltCubes) {
        if (cube) cube->SetHintShow(false);
    }
}

void CubeManager::JudgetEliminateCube() {
    GameMagicCubeScene* scene = DataMgr::pMain.Get();
    if (scene == nullptr) return;
    std::vector<int> tray;
    if (CubeControl* control = DataMgr::pCubeCtrl.Get(); control != nullptr && control->pTableCtrl)
        tray = control->pTableCtrl->TrayCubes();
    const CubeBlock::Check check = _block.Judge(scene->kGameStatus, tray);
    // SwapCube reads the cell the block holds once Judge has returned, so a cube named in several
    // rounds gets the same target each time.
    for (const auto& round : check.shuffles) {
        for (const CubeBlock::Swap& swap : round) SwapCube(swap);
    }
    ltCubes.clear();
    for (const int model : check.hint) ltCubes.emplace_back(Cube(model));
    if (check.status) scene->SetGameStatus(*check.status);
}

void CubeManager::SwapCube(const CubeBlock::Swap& swap) {
    for (const int model : {swap.first, swap.second}) {
        CubeItem* cube = Cube(model);
        if (cube == nullptr) continue;
        cube->_index = _block.At(model).cell;
        cube->OriginPoint = DataMgr::Cfg().CubePoint(cube->_index);
        // A selected cube has gone to the tray and must not be pulled back, so just its cell and
        // origin change. Of the others, those that count as empty jump to their place and the rest
        // slide.
        if (!cube->_selected && cube->GetNode().IsActiveSelf()) Place(*cube, !cube->IsEmty());
    }
}

void CubeManager::Place(CubeItem& cube, bool slide) {
    if (slide) return cube.MoveTo(cube.OriginPoint, kSlideSeconds);
    cube.GetNode().SetLocalPosition(cube.OriginPoint);
}

void CubeManager::GatherTogetherCubes() {
    if (_chain == nullptr) return;
    _chain->Init();
    _chain->Next();
}

// A pass that moves nothing calls the next step without a pause. Otherwise the wait of 0.5 seconds
// matches the slide's length, so one axis has settled before the next begins.
void CubeManager::GatherAxis(int axis) {
    const std::vector<CubeBlock::Swap> swaps = _block.GatherPass(axis);
    for (const CubeBlock::Swap& swap : swaps) SwapCube(swap);
    const auto next = [this] {
        if (_chain != nullptr) _chain->Next();
    };
    if (swaps.empty()) return next();
    TweenMgr::DelayCall(kGatherPause, Callback<>(&_owner, next));
}

void CubeManager::Destroy() {
    if (_chain != nullptr) LinearTrigger::Clear(*_chain);
    // A delayed step may still be waiting; it tests this pointer, so clearing it turns that step,
    // and a later gather, into nothing.
    _chain = nullptr;
}

}  // namespace zindora::magic_cube
