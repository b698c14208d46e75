#pragma once

#include "data/player/prop_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::home {

/// The lives counter of the home screen's top bar, and the only place where lives come back: each
/// time it draws itself it credits the whole periods since the saved gain time (see
/// `EnergyRegeneration`) and counts the running one down, or shows that energy is full or
/// unlimited. Its plus opens the energy dialog.
class UpdateEnergy : public Component {
public:
    static void Declare(Declaration<UpdateEnergy>& declare);

    Ref<Label> ttNum;
    Ref<Label> ttTime;
    Ref<Node> infiniteIconObj;
    Ref<MButton> mButton;
    Ref<Node> tfTimeOff;
    PropID kProp = PropID::Energy;

    /// Picks the display: unlimited for new players, a bought unlimited period, or the lives.
    void Refresh();
    void ShowNormalTime(int value);
    void ShowUnlimitedTime(int time);
    /// The handler of the lives' change event; it always draws the plain lives.
    virtual void UpdateText(int last, int end);
    void SetBuyBtn(bool show);
    void ClickBtn();

protected:
    void Created() override;
    void Start() override;
    void FocusChanged(bool focused) override;
    /// The game coming back from the background counts as the focus regained.
    void Foreground() override;
    void Destroyed() override;

private:
    void Restart();
    void ShowFull();
    void ShowForcedUnlimited();
    void NormalDone();
    void UnlimitedDone();
    void KillTweens();

    Vec2 _vTimeRaw{};
    Tween _unlimitedTw;
    Tween _normalTw;
};

}  // namespace zindora::home
