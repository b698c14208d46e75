#include "game/play/platform_mgr.h"

#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/world3d/world3d.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "game/play/back_mgr.h"
#include "game/play/element.h"
#include "game/play/game_scene_config.h"
#include "game/play/operation_tip.h"
#include "game/play/place_point.h"

namespace zindora {
namespace {

/// The push that sends a piece from the tray back onto the board.
constexpr Vec3 kOutImpulse{0.0f, 4.0f, 10.0f};
constexpr float kOutCheckSeconds = 0.02f;
/// The back wall's own layer: the board's pieces meet it, the tray's pass through it.
constexpr int kBackWallLayer = 11;

/// Keeps a piece sent back from the tray on the tray's layer, which passes through the back wall,
/// until it is inside the board.
void ReturnToBoard(Element& element) {
    if (!element.Self || element.IsLocked) return;
    if (element.Self->Position().z >= GameSceneConfig::CreateBackBoundary) {
        element.SetLayer(ElementLayer::kBoard);
        return;
    }
    element.DelayCall(kOutCheckSeconds,
                      Callback<>(element.Self.Get(), [&element] { ReturnToBoard(element); }));
}

}  // namespace

ZINDORA_COMPONENT(PlatformMgr);

void PlatformMgr::Declare(Declaration<PlatformMgr>& declare) {
    declare.Field("points", &PlatformMgr::points);
    declare.Field("fuseEffectObj", &PlatformMgr::fuseEffectObj);
    declare.Field("pointOffset", &PlatformMgr::pointOffset);
}

void PlatformMgr::Created() {
    _instance = this;
    PhysicsWorld& physics = World3D::Get().Physics();
    physics.SetLayersCollide(ElementLayer::kTray, ElementLayer::kBoard, false);
    physics.SetLayersCollide(ElementLayer::kTray, kBackWallLayer, false);
}

void PlatformMgr::Destroyed() {
    for (const auto& point : points) {
        if (point) point->Clear();
    }
    for (const auto& fuse : _fusePoints) fuse->Clear();
    if (_instance.Get() == this) _instance = nullptr;
}

void PlatformMgr::Init() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) points[i]->Init(static_cast<int>(i), pointOffset * static_cast<float>(i));
    }
    for (const auto& fuse : _fusePoints) fuse->Init();
}

int PlatformMgr::LastOfKind(int id) const {
    int last = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PlacePoint& point = *points[i];
        if (!point.IsFree && point.PlacedElement != nullptr && point.PlacedElement->Id() == id)
            last = static_cast<int>(i);
    }
    return last;
}

int PlatformMgr::FirstFree(int from) const {
    for (auto i = static_cast<std::size_t>(from); i < points.size(); ++i) {
        if (points[i]->IsFree) return static_cast<int>(i);
    }
    return -1;
}

int PlatformMgr::OccupiedCount() const {
    int count = 0;
    for (const auto& point : points) count += point->IsFree ? 0 : 1;
    return count;
}

bool PlatformMgr::JudgePlace(const Element& element) const {
    return FirstFree(LastOfKind(element.Id()) + 1) >= 0;
}

void PlatformMgr::Place(Element& element, bool isUp) {
    const int first = FirstFree(0);
    if (first < 0) {
        Logs::Common().Error("no free point");
        return;
    }
    element.ModifyLockStatus(true);
    element.ModifyPlaceStatus(true);
    const int last = LastOfKind(element.Id());
    int target = last < 0 ? first : last + 1;
    if (!points[static_cast<std::size_t>(target)]->IsFree) {
        // Make room: every piece from the target on moves one slot right, into the nearest gap.
        int gap = -1;
        for (int i = static_cast<int>(points.size()) - 1; i >= last + 1; --i) {
            PlacePoint& point = *points[static_cast<std::size_t>(i)];
            if (point.IsFree) {
                gap = i;
                continue;
            }
            if (gap < 0) continue;
            Element& moving = *point.PlacedElement;
            moving.ModifyParent(GetNode(), true);
            point.Clear();
            points[static_cast<std::size_t>(gap)]->Move(moving, Callback<>(this, [] {}));
            gap = i;
        }
        target = last + 1;
    }
    element.ModifyParent(GetNode(), true);
    if (BackMgr* back = BackMgr::I()) back->Record(element);
    points[static_cast<std::size_t>(target)]->Place(element, Callback<>(this, [this] { JudgeFuse_(); }),
                                                    isUp);
}

void PlatformMgr::JudgeFuse_() {
    std::vector<std::array<PlacePoint*, 3>> triples;
    std::vector<PlacePoint*> run;
    for (const auto& slot : points) {
        PlacePoint& point = *slot;
        if (point.IsFree || point.IsPlacing) continue;
        if (run.empty() || run.front()->PlacedElement->Id() != point.PlacedElement->Id()) run.clear();
        run.push_back(&point);
        if (static_cast<int>(run.size()) == GameSceneConfig::kMergeCountNeed) {
            triples.push_back({run[0], run[1], run[2]});
            run.clear();
        }
    }
    if (!triples.empty()) Fuse_(triples);
    if (OperationTip* tip = OperationTip::I()) tip->BackTip(OccupiedCount(), false);
    for (const auto& point : points) {
        if (point->IsFree || point->IsPlacing) return;
    }
    DispatcherMgr::Emit("GameScene_Platform_Fall");
}

void PlatformMgr::Fuse_(const std::vector<std::array<PlacePoint*, 3>>& triples) {
    auto left = std::make_shared<int>(static_cast<int>(triples.size()));
    for (const auto& triple : triples) {
        std::array<Element*, 3> elements{};
        for (std::size_t i = 0; i < 3; ++i) {
            elements[i] = triple[i]->PlacedElement;
            if (BackMgr* back = BackMgr::I()) back->Drop(*elements[i]);
            if (elements[i]->DefaultParentNode)
                elements[i]->ModifyParent(*elements[i]->DefaultParentNode, true);
            triple[i]->Clear();
        }
        FusePoint& fuse = FreeFusePoint();
        const Ref<PlatformMgr> self = this;
        fuse.FuseCompleteCallback = [self, left] {
            if (--*left == 0 && self) self->LeftMove_();
        };
        fuse.PlayFuseEffect = [self](Vec3 at) {
            if (self) self->PlayEffect(at);
        };
        fuse.Fuse(*this, elements);
    }
}

FusePoint& PlatformMgr::FreeFusePoint() {
    for (const auto& fuse : _fusePoints) {
        if (fuse->IsFree) return *fuse;
    }
    _fusePoints.push_back(std::make_unique<FusePoint>());
    return *_fusePoints.back();
}

void PlatformMgr::PlayEffect(Vec3 at) {
    if (fuseEffectObj.empty()) return;
    Node* burst = LoadMgr::LoadRes(fuseEffectObj, GetNode());
    if (burst == nullptr) return;
    burst->SetPosition(at);
    _bursts.emplace_back(burst);
}

void PlatformMgr::LeftMove_() {
    int target = -1;
    auto moving = std::make_shared<int>(0);
    std::vector<std::pair<PlacePoint*, Element*>> glides;
    for (std::size_t i = 0; i < points.size(); ++i) {
        PlacePoint& point = *points[i];
        if (point.IsFree) {
            if (target < 0) target = static_cast<int>(i);
            continue;
        }
        if (target < 0) continue;
        Element& element = *point.PlacedElement;
        element.ModifyParent(GetNode(), true);
        point.Clear();
        glides.emplace_back(points[static_cast<std::size_t>(target)].Get(), &element);
        ++target;
    }
    if (glides.empty()) return;
    *moving = static_cast<int>(glides.size());
    for (auto& [slot, element] : glides) {
        slot->Move(*element, Callback<>(this, [this, moving] {
            if (--*moving == 0) JudgeFuse_();
        }));
    }
}

void PlatformMgr::Out_(PlacePoint& point) {
    Element* element = point.PlacedElement;
    if (element == nullptr) return;
    element->ModifyLockStatus(false);
    element->ModifyPlaceStatus(false);
    if (element->DefaultParentNode) element->ModifyParent(*element->DefaultParentNode, true);
    element->Freeze(Freeze::None);
    element->SetScale(1.0f);
    element->AddForce(kOutImpulse, ForceMode::Impulse);
    ReturnToBoard(*element);
}

void PlatformMgr::OutAppointElement(Element& element) {
    for (const auto& point : points) {
        if (point->IsFree || point->IsPlacing || point->PlacedElement != &element) continue;
        Out_(*point);
        point->Clear();
        LeftMove_();
        return;
    }
}

void PlatformMgr::OutPlacePoint() {
    for (const auto& point : points) {
        if (point->IsFree) continue;
        if (BackMgr* back = BackMgr::I(); back != nullptr && point->PlacedElement != nullptr)
            back->Drop(*point->PlacedElement);
        Out_(*point);
    }
    if (OperationTip* tip = OperationTip::I()) {
        tip->BackTip(0, true);
        tip->CancelHighlightTip();
        tip->CancelHintTip();
    }
    Init();
}

}  // namespace zindora
