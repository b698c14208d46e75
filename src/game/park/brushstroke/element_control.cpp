/*
 * Turns touches into a stroke of neighbouring cells and judges it when the finger lifts.
 * InitDataOne sets up the first layer, and Landed starts play. The touch handlers feed SelectAt,
 * which lengthens or shortens _selects; JudgeLinkTarget then drops the stroke, charges a penalty
 * or starts ClearLayer. That routine ends in CheckResult, which after a pause builds the next
 * layer or declares the win. Touches count only while the status shared through DataMgr is Playing
 * and _clearing is unset, which holds from a completed stroke until InitData.
 */
#include "game/park/brushstroke/element_control.h"

#include <cstdlib>
#include <string>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world3d/body.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "framework/effects/line_renderer_3d.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/park/brushstroke/data_mgr.h"
#include "game/park/brushstroke/element_base.h"
#include "game/park/brushstroke/element_mgr.h"
#include "game/park/brushstroke/element_target_control.h"
#include "game/park/brushstroke/game_brushstroke_scene.h"
#include "game/park/common/time_progress.h"

namespace zindora::park::brushstroke {

namespace {

constexpr float kShakeSeconds = 0.8f;
constexpr float kPenaltyGrowSeconds = 0.2f;
constexpr float kPenaltySettleSeconds = 0.1f;
constexpr float kPenaltyWaitSeconds = 0.2f;
constexpr float kPenaltyFlySeconds = 0.5f;
constexpr float kPenaltyOvershoot = 1.1f;

}  // namespace

ZINDORA_COMPONENT(ElementControl);

void ElementControl::Declare(Declaration<ElementControl>& declare) {
    declare.Field("cellElementBase", &ElementControl::cellElementBase);
    declare.Field("tfElementLayer", &ElementControl::tfElementLayer);
    declare.Field("tfElementRange", &ElementControl::tfElementRange);
    declare.Field("tfBoard", &ElementControl::tfBoard);
    declare.Field("pCamera", &ElementControl::pCamera);
    declare.Field("lineRenderer", &ElementControl::lineRenderer);
    declare.Field("targetControl", &ElementControl::targetControl);
    declare.Field("ttLinkFailure", &ElementControl::ttLinkFailure);
    declare.Field("tfTime", &ElementControl::tfTime);
    declare.Handler("OnOptDown", &ElementControl::OnOptDown);
    declare.Handler("OnOptMove", &ElementControl::OnOptMove);
    declare.Handler("OnOptUp", &ElementControl::OnOptUp);
}

void ElementControl::Created() {
    _raycastLayerMask = static_cast<int>(LayerBit(DataMgr::kElementLayer));
    if (tfElementLayer && tfElementRange)
        ElementMgr::I().Init(cellElementBase, *tfElementLayer, *tfElementRange);
    // This node is the pattern that Penalty copies, so it stays hidden itself.
    if (ttLinkFailure) ttLinkFailure->SetActive(false);
}

void ElementControl::Destroyed() {
    // Stops a penalty still in flight, so that it takes no time off once the control is gone.
    Tweens::Get().Kill(kDeductTweenId);
    if (ElementMgr::Exists()) ElementMgr::I().KillTweens();
}

void ElementControl::InitDataOne() {
    PlaceBoard();
    if (targetControl) targetControl->InitTarget();
    InitData();
}

// The board stands over the middle of the range, a world unit to a hundred interface units, as the
// camera over it shows the interface.
void ElementControl::PlaceBoard() {
    if (!tfBoard || !tfElementRange) return;
    Vec3 middle = tfElementRange->Position();
    if (auto* range = tfElementRange->GetComponent<UiRect>()) {
        const Rect& rect = range->LocalRect();
        // The node's position need not be the middle of its rect, so the rect's centre is added:
        // one that runs from 0 to 200 across shifts x by 100.
        const Vec2 centre = (rect.min + rect.max) * 0.5f;
        middle += Vec3(centre.x, centre.y, 0.0f);
    }
    const Vec3 at = tfBoard->Position();
    // The board lies flat, so the interface's y becomes its z: a middle of (250, 400) puts it at x
    // 2.5, z 4, while its height stays as it was.
    tfBoard->SetPosition({middle.x / kUiUnitsPerWorldUnit, at.y, middle.y / kUiUnitsPerWorldUnit});
}

void ElementControl::InitData() {
    // Set when the previous layer's stroke was completed; without this reset a later layer would
    // take no touches.
    _clearing = false;
    if (lineRenderer) lineRenderer->Clear();
    _selects.clear();
    ElementMgr::I().CreateElements(Callback<>(this, &ElementControl::Landed));
}

// Each layer lands while the game is played; only the first one starts play. The others land in
// Playing already, or after the game has ended or while the quit box is open, where play must not
// start again.
void ElementControl::Landed() {
    DataMgr& data = DataMgr::I();
    if (data.kGameStatus != GameStatus::None) return;
    data.kGameStatus = GameStatus::Playing;
    if (data.pMain) data.pMain->PlayBegins();
}

bool ElementControl::TakesTouches() const {
    return DataMgr::I().kGameStatus == GameStatus::Playing && !_clearing;
}

void ElementControl::OnOptDown(Vec3 touch) {
    if (!TakesTouches()) return;
    DataMgr::I().IsCanPause = false;
    SelectAt(touch);
}

void ElementControl::OnOptMove(Vec3 touch, [[maybe_unused]] Vec3 difference) {
    if (!TakesTouches()) return;
    SelectAt(touch);
}

void ElementControl::OnOptUp(Vec3 touch) {
    // Comes before the test, so that a finger lifted while touches are refused still lets the game
    // be paused.
    DataMgr::I().IsCanPause = true;
    if (!TakesTouches()) return;
    // The lifting point counts too, so a cell reached since the last move still joins before the
    // stroke is judged.
    SelectAt(touch);
    JudgeLinkTarget();
}

void ElementControl::SelectAt(Vec3 touch) {
    if (!pCamera) return;
    const auto hit = World3D::Get().CastRay(pCamera->UiRay({touch.x, touch.y}), kRayLength,
                                            static_cast<LayerMask>(_raycastLayerMask));
    if (!hit || hit->body == nullptr) return;
    // Cells are spread over the board's x and z, which make up the flat point that GetElement
    // takes.
    const Vec3 at = hit->body->GetNode().LocalPosition();
    ElementBase* element = ElementMgr::I().GetElement(Vec2(at.x, at.z));
    // Only cells with the layer's target picture can join a stroke; the finger passes over the
    // others without effect.
    if (element == nullptr || element->nModelId != DataMgr::I().Level.GetTarget().ModelId) return;
    if (!_selects.empty()) {
        const ElementBase* last = _selects.back().Get();
        // Moves keep coming while the finger stays on one cell. Without this test the second one
        // would find the cell selected at distance 0 and take it off again.
        if (element == last || last == nullptr) return;
        // From (2, 3) the cell (3, 3) is at distance 1 and may follow, while (3, 4) is at 2 and
        // may not. Diagonal steps and jumps over a cell therefore add nothing.
        if (std::abs(element->loc[0] - last->loc[0]) + std::abs(element->loc[1] - last->loc[1]) > 1) return;
        // In a two by two block stroked A, B, C, D, entering A again takes off D alone and leaves
        // A, B, C.
        if (element->IsSelect()) {
            // Stepping back: the stroke's end leaves it, whichever selected neighbour was entered.
            _selects.back()->SetSelect(false);
            _selects.pop_back();
            if (lineRenderer) lineRenderer->DelLast();
            return;
        }
    }
    // Outline, line and list change together, here and on stepping back, so that the line has one
    // point for each held cell and DelLast removes the right one.
    element->SetSelect(true);
    if (lineRenderer) lineRenderer->Add(element->GetNode().LocalPosition());
    _selects.emplace_back(*element);
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("selected");
}

void ElementControl::ClearStroke() {
    for (const Ref<ElementBase>& held : _selects) {
        if (held) held->SetSelect(false);
    }
    _selects.clear();
    if (lineRenderer) lineRenderer->Clear();
}

// With a target count of 6, a stroke of 1 cell is dropped free of charge, one of 4 costs time, and
// one of 6 completes the layer. The length can be compared directly, because SelectAt lets in
// target cells only.
void ElementControl::JudgeLinkTarget() {
    DataMgr& data = DataMgr::I();
    const int length = static_cast<int>(_selects.size());
    if (length < 2) {
        ClearStroke();
        return;
    }
    if (length < data.Level.GetTarget().Count) {
        Penalty();
        ClearStroke();
        return;
    }
    // Shuts out touches before the routine starts, so that no new stroke alters the line while it
    // is being taken down.
    _clearing = true;
    // The whole score is added at once: 6 cells give 6 points here, and ClearLayer then sends the
    // icons one by one for show.
    data.ModifyScore(length * DataMgr::CfgScore);
    Routines::Get().Start(*this, ClearLayer(_selects));
}

void ElementControl::Penalty() {
    DataMgr& data = DataMgr::I();
    if (tfElementLayer) {
        ShakeSettings shake;
        shake.strength = Vec3(0.1f);
        shake.vibrato = 20.0f;
        shake.randomness = 90.0f;
        shake.fadeOut = true;
        NodeTweens::ShakePosition(*this, *tfElementLayer, kShakeSeconds, shake);
    }
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("place_fail");
    const int seconds = data.cfg.DeductTime;
    if (!ttLinkFailure || ttLinkFailure->Parent() == nullptr) return;
    // Each failure gets a copy of its own, so a second penalty can start while the first label is
    // still flying.
    Node& copy = Clone(*ttLinkFailure, *ttLinkFailure->Parent());
    copy.SetActive(true);
    if (auto* label = copy.GetComponentInChildren<Label>()) label->SetText(Format("-{0}s", seconds));
    copy.SetLocalScale(Vec3(0.0f));
    // The time comes off in the last callback of this sequence, so with the flight included the
    // countdown drops 0.2 + 0.1 + 0.2 + 0.5 = 1 second after the failure.
    Sequence flight = Tweens::Get().NewSequence(Id());
    flight.Append(NodeTweens::Scale(*this, copy, kPenaltyOvershoot, kPenaltyGrowSeconds))
        .Append(NodeTweens::Scale(*this, copy, 1.0f, kPenaltySettleSeconds))
        .AppendInterval(kPenaltyWaitSeconds);
    if (auto* rect = copy.GetComponent<UiRect>(); rect != nullptr && tfTime) {
        // The gap between the two positions is added to the anchored position, so the copy reaches
        // the timer without being moved under its parent. If either is missing, this leg is left
        // out and the time still comes off.
        const Vec3 to = tfTime->Position() - copy.Position();
        flight.Append(UiTweens::MoveAnchored(*this, *rect, rect->AnchoredPosition() + Vec2(to.x, to.y),
                                             kPenaltyFlySeconds));
    }
    // Held as a Ref because the copy may be gone when the sequence ends; the deduction does not
    // depend on it.
    const Ref<Node> flier(copy);
    flight
        .AppendCallback(Callback<>(this,
                                   [flier, seconds] {
                                       if (Node* landed = flier.Get()) landed->Destroy();
                                       const DataMgr& now = DataMgr::I();
                                       if (!now.pMain || !now.pMain->pTime) return;
                                       // The countdown runs on only while the game is played: a
                                       // penalty that lands under the quit box or after the end
                                       // leaves it paused, though one that empties it still ends
                                       // the game.
                                       now.pMain->pTime->DelTime(seconds,
                                                                 now.kGameStatus == GameStatus::Playing);
                                   }))
        .SetId(kDeductTweenId);
}

// The stroke is taken by value, since a coroutine keeps such a parameter in its own frame; a
// reference to _selects would show changes made to it between two steps.
Routine ElementControl::ClearLayer(std::vector<Ref<ElementBase>> stroke) {
    DataMgr& data = DataMgr::I();
    // Goes from the stroke's end to its start, so that DelLast removes the point of the cell being
    // hidden.
    for (auto cell = stroke.rbegin(); cell != stroke.rend(); ++cell) {
        // The first cell goes at once, so 6 cells take 5 pauses.
        if (cell != stroke.rbegin()) co_await Seconds(kClearStepSeconds);
        // The quit box holds the clearing; an ending stops it.
        co_await Until([&data] { return data.kGameStatus != GameStatus::Waiting; });
        // Leaves _clearing set, so the board stays closed to touches after the game has ended.
        if (data.kGameStatus != GameStatus::Playing) co_return;
        ElementBase* element = cell->Get();
        if (element == nullptr) continue;
        element->SetSelect(false);
        element->GetNode().SetActive(false);
        if (lineRenderer) lineRenderer->DelLast();
        if (targetControl) targetControl->ModifyTargetCount(-1);
        if (pCamera) {
            const Vec2 ui = pCamera->WorldToUi(element->GetNode().Position());
            data.ModifyScoreShow(Vec3(ui.x, ui.y, 0.0f));
        }
    }
    _selects.clear();
    CheckResult();
}

void ElementControl::CheckResult() {
    ElementMgr::I().ClearElement(nullptr);
    TweenMgr::DelayCall(kNextLayerSeconds, Callback<>(this, [this] {
                            DataMgr& data = DataMgr::I();
                            // The status is read after the delay, because the game may be lost
                            // during it. An open quit box does not stop the next layer from being
                            // built, and Landed then leaves the status alone.
                            if (data.kGameStatus == GameStatus::Failure) return;
                            // NextLayer returns true when no layer is left, which leads to the
                            // win; otherwise InitData builds the cells of the new layer.
                            const bool done = data.Level.NextLayer();
                            if (targetControl) targetControl->NextTarget();
                            if (done) {
                                if (data.pMain) data.pMain->GameVictory("PassGame");
                            } else {
                                InitData();
                            }
                        }));
}

}  // namespace zindora::park::brushstroke
