/*
 * Runs the tray from a piece's arrival to its fusing or its return to the board. Place makes room
 * and starts the flight; the landing calls JudgeFuse_, which hands triples to Fuse_, and the last
 * fuse to finish calls LeftMove_, whose last glide calls JudgeFuse_ again until nothing more
 * meets. The slots in `points` are the shared state, and a slot counts as taken from the moment a
 * piece sets off for it. BackMgr is told when a piece is recorded, starts or stops moving, or
 * fuses, so those calls must stay paired with the moves.
 */
#include "game/play/platform_mgr.h"

#include <memory>

#include "engine/physics/physics_world.h"
#include "engine/tween/tweens.h"
#include "engine/world3d/world3d.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/effects/particle_system_info.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/tween/fly_item.h"
#include "game/play/back_mgr.h"
#include "game/play/element.h"
#include "game/play/element_display.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_scene_config.h"
#include "game/play/operation_tip.h"
#include "game/play/place_point.h"
#include "game/play/record_mgr.h"

namespace zindora {
namespace {

/// The push that sends a piece from the tray back onto the board.
constexpr Vec3 kOutImpulse{0.0f, 4.0f, 10.0f};
constexpr float kOutCheckSeconds = 0.02f;
/// The back wall's own layer: the board's pieces meet it, the tray's pass through it.
constexpr int kBackWallLayer = 11;
/// A burst is kept this long after its particles' own duration before it counts as free again.
constexpr float kBurstTailSeconds = 0.5f;
/// A star without a target flies off at the burst's height, over the far edge of the board.
constexpr float kBurstHeightForStar = 5.0f;

// May be null, so callers test it before each use.
BackMgr* Back() {
    return BackMgr::I();
}

}  // namespace

ZINDORA_COMPONENT(PlatformMgr);

void PlatformMgr::Declare(Declaration<PlatformMgr>& declare) {
    declare.Field("points", &PlatformMgr::points);
    declare.Field("fuseEffectObj", &PlatformMgr::fuseEffectObj);
    declare.Field("pointOffset", &PlatformMgr::pointOffset);
    declare.Field("starEffectObj", &PlatformMgr::starEffectObj);
    declare.Field("starTarget", &PlatformMgr::starTarget);
}

// Pieces on the tray's layer pass through the board's pieces and the back wall. OutElement_ relies
// on this to throw a piece back over the edge without it hitting the wall.
void PlatformMgr::Created() {
    _instance = this;
    PhysicsWorld& physics = World3D::Get().Physics();
    physics.SetLayersCollide(ElementLayer::kTray, ElementLayer::kBoard, false);
    physics.SetLayersCollide(ElementLayer::kTray, kBackWallLayer, false);
}

// The instance is given up only if it is still this one, so a manager created in the meantime
// stays registered.
void PlatformMgr::Destroyed() {
    for (const auto& point : points) {
        if (point) point->Clear();
    }
    for (const auto& fuse : _fusePoints) fuse->Clear();
    if (_instance.Get() == this) _instance = nullptr;
}

// Also empties every slot, since PlacePoint::Init clears. With the default offset of 0.811, slot 2
// is shifted by 1.622.
void PlatformMgr::Init() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) points[i]->Init(static_cast<int>(i), pointOffset * static_cast<float>(i));
    }
    for (const auto& fuse : _fusePoints) fuse->Init();
}

// Pieces still in flight count too, since their slot is booked at the start. The -1 for a kind not
// in the tray is chosen so that adding one gives slot 0, where a search for room then begins.
int PlatformMgr::LastOfKind(int id) const {
    int last = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PlacePoint& point = *points[i];
        if (!point.IsFree && point.PlacedElement != nullptr && point.PlacedElement->Id() == id)
            last = static_cast<int>(i);
    }
    return last;
}

// A start equal to the slot count is allowed and gives -1.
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

// With A A B B and three free slots, another A searches from slot 2 and finds slot 4. If the
// kind's last piece stands in the last slot the answer is false, even when there is a gap further
// left, because pieces are only pushed right.
bool PlatformMgr::JudgePlace(const Element& element) const {
    return FirstFree(LastOfKind(element.Id()) + 1) >= 0;
}

// Needs JudgePlace to be true for this piece: the check below only sees whether some slot is free,
// not whether one lies right of the piece's kind.
void PlatformMgr::Place(Element& element, bool isUp) {
    const int first = FirstFree(0);
    if (first < 0) {
        Logs::Common().Error("no free point");
        return;
    }
    // Recorded before the lock, the place status and the parent change, so BackMgr meets the piece
    // as it was on the board.
    if (BackMgr* back = Back()) back->Record(element);
    element.ModifyLockStatus(true);
    element.ModifyPlaceStatus(true);
    const int last = LastOfKind(element.Id());
    int target = last < 0 ? first : last + 1;
    if (!points[static_cast<std::size_t>(target)]->IsFree) {
        // Make room: every piece from the target on moves one slot right, into the nearest gap.
        int gap = -1;
        // Going from right to left keeps a free slot ready for each piece moved. With A A B C and
        // three free slots, a third A wants slot 2: C moves from 3 to 4, then B from 2 to 3, and
        // slot 2 is free.
        for (int i = static_cast<int>(points.size()) - 1; i >= last + 1; --i) {
            PlacePoint& point = *points[static_cast<std::size_t>(i)];
            if (point.IsFree) {
                gap = i;
                continue;
            }
            // Pieces with no gap to their right stay where they are.
            if (gap < 0) continue;
            Element& moving = *point.PlacedElement;
            // The glide works in local coordinates, so the piece has to leave its slot's node for
            // the tray's first.
            moving.ModifyParent(GetNode(), true);
            if (BackMgr* back = Back()) back->StartMove(moving);
            point.Clear();
            // No fuse check follows this glide; the newcomer's landing makes it.
            points[static_cast<std::size_t>(gap)]->Move(moving, Callback<>(this, [&moving] {
                                                            if (BackMgr* back = Back())
                                                                back->StopMove(moving);
                                                        }));
            gap = i;
        }
        target = last + 1;
    }
    element.ModifyParent(GetNode(), true);
    if (BackMgr* back = Back()) back->StartMove(element);
    // Movement is reported as over before the fuse check, which may take this same piece out of
    // the tray.
    points[static_cast<std::size_t>(target)]->Place(element,
                                                    Callback<>(this,
                                                               [this, &element] {
                                                                   if (BackMgr* back = Back())
                                                                       back->StopMove(element);
                                                                   JudgeFuse_();
                                                               }),
                                                    isUp);
}

// Collects triples from left to right, then fuses them all at once. Free slots and slots with a
// piece in flight are stepped over without ending a run. With A A B B B C, the B at slot 2 drops
// the two A's and the run restarts, giving one triple from slots 2 to 4.
void PlatformMgr::JudgeFuse_() {
    std::vector<std::array<PlacePoint*, 3>> triples;
    std::vector<PlacePoint*> run;
    for (const auto& slot : points) {
        PlacePoint& point = *slot;
        if (point.IsFree || point.IsPlacing) continue;
        if (run.empty() || run.front()->PlacedElement->Id() != point.PlacedElement->Id()) run.clear();
        run.push_back(&point);
        // The run restarts after a triple, so six alike in a row give two triples and no piece is
        // used twice. The three indices below need kMergeCountNeed to be at least 3.
        if (static_cast<int>(run.size()) == GameSceneConfig::kMergeCountNeed) {
            triples.push_back({run[0], run[1], run[2]});
            run.clear();
        }
    }
    // Fusing frees its slots at once, so the count passed to the tip and the full-tray test below
    // see only the pieces that remain.
    if (!triples.empty()) Fuse_(triples);
    if (OperationTip* tip = OperationTip::I()) tip->BackTip(OccupiedCount(), false);
    // One free slot, or one piece still in flight, is enough to hold the event back; that piece's
    // landing judges again.
    for (const auto& point : points) {
        if (point->IsFree || point->IsPlacing) return;
    }
    DispatcherMgr::Emit("GameScene_Platform_Fall");
}

// The counter is shared by the callbacks of all triples, which outlive this call. With two triples
// it starts at 2, and only the second completion closes the gaps, so the remaining pieces glide
// once.
void PlatformMgr::Fuse_(const std::vector<std::array<PlacePoint*, 3>>& triples) {
    auto left = std::make_shared<int>(static_cast<int>(triples.size()));
    for (const auto& triple : triples) {
        std::array<Element*, 3> elements{};
        for (std::size_t i = 0; i < 3; ++i) {
            // The pieces are copied out first because Clear forgets them; from then on only the
            // fuse point's animation has them.
            elements[i] = triple[i]->PlacedElement;
            if (elements[i]->DefaultParentNode)
                elements[i]->ModifyParent(*elements[i]->DefaultParentNode, true);
            if (BackMgr* back = Back()) back->Fuse(*elements[i]);
            triple[i]->Clear();
        }
        FusePoint& fuse = FreeFusePoint();
        // The callbacks test this reference before use, so a fuse that ends after the manager is
        // gone does nothing to it.
        const Ref<PlatformMgr> self = this;
        fuse.FuseCompleteCallback = [self, left] {
            if (--*left == 0 && self) self->LeftMove_();
        };
        fuse.PlayFuseEffect = [self](Vec3 at) {
            if (self) self->PlayEffect(at);
        };
        fuse.PlayStarEffect = [self](Vec3 at) {
            if (self) self->PlayStar(at);
        };
        fuse.Fuse(*this, elements);
    }
}

// The pool grows when every fuse point is busy. Each point is allocated on its own, so a reference
// handed out stays valid when the vector reallocates.
FusePoint& PlatformMgr::FreeFusePoint() {
    for (const auto& fuse : _fusePoints) {
        if (fuse->IsFree) return *fuse;
    }
    _fusePoints.push_back(std::make_unique<FusePoint>());
    return *_fusePoints.back();
}

// Reuses a burst that has stopped before loading another copy, so the pool grows only to the
// number playing at once. A failed load skips the burst and leaves the fuse unaffected.
void PlatformMgr::PlayEffect(Vec3 at) {
    ParticleSystemInfo* burst = nullptr;
    for (const auto& pooled : _bursts) {
        if (pooled && pooled->status == ParticleSystemStatus::Stop) {
            burst = pooled.Get();
            break;
        }
    }
    if (burst == nullptr) {
        if (fuseEffectObj.empty()) return;
        Node* copy = LoadMgr::LoadRes(fuseEffectObj, GetNode());
        if (copy == nullptr) return;
        burst = &copy->GetOrAddComponent<ParticleSystemInfo>();
        _bursts.emplace_back(burst);
    }
    burst->GetNode().SetPosition(at);
    burst->PlayOnce(false, kBurstTailSeconds);
}

void PlatformMgr::PlayStar(Vec3 from) {
    FlyItem* star = nullptr;
    for (const auto& pooled : _stars) {
        if (pooled && pooled->isFree) {
            star = pooled.Get();
            break;
        }
    }
    if (star == nullptr) {
        if (starEffectObj.empty()) return;
        star = LoadMgr::LoadRes<FlyItem>(starEffectObj, GetNode());
        if (star == nullptr) return;
        _stars.emplace_back(star);
    }
    const Vec3 to = starTarget ? starTarget->Position()
                               : Vec3{0.0f, kBurstHeightForStar, GameSceneConfig::CorrectForwardBoundary};
    // The flight is in world coordinates: it runs under the board, which stands at the origin.
    const ElementsMgr* elements = ElementsMgr::I();
    Node& parent = elements != nullptr && elements->parentNode ? *elements->parentNode : GetNode();
    // Reset for each flight, so a reused star starts at full size whatever scale it ended with.
    star->GetNode().SetLocalScale(Vec3{1.0f});
    star->Fly(parent, from, to);
}

// Closes the gaps, keeping the pieces in order. With A in slot 0, three free slots, then B and C,
// `target` starts at 1: B goes to slot 1 and C to slot 2. Every piece past the first gap is
// cleared from its slot as it is passed, so the slot at `target` is free each time.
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
        if (BackMgr* back = Back()) back->StartMove(element);
        point.Clear();
        glides.emplace_back(points[static_cast<std::size_t>(target)].Get(), &element);
        ++target;
    }
    // With nothing to glide there is also no new neighbour, so no fuse check is needed.
    if (glides.empty()) return;
    *moving = static_cast<int>(glides.size());
    // Glides start only after all are collected, so the counter holds the full number before any
    // arrival can lower it. The last arrival judges again, and as each fuse removes three pieces,
    // the chain ends.
    for (const auto& glide : glides) {
        Element* element = glide.second;
        glide.first->Move(*element, Callback<>(this, [this, moving, element] {
            if (BackMgr* back = Back()) back->StopMove(*element);
            if (--*moving == 0) JudgeFuse_();
        }));
    }
}

// Leaves the slot booked; the caller clears it afterwards, since clearing first would lose the
// piece.
void PlatformMgr::Out_(PlacePoint& point) {
    if (point.PlacedElement != nullptr) OutElement_(*point.PlacedElement);
}

// The lock has to come off before ReturnToBoard, which gives up on a locked piece.
void PlatformMgr::OutElement_(Element& element) {
    element.ModifyLockStatus(false);
    element.ModifyPlaceStatus(false);
    if (element.DefaultParentNode) element.ModifyParent(*element.DefaultParentNode, true);
    element.Freeze(Freeze::None);
    element.SetScale(1.0f);
    // On the tray's layer it passes the back wall; it joins the board once inside.
    element.SetLayer(ElementLayer::kTray);
    element.AddForce(kOutImpulse, ForceMode::Impulse);
    if (element.Self) ReturnToBoard(element, element.Self);
}

// Looks again every 0.02 seconds until the piece has passed the back boundary. It stops if the
// node is gone, if the piece has another node by now, or if it is locked again: a piece tapped
// back into the tray must keep the tray's layer.
void PlatformMgr::ReturnToBoard(Element& element, const Ref<Node>& node) {
    if (!node || element.Self.Get() != node.Get() || element.IsLocked) return;
    if (node->Position().z >= GameSceneConfig::CreateBackBoundary) {
        element.SetLayer(ElementLayer::kBoard);
        return;
    }
    Tweens::Get().Delay(Id(), kOutCheckSeconds,
                        Callback<>(this, [this, &element, node] { ReturnToBoard(element, node); }));
}

// A piece that is in no slot logs an error and changes nothing.
void PlatformMgr::OutAppointElement(Element& element) {
    PlacePoint* found = nullptr;
    for (const auto& point : points) {
        if (!point->IsFree && point->PlacedElement == &element) found = point.Get();
    }
    if (found == nullptr) {
        Logs::Common().Error("ID:{0} no find in place point", element.Id());
        return;
    }
    Out_(*found);
    found->Clear();
    LeftMove_();
}

void PlatformMgr::RecoverData() {
    const RecordMgr& record = RecordMgr::I();
    if (record.Data) RecoverData(record.Data->PlatformData);
}

void PlatformMgr::RecoverData(const std::vector<int>& trayIds) {
    ElementsMgr* manager = ElementsMgr::I();
    if (manager == nullptr) return;
    const ElementsData::ById& shown = manager->Data().DisplayedElementsId;
    // Prefers a piece marked as placed and otherwise takes the first usable one of the kind.
    // SetElement locks each piece taken, so a kind listed twice gets two different pieces.
    const auto pick = [&shown](int id) -> Element* {
        const auto found = shown.find(id);
        if (found == shown.end()) return nullptr;
        Element* first = nullptr;
        for (Element* element : found->second) {
            if (element->IsGuided || element->IsLocked || element->IsSelected) continue;
            if (element->IsPlaced) return element;
            if (first == nullptr) first = element;
        }
        return first;
    };
    // Advances only when a piece was found, so a missing kind leaves no hole: for kinds 5, 9, 5
    // with no 9 shown, the two 5's take slots 0 and 1.
    std::size_t next = 0;
    for (const int id : trayIds) {
        if (next >= points.size()) break;
        Element* element = pick(id);
        if (element == nullptr) continue;
        if (BackMgr* back = Back()) back->Record(*element);
        element->ModifyPlaceStatus(true);
        points[next++]->SetElement(*element);
    }
    // A piece saved on its way into the tray, or while fusing, has no slot now: it rejoins the pile.
    for (const auto& [id, list] : shown) {
        for (Element* element : list) {
            // Pieces given a slot above are locked, so placed but unlocked means left over.
            if (!element->IsPlaced || element->IsLocked) continue;
            element->ModifyPlaceStatus(false);
            element->SetPosition(FallFromSkyDisplay::GetPosition(), true);
            element->Freeze(Freeze::None);
            element->SetLayer(ElementLayer::kBoard);
        }
    }
    JudgeFuse_();
}

// The same test JudgeFuse_ makes before its event, except that a tray without slots is not full.
bool PlatformMgr::IsFull() const {
    if (points.empty()) return false;
    for (const auto& point : points) {
        if (point->IsFree || point->IsPlacing) return false;
    }
    return true;
}

// Every piece goes, so no gaps are closed; the slots stay booked through the loop and Init empties
// them together at the end.
void PlatformMgr::OutPlacePoint() {
    for (const auto& point : points) {
        if (point->IsFree) continue;
        if (BackMgr* back = Back(); back != nullptr && point->PlacedElement != nullptr)
            back->Out(*point->PlacedElement);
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
