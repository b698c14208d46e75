#pragma once

#include <string_view>
#include <vector>

#include "data/design/store_rows.h"
#include "data/player/records/gift_data.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::gifts {

class GiftPopItem;

/// One item of a multi-item pack: its goods and price, with a tick once bought and, in a pack
/// bought step by step, a lock on the items after the one on sale.
class GiftPropDialogItem : public Component {
public:
    static void Declare(Declaration<GiftPropDialogItem>& declare);

    Ref<Node> ImageMore;
    Ref<Node> ImageLock;
    Ref<Node> ImageBuy;
    Ref<Label> priceTxt;
    Ref<GiftPopItem> cellItem;
    Ref<Node> tfItemsRoot;
    Ref<MButton> BtnBuy;
    cfbt_Gift giftCfg;
    cfbt_Stores storeCfg;
    bool bIsUnlock = true;

    void Init(const cfbt_Gift& cfg, int stroreIndex, int position);
    /// A locked item shows its tip; the item on sale is bought.
    void Buy(MButton& btn);
    /// Whether the item is bought, on sale or locked, by the pack's records.
    struct Status {
        bool locked = false;
        bool bought = false;
    };
    [[nodiscard]] static Status StatusOf(const cfbt_Gift& cfg, int stroreIndex, int position);

private:
    void UpdateStatus();
    int _position = 0;
};

/// The dialog of a multi-item pack, one row per item; it stays open through the purchases and
/// closes once the pack is complete.
class GiftPropDialog : public DialogBase {
public:
    static void Declare(Declaration<GiftPropDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/Gift/GiftPropDialog";

    static inline Ref<GiftPropDialog> ins;

    std::vector<Ref<GiftPropDialogItem>> items;
    Ref<Label> textTimer;
    Ref<Label> textTitle;
    /// The pack's picture over the rows.
    Ref<Image> imageHero;
    cfbt_Gift cfg;
    gift::GiftData data;
    Callback<bool> func_close;

    static GiftPropDialog* pop(const cfbt_Gift& cfg, const gift::GiftData& data);

    void ClickClose();
    void Close(bool isNoBuy);

protected:
    void Start() override;
    void Destroyed() override;

private:
    void UpdateItems();
    void Bought(store::GiftType giftType);

    Tween tw;
    bool _closing = false;
};

/// The small note over a locked item; a tap anywhere closes it.
class GiftTipsDialog : public Component {
public:
    static void Declare(Declaration<GiftTipsDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/Gift/GiftTipsDialog";

    Ref<Node> ImaggeBg;
    Ref<Label> TextTips;

    void ClickClose();
};

}  // namespace zindora::gifts
