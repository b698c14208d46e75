#pragma once

#include "data/design/store_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
class Node;
}  // namespace zindora

namespace zindora::home {

/// One store pack in the lives dialog and the buy-prop dialog: the prop's picture, the count the
/// pack gives (hours for unlimited lives) and its price on the buy button, with a badge while it is
/// sold at a discount. The goods come from the store once the payment service reports the purchase.
class BuyPropItem : public Component {
public:
    static void Declare(Declaration<BuyPropItem>& declare);

    Ref<MButton> buyBtn;
    Ref<Label> TextNum;
    Ref<Image> ImageIcon;
    Ref<Node> discountObj;
    Ref<Label> priceTex;

    cfbt_Stores cfg;

    void Init(const cfbt_Stores& row);
    /// Starts the purchase of the pack behind the waiting overlay, which closes at once when the
    /// payment service refuses.
    void Buy();
};

}  // namespace zindora::home
