/*
 * Fills a reward cell with the picture and count text that GetContents gives for one row, writing
 * only to the parts the template has bound.
 */
#include "game/rewards/ordinary_reward_item.h"

#include "data/player/prop_id.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/rewards/global_rewards.h"

namespace zindora::rewards {

ZINDORA_COMPONENT(OrdinaryRewardItem);

void OrdinaryRewardItem::Declare(Declaration<OrdinaryRewardItem>& declare) {
    declare.Field("valueTex", &OrdinaryRewardItem::valueTex);
    declare.Field("iconImg", &OrdinaryRewardItem::iconImg);
}

void OrdinaryRewardItem::Init(int type, int value) {
    const Global::RewardContents contents = Global::GetContents(static_cast<PropID>(type), value);
    if (valueTex) valueTex->SetText(contents.text);
    // An empty path is not passed on, so the image keeps the sprite it had.
    if (iconImg && !contents.icon.empty()) iconImg->SetSprite(contents.icon);
}

}  // namespace zindora::rewards
