#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/popups/eject_item.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::passes {

/// The road of rewards as the player sees it: three markers along a bar, the steps of the current
/// group numbered on them and the reached ones marked, with the cycle's time left. The victory
/// screen holds one and takes its step there, paying the third; the home screen opens it on its
/// own, with a play button, as a dialog.
class RoadToRichesDialog : public Component {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/RoadToRichesDialog";
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kNextDelay = 0.3f;
    static constexpr float kMarkFadeSeconds = 0.3f;

    static void Declare(Declaration<RoadToRichesDialog>& declare);

    /// Opens the stand-alone road on the top layer.
    static RoadToRichesDialog& Create();

    /// Absent in the victory screen's road.
    Ref<MButton> _btnStart;
    Ref<Label> _ttTime;
    Ref<Image> _imgBar;
    /// The three markers, each with a "Text" for its step and an "Image" for its reached mark.
    std::vector<Ref<Node>> _ayPos;
    /// Runs once the stand-alone road has gone: `Break` when it left for a level, else `Continue`.
    Callback<popups::EjectType> onGone;

    /// One step along the road, then the victory screen's next step: at once after a short pause,
    /// or when the reward of a completed group has been taken.
    void LevelUp();
    void ClickStart();

protected:
    void Start() override;
    void Destroyed() override;

private:
    /// The cycle, the countdown and the markers as the saved steps stand.
    void Refresh();
    void StartCountdown();
    void SetStep(int marker, int step);
    void ShowMark(int marker, bool shown);
    /// The bar's fill that reaches marker `marker`; 0 before the first.
    [[nodiscard]] float FillTo(int marker) const;
    void Stepped(int index);
    void Leave();
    void ToShop();

    bool _leftForLevel = false;
    bool _drawn = false;
    Tween _countdown;
    Tween _bar;
    Tween _delay;
    Tween _fade;
};

/// The road's entrance on the home page: the steps taken and the cycle's time left, shown only
/// while a cycle runs. It pops the road up on every arrival, the last of the queue.
class RoadToRichesEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<RoadToRichesEntrance>& declare);

    RoadToRichesEntrance() { functionType = FunctionType::RoadToRiches; }

    Ref<Label> _ttTime;
    Ref<Label> _ttCount;
    Ref<MButton> _btnEntrance;

    void Init() override;
    bool Eject() override;
    void ForceEject() override;
    void ClickEntrance();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Open(bool fromQueue);
    void Gone(popups::EjectType type);
    void DataUpdated();

    Tween _countdown;
};

}  // namespace zindora::passes
