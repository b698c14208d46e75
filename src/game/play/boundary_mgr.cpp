/*
 * Turns the size of the play area into two sets of limits in GameSceneConfig and moves the walls,
 * tray and table to fit. BoundaryMgr::Init writes the limits, and CorrectControl::Update reads
 * them to bring stray pieces back, so Init has to run before the limits mean anything for the
 * current screen. The Correct limits say when a piece counts as lost, the Create limits where it
 * is put.
 */
#include "game/play/boundary_mgr.h"

#include "engine/core/clock.h"
#include "engine/ui/ui_rect.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/game_scene_config.h"

namespace zindora {
namespace {

/// Interface units to world units.
constexpr float kUnitsPerWorld = 100.0f;
/// The table's length along the board, and how much shorter it is than the play area, which also
/// holds the tray: the table grows with the play area and keeps that difference.
constexpr float kTableLength = 8.6f;
constexpr float kTableShorter = 1.8f;
// Leaves room for float rounding, so that a table at its built length is not rescaled by a hair.
constexpr float kStretchFrom = 1.001f;

// Changes one world axis (0 is x, 2 is z) and keeps the other two; a node that is not set is
// skipped.
void SetAxis(Node* node, int axis, float value) {
    if (node == nullptr) return;
    Vec3 at = node->Position();
    at[axis] = value;
    node->SetPosition(at);
}

}  // namespace

ZINDORA_COMPONENT(BoundaryMgr);
ZINDORA_COMPONENT(CorrectControl);

void BoundaryMgr::Declare(Declaration<BoundaryMgr>& declare) {
    declare.Field("leftWallTf", &BoundaryMgr::leftWallTf);
    declare.Field("rightWallTf", &BoundaryMgr::rightWallTf);
    declare.Field("forwardWallTf", &BoundaryMgr::forwardWallTf);
    declare.Field("backWallTf", &BoundaryMgr::backWallTf);
    declare.Field("platformTf", &BoundaryMgr::platformTf);
    declare.Field("tableTf", &BoundaryMgr::tableTf);
}

void BoundaryMgr::Created() {
    _instance = this;
}

void BoundaryMgr::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void BoundaryMgr::Init(UiRect& rect) {
    const Vec2 size = rect.Size();
    Init(size.x, size.y, rect.GetNode().Position().z);
}

void BoundaryMgr::Init(float width, float height, float z) {
    const float halfW = width / kUnitsPerWorld * 0.5f;
    const float halfH = height / kUnitsPerWorld * 0.5f;
    using C = GameSceneConfig;
    // The Correct limits lie outside the Create limits on each side, so a piece that was put back
    // is not caught again at the next check. For a width of 1000, halfW is 5: a piece is lost
    // beyond x = -6 and returns to x = -4.
    C::CorrectLeftBoundary = -1.0f - halfW;
    C::CorrectRightBoundary = halfW + 1.0f;
    C::CreateLeftBoundary = 1.0f - halfW;
    C::CreateRightBoundary = halfW - 1.0f;
    C::CorrectUpBoundary = 11.0f;
    C::CorrectDownBoundary = -1.0f;
    C::CorrectForwardBoundary = z + halfH + 3.0f;
    C::CorrectBackBoundary = z - halfH;
    C::CreateBackBoundary = z - halfH + 3.5f;
    C::CreateForwardBoundary = z + halfH - 1.3f;
    C::CreateUpBoundary = 8.0f;
    C::CreateDownBoundary = 1.0f;
    SetAxis(platformTf.Get(), 2, z - halfH + 5.4f);
    SetAxis(leftWallTf.Get(), 0, -3.4f - halfW);
    SetAxis(rightWallTf.Get(), 0, halfW + 3.4f);
    SetAxis(forwardWallTf.Get(), 2, z + halfH + 6.6f);
    // Only a taller screen stretches the table; at the design's height it stays exactly as built.
    const float tableLength = height / kUnitsPerWorld - kTableShorter;
    // For a height of 1200 the table should be 12 - 1.8 = 10.2 long, a z scale of about 1.19. At
    // 1040 the result is 8.6, the built length, and the scale is left alone.
    if (Node* table = tableTf.Get(); table != nullptr && tableLength > kTableLength * kStretchFrom) {
        Vec3 scale = table->LocalScale();
        scale.z = tableLength / kTableLength;
        table->SetLocalScale(scale);
    }
}

void CorrectControl::Declare(Declaration<CorrectControl>& declare) {
    declare.Field("timeInterval", &CorrectControl::timeInterval);
}

void CorrectControl::Update() {
    const GameMgr* game = GameMgr::I();
    // Returns before time is added, so the timer stands still during play and goes on from the
    // same value afterwards.
    if (game != nullptr && game->Status() == GameStatus::Playing) return;
    _time += Clock::Get().Delta();
    if (_time < timeInterval) return;
    _time = 0.0f;
    ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr) return;
    using C = GameSceneConfig;
    for (const auto& [id, list] : elements->Data().DisplayedElementsId) {
        for (Element* element : list) {
            // A locked piece is left where it is, and a destroyed one has no node to move.
            if (element->IsLocked || !element->Self) continue;
            const Vec3 at = element->Self->Position();
            Vec3 to = at;
            // Each axis is judged alone: a piece lost only to the left keeps its height and depth.
            if (to.x < C::CorrectLeftBoundary) to.x = C::CreateLeftBoundary;
            if (to.x > C::CorrectRightBoundary) to.x = C::CreateRightBoundary;
            if (to.z > C::CorrectForwardBoundary) to.z = C::CreateForwardBoundary;
            if (to.z < C::CorrectBackBoundary) to.z = C::CreateBackBoundary;
            if (to.y > C::CorrectUpBoundary) to.y = C::CreateUpBoundary;
            if (to.y < C::CorrectDownBoundary) to.y = C::CreateDownBoundary;
            if (to != at) element->Self->SetPosition(to);
        }
    }
}

}  // namespace zindora
