#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

/// The box that gives coins for a rewarded ad, a few times a day: it stands where a dialog has
/// nothing else to sell (the failure dialog, the buy-prop dialog without store packs). Hidden
/// until `Init` finds uses left today.
class FreeGold : public Component {
public:
    static void Declare(Declaration<FreeGold>& declare);
    static constexpr std::string_view kSign = "FreeGold";

    /// The uses left today.
    Ref<Label> numTex;
    Ref<Label> rewardTex;
    /// Runs when the reward dialog of a watched ad has closed.
    Callback<> cback;

    void Init();
    void Hide(bool hide);
    void Click();

protected:
    void Created() override;

private:
    void AdAnswered(std::string result);
    void Draw();
};

}  // namespace zindora
