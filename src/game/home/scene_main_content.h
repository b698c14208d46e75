#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Label;
}

namespace zindora::home {

/// The home page's own widgets: the next level's number, the medal logo with its red dot and the
/// remove-ads button. It refreshes them whenever the player's data may have changed, and the first
/// time after the scene was loaded it is also where the pop-up queue would run.
class SceneMainContent : public Component {
public:
    static void Declare(Declaration<SceneMainContent>& declare);
    /// How far the panel under the counters moves down for a screen that is taller than wide.
    static constexpr float kTopBottomShift = 132.0f;

    static inline Ref<SceneMainContent> instance;

    Ref<Node> adsBtnObj;
    Ref<Node> trfTopBottom;
    Ref<Node> MedalObj;
    Ref<Node> medalRedObj;
    Ref<Label> ttLevel;

    static constexpr std::string_view kSelectMedalDialog = "Templates/Medal/SelectMedalDialog";

    /// The widgets, then the entrances.
    void UpdateData();
    void ClickBtnAds();
    /// The medal logo opens the choice of the medal worn.
    void ClickBtnLogo();
    /// A rewarded ad that pays nothing, for trying the ads out.
    void ShowRewardAd();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void UpdateWidgets();
    void ShowLevel();
    void UpdateAdsBtn();
    void UpdateMedalRed();
};

}  // namespace zindora::home
