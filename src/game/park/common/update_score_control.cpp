/*
 * Keeps the score apart from the number on the label. `ModifyScore` changes only the stored value;
 * `ModifyScoreShow`, called after it, sends the icons, and each landing writes the score as it
 * stands at that moment.
 */
#include "game/park/common/update_score_control.h"

#include <string>

#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/tween/motion_module_bezier.h"
#include "framework/tween/tween_mgr.h"

namespace zindora::park {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kFlySeconds = 0.8f;
constexpr float kBetweenIcons = 0.1f;
constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.2f;

/// A world position in `space`'s own coordinates.
Vec3 Into(const Node& space, Vec3 world) {
    const Vec4 local = glm::inverse(space.WorldMatrix()) * Vec4(world, 1.0f);
    return {local.x, local.y, 0.0f};
}

Vec3 WorldOf(const Node& node) {
    const Vec4 world = node.WorldMatrix() * Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    return {world.x, world.y, world.z};
}

}  // namespace

ZINDORA_COMPONENT(UpdateScoreControl);

void UpdateScoreControl::Declare(Declaration<UpdateScoreControl>& declare) {
    declare.Field("textui", &UpdateScoreControl::textui);
    declare.Field("tfIco", &UpdateScoreControl::tfIco);
    declare.Field("tfEndPos", &UpdateScoreControl::tfEndPos);
    declare.Field("tfParent", &UpdateScoreControl::tfParent);
}

void UpdateScoreControl::SetScore(int value) {
    nScore = value;
    UpdateText(value);
}

int UpdateScoreControl::ModifyScore(int value) {
    const int old = nScore;
    nScore += value;
    return old;
}

void UpdateScoreControl::UpdateText() {
    UpdateText(nScore);
}

void UpdateScoreControl::UpdateText(int value) {
    if (textui) textui->SetText(std::to_string(value));
}

void UpdateScoreControl::ModifyScoreShow(int count, Vec3 startPosition) {
    // Without the nodes for a flight, the score is shown at once.
    if (!tfIco || !tfParent || !tfEndPos) {
        UpdateText();
        return;
    }
    Node& parent = *tfParent;
    const Vec3 p1 = Into(parent, startPosition);
    const Vec3 p3 = Into(parent, WorldOf(*tfEndPos));
    // The control point lies halfway across at the target's height: from (0, 0) to (200, 300) it
    // is (100, 300), so the icon climbs first and then levels out.
    const Vec3 p2{p1.x + (p3.x - p1.x) / 2.0f, p3.y, 0.0f};
    for (int i = 0; i < count; ++i) {
        Node& icon = Clone(*tfIco, parent);
        icon.SetActive(true);
        TweenMgr::SetPanelPosition(icon, p1);
        icon.SetLocalScale(Vec3(0.0f));
        NodeTweens::Scale(icon, icon, 1.0f, kGrowSeconds);
        const Ref<Node> flier(icon);
        // The growth above has no delay, so all copies grow together at the start and leave one by
        // one, the first after 0.1 s and the third after 0.3 s.
        MotionModuleBezier::DOLocalBezier(icon, kFlySeconds, p1, p2, p3)
            .SetDelay(static_cast<float>(i + 1) * kBetweenIcons)
            .OnComplete(Callback<>(this, [this, flier] {
                UpdateText();
                // The icon is held through a `Ref` because it may be gone before its flight
                // completes.
                if (Node* landed = flier.Get()) landed->Destroy();
                if (tfEndPos) TweenMgr::ScaleMaxToMin(*tfEndPos, kPopScale, 1.0f, kPopSeconds);
            }));
    }
}

}  // namespace zindora::park
