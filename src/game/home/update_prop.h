#pragma once

#include "data/player/prop_id.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::home {

/// A counter of one prop in the bag: the coins on the home top bar, and in the play scene the coin
/// counter and the prop buttons, which derive from it. It follows every change of the count on the
/// bus and counts the number there in a tween as long as the change deserves; its plus leads to the
/// shop. A change of language writes the count again, in the new language's grouping.
class UpdateProp : public Component {
public:
    static void Declare(Declaration<UpdateProp>& declare);

    Ref<Label> ttNum;
    PropID kProp = PropID::Money;
    /// The "get more" marker, shown while the count is 0.
    Ref<Node> objBtnBuy;
    Ref<Image> imageIcon;
    Ref<MButton> btnIcon;
    Ref<MButton> addBtn;
    /// The next use is free; the play scene's prop button sets and reads it.
    bool isFree = false;

    void Refresh();
    virtual void UpdateBtnBuy(int count);
    /// The change event's handler: the bag announces before it stores, so only `end` is true.
    virtual void UpdateText(int last, int end);
    virtual void ClickBtnStore() {}
    void ClickAdd();
    /// The coins' icon says where coins come from; other props' icons say nothing.
    void OnClickIcon();

protected:
    void Created() override;
    void Start() override;
    void Enabled() override;
    void Disabled() override;

    void SetNum(int value);
};

}  // namespace zindora::home
