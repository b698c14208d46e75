#pragma once

#include "data/design/store_rows.h"
#include "data/player/records/gift_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/popups/eject_item.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::gifts {

/// A home slot's button: the pack's picture and the time its offer has left; a tap opens the pack.
class GiftButton : public Component {
public:
    static void Declare(Declaration<GiftButton>& declare);

    Ref<Label> timerTxt;
    Ref<MButton> openBtn;
    Ref<Image> icon;
    cfbt_Gift cfg;
    gift::GiftData data;
    cfbt_Stores storeCfg;

    void init(const cfbt_Gift& cfg, int index);
    void Click();

protected:
    void Destroyed() override;

private:
    Tween tw;
};

/// The home page's offer box: it rebuilds the offer slots whenever the home page shows, the
/// account changes or the prices arrive, shows a button for each, and pops one pack up by itself
/// on a visit that may.
class GiftButtonsBox : public Component {
public:
    static void Declare(Declaration<GiftButtonsBox>& declare);

    static inline Ref<GiftButtonsBox> ins;

    Ref<Node> tfContent;
    Ref<GiftButton> cellGift;

    void RebuildSlots();
    /// After the goods of a pack were granted: the slot of a completed pack goes.
    static void BuyCallBack(const cfbt_Stores& storesCfg);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void PaymentReady();
};

/// The gift packs' turn in the home pop-up queue.
class GiftEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<GiftEntrance>& declare);

    void Init() override {}
    bool Eject() override;
};

}  // namespace zindora::gifts
