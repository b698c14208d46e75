#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::rewards {

/// The plain reward cell of lists that only show what a reward holds (a mail's rewards, the play
/// scene's reward rows): the reward's picture and its count, as `Global::GetContents` gives them.
class OrdinaryRewardItem : public Component {
public:
    static void Declare(Declaration<OrdinaryRewardItem>& declare);

    Ref<Label> valueTex;
    Ref<Image> iconImg;

    /// The count is always written; the picture only when the reward has one.
    void Init(int type, int value);
};

}  // namespace zindora::rewards
