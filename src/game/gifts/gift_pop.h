#pragma once

#include <string_view>

#include "data/design/store_rows.h"
#include "data/player/records/gift_data.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class GridLayoutCenter;
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::gifts {

/// One reward line of a gift pack: the reward's picture and its count.
class GiftPopItem : public Component {
public:
    static void Declare(Declaration<GiftPopItem>& declare);

    Ref<Image> iconIma;
    Ref<Label> valueTex;

    void Init(int propId, int value);
};

/// The pop-up of a single gift pack: its goods, its price with the struck-out old one, and the
/// time left of the offer. Buying closes it at once; the store grants the goods.
class GiftPop : public DialogBase {
public:
    static void Declare(Declaration<GiftPop>& declare);
    static constexpr std::string_view kFolder = "Templates/Gift/";

    /// The pop-up now open.
    static inline Ref<GiftPop> ins;

    Ref<GiftPopItem> cellItem;
    Ref<Label> textTitle;
    Ref<GridLayoutCenter> pGridLayout;
    Ref<MButton> btnClose;
    Ref<MButton> btnBuy;
    Ref<Label> textTimer;
    Ref<Label> textPrice;
    Ref<Label> textOldPrice;
    Ref<Node> tfBg;
    Ref<Image> imageIcon;

    cfbt_Gift cfg;
    gift::GiftData data;
    cfbt_Stores storeCfg;
    /// Run once the pop-up has gone, with whether it closed without a buy press.
    Callback<bool> func_close;

    /// Opens the pack's pop-up under the top root.
    static GiftPop* pop(const cfbt_Gift& cfg, const gift::GiftData& data, const cfbt_Stores& storeCfg);
    /// The festival's sprite of a pack picture, else the ordinary one; empty when neither exists.
    [[nodiscard]] static std::string GetGiftIcon(std::string_view iconPath);
    /// The grid's parent height for a pop-up with a background, by its reward rows; 0 leaves it.
    [[nodiscard]] static float GridHeight(int rows);

    void ClickBuy();
    void ClickClose();
    void Close(bool isNoBuy);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void RefreshPrice();

    Tween tw;
    bool _closing = false;
};

}  // namespace zindora::gifts
