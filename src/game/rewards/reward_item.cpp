/*
 * Fills one reward cell from a prop id and a count. Both `SetInfo` and `Init` take the picture and
 * the count text from `Global::GetContents`, adjust the text for some kinds and write to those
 * widgets that are set.
 */
#include "game/rewards/reward_item.h"

#include "data/player/prop_id.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/count_text.h"
#include "game/rewards/global_rewards.h"

namespace zindora::rewards {

ZINDORA_COMPONENT(RewardItem);

void RewardItem::Declare(Declaration<RewardItem>& declare) {
    declare.Field("icon", &RewardItem::icon);
    declare.Field("valueTex", &RewardItem::valueTex);
    declare.Field("vipIcon", &RewardItem::vipIcon);
    declare.Field("hookIcon", &RewardItem::hookIcon);
}

void RewardItem::SetInfo(int nType, int value, bool isGet) {
    const auto kind = static_cast<PropID>(nType);
    // A medal always reads "x 1", whatever its id.
    Global::RewardContents contents = Global::GetContents(kind, value, kind == PropID::Medal ? "x " : "x");
    // A row without a count shows its picture alone: `RewardUnifyDialog` passes its ad-free rows
    // with 0. Energy time and medals keep the text `GetContents` gave them.
    if (kind != PropID::EnergyTime && kind != PropID::Medal && value == 0) contents.text.clear();
    if (icon) icon->SetSprite(contents.icon);
    if (valueTex) valueTex->SetText(contents.text);
    if (vipIcon) vipIcon->SetActive(false);
    if (hookIcon) hookIcon->SetActive(isGet);
}

void RewardItem::Init(bool isVipReward, int pType, int va, bool /*isLight*/) {
    const auto kind = static_cast<PropID>(pType);
    const Global::RewardContents contents =
        kind == PropID::Medal ? Global::GetContents(kind, va, "x ") : Global::GetContents(kind, va);
    if (icon) icon->SetSprite(contents.icon);
    // Card packs skip the text from `GetContents` and print `va` itself through `CountText`.
    if (valueTex) valueTex->SetText(kind == PropID::CardPack ? "x" + CountText(va) : contents.text);
    if (vipIcon) vipIcon->SetActive(isVipReward);
    if (hookIcon) hookIcon->SetActive(false);
}

}  // namespace zindora::rewards
