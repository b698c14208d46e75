#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::rewards {

/// One cell of a reward list: the reward's picture with its count beneath, a VIP mark and a tick
/// for what was already received. Every reward cell of every feature draws its row through it.
class RewardItem : public Component {
public:
    static void Declare(Declaration<RewardItem>& declare);

    Ref<Image> icon;
    Ref<Label> valueTex;
    Ref<Node> vipIcon;
    Ref<Node> hookIcon;

    /// A count of 0 shows no text, but for unlimited-energy hours.
    void SetInfo(int nType, int value, bool isGet = false);
    /// The older dialog's form: the VIP mark as told, and a count of 0 reads "x0".
    void Init(bool isVipReward, int pType, int va, bool isLight);
};

}  // namespace zindora::rewards
