#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Label;

/// Coins for watching an ad, offered in the failure dialog a few times per player.
class FreeGold : public Component {
public:
    static void Declare(Declaration<FreeGold>& declare);

    Ref<Label> numTex;
    Ref<Label> rewardTex;
    Ref<Node> group;
    /// Runs after the reward dialog has closed; may be empty.
    Callback<> cback;
    Callback<> lockCloseBtn;

    void Init();
    void Hide(bool hidden);
    void Click();

protected:
    void Created() override;

private:
    void Answered(std::string result);
};

}  // namespace zindora
