#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/design/store_rows.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/timing/linear_trigger.h"

namespace zindora {

class Image;
class Label;
class LeftRightMoveAdsCtl;
class MButton;
class NoAdsBanner;
class UiRect;

namespace passes {
class RoadToRichesDialog;
}

/// What every victory dialog does with the stars of a win: they go to the player's sum, the star
/// medals, the level chest, the bag and the month's sums.
class VictoryBase : public DialogBase {
public:
    static void Declare(Declaration<VictoryBase>& declare);

    static void ModifySumStar(int count);
};

/// The dialog of a won level. It credits the win as it starts; then the level chest counts up
/// and opens when full, the activity strip shows what the win brought, and the buttons come: the
/// next level in place, home, and the star double for a rewarded ad at the multiplier under the
/// swinging arrow. Every step runs once and hands on to the next.
class VictoryControl : public VictoryBase {
public:
    static void Declare(Declaration<VictoryControl>& declare);
    static constexpr std::string_view kTemplate = "Templates/VictoryDialog";
    [[nodiscard]] static VictoryControl* instance() { return _instance.Get(); }

    Ref<MButton> adBtn;
    Ref<MButton> hasBgNextBtn;
    Ref<MButton> noBgNextBtn;
    Ref<MButton> homeBtn;
    Ref<Node> LeftRightMoveAdsObj;
    Ref<Node> tfWinEff;
    Ref<Label> starTex;
    Ref<Image> spStar;
    Ref<Label> adMultipleTex;
    Ref<Node> btnResurgenceObj;
    Ref<LeftRightMoveAdsCtl> adsCrl;
    Ref<Node> activityRoot;
    Ref<Node> activityNode2;
    Ref<Node> activityNode3;
    Ref<passes::RoadToRichesDialog> pRoadToRichesDialog;
    Ref<UiRect> panelRect;
    Ref<NoAdsBanner> pNoAds;
    Ref<Node> giftBannerParent;

    /// A rewarded ad was watched in this dialog (the chest's double counts).
    bool isPlayRewardAd = false;

    /// Sizes the panel for the ad row or without it, and opens.
    void SetBgHeight(bool isShowAd);
    /// Queues the result steps after the chest's.
    void CreateFunctionQueue(bool isShowAd);
    void NextFunction();
    void ClickBtnNext();
    void ClickHome();
    void ClickAdBtn();

    [[nodiscard]] int StarNum() const { return _starNum; }
    [[nodiscard]] int AdMultiple() const { return _adMultiple; }

    /// The flying stars of a star double: k = extra / 20 clamped to 1 to 50, each carrying
    /// extra / k.
    static void SplitStars(int extra, int& count, int& each);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void ShowButtonState(bool isShowAd);
    /// At most one offer under the buttons: the home page's gift pack or the ad removal.
    void ShowBanner();
    /// The store row of the home page's gift pack when it may show here.
    [[nodiscard]] static std::optional<cfbt_Stores> BannerGift();
    void Slide();
    void StartNextLevel();
    void NextLevel();
    void HoldButtons();
    /// Home, after the level interstitial when asked for one.
    void GoHome(bool isShowInter);
    void LeaveForHome();
    void SetMultiple(int value);
    void AdAnswered(std::string result);
    void StarArrived();

    static inline Ref<VictoryControl> _instance;
    int _starNum = 0;
    int _adMultiple = 2;
    int _shownStars = 0;
    int _starsToLand = 0;
    int _starShare = 0;
    int nMoveAnimCount = 0;
    bool _opened = false;
    bool _queued = false;
    bool _leaving = false;
    std::vector<Ref<Node>> _flyStars;
    Tween _moveTw;
    Tween _delay;
    LinearTriggerOne pLinearTriggerOne;
};

}  // namespace zindora
