/*
 * Moves a tip along its parent's bar. Start finds the bar's image and measures its width once, and
 * Update then places the tip each frame from the fill amount. UserBaseInfo only registers its
 * component here.
 */
#include "game/account/tip_with_progress.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace zindora::account {
namespace {

constexpr float kClearance = 20.0f;

}  // namespace

ZINDORA_COMPONENT(TipWithProgress);
ZINDORA_COMPONENT(UserBaseInfo);

void TipWithProgress::Declare(Declaration<TipWithProgress>& /*declare*/) {}

void UserBaseInfo::Declare(Declaration<UserBaseInfo>& /*declare*/) {}

void TipWithProgress::Start() {
    Node* parent = GetNode().Parent();
    progressImage = Ref<Image>(parent != nullptr ? parent->GetComponent<Image>() : nullptr);
    // Without an image on the parent, canCheckPosition stays false and Update leaves the tip where
    // it is.
    if (!progressImage) return;
    canCheckPosition = true;
    // Measured only here, so a later resize of the bar is not followed. A bar without a UiRect
    // leaves the width at 0.
    if (auto* bar = progressImage->GetNode().GetComponent<UiRect>()) wight = bar->Size().x + kClearance;
}

void TipWithProgress::Update() {
    if (!canCheckPosition || !progressImage) return;
    if (auto* rect = GetNode().GetComponent<UiRect>()) {
        const Vec2 at = rect->AnchoredPosition();
        // For a bar 300 wide, wight is 320: half full puts the tip at x 160, and full puts it at
        // 320, 20 past the width. The height is kept.
        rect->SetAnchoredPosition({progressImage->FillAmount() * wight, at.y});
    }
}

}  // namespace zindora::account
