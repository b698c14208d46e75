#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

class Label;
class MButton;

/// A handful of coins after a win, when the game turns it on: the dialog draws the amount, and
/// its one button grants it and hands on to the victory dialog.
class VictoryRewardDialog : public DialogBase {
public:
    static void Declare(Declaration<VictoryRewardDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/VictoryRewardDialog";

    /// Opens for level `lv` when coin rewards are on and the level is high enough; otherwise
    /// `onCompleted` runs at once. Either way it runs exactly once.
    static void TryShow(int lv, Callback<> onCompleted);
    /// The coins of one reward: within `VictoryRewardRewardGold` [min, max], or 2 to 5.
    [[nodiscard]] static int DrawCoins();

    Ref<MButton> _trueButton;
    Ref<Label> _valueTex;
    Ref<Node> _particle;

    /// Offers the next-level interstitial; the coins follow whatever it did.
    void ClickTrue();

protected:
    void Start() override;

private:
    void Confirmed();

    Callback<> _onCompleted;
    int _goldCount = 0;
    int _lv = 0;
    bool _done = false;
};

}  // namespace zindora
