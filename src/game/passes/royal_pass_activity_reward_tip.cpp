/*
 * Shows a small bubble beside a target node, holding either a row of reward cells or a line of
 * text. Create loads it under the top root, then ShowReward or ShowWord converts the target's
 * centre into the bubble's own space, picks the side with room and fills the content. The next
 * touch that begins anywhere destroys it, so a caller should not keep the reference.
 */
#include "game/passes/royal_pass_activity_reward_tip.h"

#include "data/player/prop_id.h"
#include "engine/core/error.h"
#include "engine/input/touch_input.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "game/rewards/global_rewards.h"

namespace zindora::passes {

ZINDORA_COMPONENT(RoyalPassActivityRewardTip);

void RoyalPassActivityRewardTip::Declare(Declaration<RoyalPassActivityRewardTip>& declare) {
    declare.Field("itemParentTran", &RoyalPassActivityRewardTip::itemParentTran);
    declare.Field("contentsTran", &RoyalPassActivityRewardTip::contentsTran);
    declare.Field("itemObj", &RoyalPassActivityRewardTip::itemObj);
    declare.Field("nodeTran", &RoyalPassActivityRewardTip::nodeTran);
    declare.Field("upArrowTran", &RoyalPassActivityRewardTip::upArrowTran);
    declare.Field("downArrowTran", &RoyalPassActivityRewardTip::downArrowTran);
    declare.Field("yOffset", &RoyalPassActivityRewardTip::yOffset);
    declare.Field("xOffset", &RoyalPassActivityRewardTip::xOffset);
}

// Throws when the top root is missing or the template does not load, so the returned reference is
// valid until the tip destroys itself.
RoyalPassActivityRewardTip& RoyalPassActivityRewardTip::Create() {
    Node* root = SceneMgr::tfTopRoot.Get();
    auto* tip = root != nullptr ? LoadMgr::LoadRes<RoyalPassActivityRewardTip>(kTemplate, *root) : nullptr;
    if (tip == nullptr) throw Error("{} has no reward tip", kTemplate);
    return *tip;
}

void RoyalPassActivityRewardTip::Created() {
    if (itemObj) itemObj->SetActive(false);
}

// Returns right after the destruction, so two fingers landing in one frame do not ask for it
// twice.
void RoyalPassActivityRewardTip::Update() {
    for (const Touch& touch : TouchInput::Get().Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        GetNode().Destroy();
        return;
    }
}

// Goes from the target's space to the canvas and back down into the tip's by the inverse matrix. A
// target without a rectangle is taken at its origin; without a canvas the result is (0, 0).
Vec2 RoyalPassActivityRewardTip::TargetPoint(Node& target) const {
    const UiCanvas* canvas = UiCanvas::Of(GetNode());
    if (canvas == nullptr) return {};
    Vec2 centre{};
    if (auto* rect = target.GetComponent<UiRect>()) centre = rect->LocalRect().Center();
    const Vec2 onCanvas = UiCanvas::Apply(canvas->ToCanvas(target), centre);
    return UiCanvas::Apply(glm::inverse(canvas->ToCanvas(GetNode())), onCanvas);
}

// Estimates the lower edge of content hung below the target. With point.y -300, height 400, an
// anchored y of -20, yOffset 10 and heightH 640, the edge is at -710, under -640, so it does not
// fit. Must run before Place, which may flip the anchored position.
bool RoyalPassActivityRewardTip::FitsBelow(Node& node, Vec2 point) const {
    auto* rect = node.GetComponent<UiRect>();
    if (rect == nullptr) return true;
    return point.y - rect->Size().y + rect->AnchoredPosition().y + yOffset > -SceneMgr::heightH;
}

void RoyalPassActivityRewardTip::ShowReward(Node& target, const IntGrid* reward) {
    if (reward == nullptr || !itemParentTran) return;
    const Vec2 point = TargetPoint(target);
    Place(*itemParentTran, point, FitsBelow(*itemParentTran, point), point.x < 0.0f);
    Fill(*reward);
}

// Takes the caller's side as given, without the check for room; true puts the content below the
// target.
void RoyalPassActivityRewardTip::ShowReward(Node& target, const IntGrid* reward, bool isUp) {
    if (reward == nullptr || !itemParentTran) return;
    const Vec2 point = TargetPoint(target);
    Place(*itemParentTran, point, isUp, point.x < 0.0f);
    Fill(*reward);
}

void RoyalPassActivityRewardTip::ShowWord(Node& target, std::string_view word) {
    if (itemParentTran) itemParentTran->SetActive(false);
    if (!contentsTran) return;
    contentsTran->SetActive(true);
    const Vec2 point = TargetPoint(target);
    Place(*contentsTran, point, FitsBelow(*contentsTran, point), point.x < 0.0f);
    if (Node* text = contentsTran->FindChild("Word")) {
        if (auto* label = text->GetComponent<Label>()) label->SetText(word);
    }
}

// Adds to the present position, so repeated calls add up. Call it after ShowReward, or Place may
// mirror the shift along with the default offset.
void RoyalPassActivityRewardTip::SetContentsOffPosition(float x, float y) {
    if (!itemParentTran) return;
    if (auto* rect = itemParentTran->GetComponent<UiRect>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(x, y));
}

// isUp means that the arrow points up and the content hangs below the target; isLeft means that
// the target is in the left half and the content opens to the right. A second call on the same
// node would start from the position already flipped.
void RoyalPassActivityRewardTip::Place(Node& node, Vec2 point, bool isUp, bool isLeft) {
    if (upArrowTran) upArrowTran->SetActive(isUp);
    if (downArrowTran) downArrowTran->SetActive(!isUp);
    if (auto* rect = node.GetComponent<UiRect>()) {
        rect->SetPivot({isLeft ? 0.0f : 1.0f, isUp ? 1.0f : 0.0f});
        // The content hangs to the left and below by default; it opens the other way where the
        // target leaves no room.
        Vec2 at = rect->AnchoredPosition();
        if (isLeft) at.x = -at.x;
        if (!isUp) at.y = -at.y;
        rect->SetAnchoredPosition(at);
    }
    if (!nodeTran) return;
    if (auto* rect = nodeTran->GetComponent<UiRect>()) {
        // The horizontal offset is mirrored: with xOffset 30, a target at -200 puts the bubble at
        // -230 and one at 200 puts it at 230.
        rect->SetAnchoredPosition(
            {isLeft ? point.x - xOffset : point.x + xOffset, isUp ? point.y + yOffset : point.y - yOffset});
    }
}

void RoyalPassActivityRewardTip::Fill(const IntGrid& reward) {
    if (contentsTran) contentsTran->SetActive(false);
    if (!itemObj || !itemParentTran) return;
    for (std::size_t i = 0; i < reward.size(); ++i) {
        if (reward[i].size() < 2) continue;
        Node& cell = Clone(*itemObj, *itemParentTran);
        cell.SetActive(true);
        items.emplace_back(cell);
        const Global::RewardContents contents =
            Global::GetContents(static_cast<PropID>(reward[i][0]), reward[i][1]);
        if (Node* icon = cell.FindChild("Icon")) {
            if (auto* image = icon->GetComponent<Image>(); image != nullptr && !contents.icon.empty())
                image->SetSprite(contents.icon);
        }
        if (Node* value = cell.FindChild("Value")) {
            if (auto* label = value->GetComponent<Label>()) label->SetText(contents.text);
        }
        // Joins a cell to the one after it: of three entries, the first two show it and the last
        // does not.
        if (Node* add = cell.FindChild("Add")) add->SetActive(i + 1 < reward.size());
    }
}

}  // namespace zindora::passes
