/*
 * Shows the player's star total and gives the spot that flying stars aim at. The total lives in
 * the player's data, not here: SetSumStar writes it there, redraws the label and pulses the icon,
 * and Add goes through the same path. Without player data these calls change nothing.
 */
#include "game/play/model_chest_control.h"

#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/tween/tween_mgr.h"

namespace zindora {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kUiUnitsPerWorld = 100.0f;

}  // namespace

ZINDORA_COMPONENT(ModelChestControl);

void ModelChestControl::Declare(Declaration<ModelChestControl>& declare) {
    declare.Field("tfStar", &ModelChestControl::tfStar);
    declare.Field("ttNum", &ModelChestControl::ttNum);
}

void ModelChestControl::Created() {
    _instance = this;
    Show();
}

void ModelChestControl::Destroyed() {
    _pulse.Kill();
    if (_instance.Get() == this) _instance = nullptr;
}

void ModelChestControl::Init() {
    Show();
}

void ModelChestControl::SetSumStar(int value) {
    if (DB::User.Get() == nullptr) return;
    DB::User->SumStarLevel = value;
    Show();
    if (tfStar) {
        // Stars can land faster than a pulse ends, so the old pulse is killed first; two tweens
        // would otherwise drive the same scale.
        _pulse.Kill();
        _pulse = TweenMgr::ScaleMaxToMin(*tfStar, kPulseScale, 1.0f, kPulseSeconds);
    }
}

void ModelChestControl::Add(int n) {
    if (DB::User.Get() == nullptr) return;
    SetSumStar(DB::User->SumStarLevel.Get() + n);
}

Vec3 ModelChestControl::StarWorldPosition(float height) const {
    const Node* star = tfStar.Get();
    // Without an icon, canvas or rectangle the answer is the board's origin at the asked height.
    if (star == nullptr) return {0.0f, height, 0.0f};
    const UiCanvas* canvas = UiCanvas::Of(*star);
    auto* rect = star->GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {0.0f, height, 0.0f};
    // The centre of the rectangle is used, wherever the node's own origin lies. A canvas point
    // (250, -130) at height 2 gives the world point (2.5, 2, -1.3).
    const Vec2 at = UiCanvas::Apply(canvas->ToCanvas(*star), rect->LocalRect().Center());
    return {at.x / kUiUnitsPerWorld, height, at.y / kUiUnitsPerWorld};
}

void ModelChestControl::Show() {
    if (ttNum && DB::User.Get() != nullptr) ttNum->SetText(Format("{0}", DB::User->SumStarLevel.Get()));
}

}  // namespace zindora
