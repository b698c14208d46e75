#pragma once

#include <string_view>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"
#include "game/store/store_types.h"

namespace zindora {
class FlyItem;
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::pig {

/// The short fill shown after a won level, where the level's gold goes into the bank: the bar and
/// the count run up, the pig takes the coins, and a full bank may be told to stop showing this.
class EndPigBankDialog : public DialogBase {
public:
    static void Declare(Declaration<EndPigBankDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/EndPigBankDialog";

    Ref<Label> addPigGoldText;
    Ref<Node> TextObj;
    Ref<Node> FullGoldObj;
    Ref<Image> progressPigImage;
    /// The pig, which takes the coins ("into") or turns them away when full ("out").
    Ref<Node> pigAnim;
    Ref<MButton> btnSkip;
    Ref<Node> textSkipTips;

    /// Adds the gold to the bank at once; the animation runs when the dialog starts.
    void Show(int addGoldCount, Callback<> onCompleted);
    void ClickBtnSkip(MButton& btn);
    /// The main button: on at once, without waiting for the pig's show to end.
    void ClickBtnContinue();
    void PigOut();

protected:
    void Start() override;
    void Destroyed() override;

private:
    Routine ShowGoldAnim();
    void PlayPig(bool into);
    void Finish();

    int addGold = 0;
    int nowPigGold = 0;
    int endPigGold = 0;
    bool isInit = false;
    bool _finished = false;
    Callback<> _onCompleted;
    RoutineHandle showGoldAnimIE;
    Tween goldTw;
    Tween barTw;
    Sequence _pigTw;
};

/// The bank's sales dialog: what it holds between its two marks and its price.
class PigBankDialog : public DialogBase {
public:
    static void Declare(Declaration<PigBankDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/PigBankDialog";

    static inline Ref<PigBankDialog> instance;
    /// The content last drawn.
    static inline int NowGold = 0;

    Ref<Label> nowGoldText;
    Ref<Label> mixGoldRewardText;
    Ref<Label> maxGoldRewardText;
    Ref<Label> contentText;
    Ref<Image> goldProgressImage;
    Ref<MButton> closeButton;
    Ref<MButton> okButton;
    Ref<Label> smallPriceText;
    Ref<Label> bigPriceText;
    Ref<Node> minReward;
    Ref<Node> objFullHint;

    /// The bank can be seen this many levels on: the highest level and `offLe` above 3.
    [[nodiscard]] static bool CanShow(int offLe);
    /// After a won level: the fill animation, or straight on to `onCompleted`.
    static void TryShow(Callback<> onCompleted);
    /// The bank's store row.
    [[nodiscard]] static std::optional<cfbt_Stores> StoreRow();

    void OnOkButtonClick(MButton& btn);
    void ClickClose();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void UpdateGold();
    void Bought(store::GiftType giftType);

    int mixGoldReward = 0;
    int maxGoldReward = 0;
    std::optional<cfbt_Stores> goldPigStoreCfg;
    std::string _contentFormat;
};

/// The coins of a bought bank flying to the home screen's coin counter, which counts them in.
class PigAnimDialog : public Component {
public:
    static void Declare(Declaration<PigAnimDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/PigAnimDialog";

    Ref<Node> animObj;

    void Show(int oldNum, int addNum);

protected:
    void Start() override;

private:
    Routine Fly();
    FlyItem* FreeCoin();
    void Landed();

    std::vector<Ref<FlyItem>> stars;
    int oldGoldNum = 0;
    int addGoldNum = 0;
    bool _landed = false;
};

/// The bank's entrance on the home page; it never pops up by itself.
class PigEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<PigEntrance>& declare);

    /// 0: not full, 1: full.
    std::vector<std::string> iconSprites;
    Ref<Image> iconImg;

    void Init() override;
    bool Eject() override { return false; }
    void ClickEntrance(MButton& btn);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Bought(store::GiftType giftType);
};

}  // namespace zindora::pig
