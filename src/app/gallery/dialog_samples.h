#pragma once

#include "engine/scene/component_type.h"

namespace zindora::app {

/// The gallery's stage for the common dialogs: a plain home-like scene that opens, with sample
/// texts of the dictionary, the dialog its alias names ("MsgBox", "MsgBoxTwo", "Retry", "Tip",
/// "Bubble", "Waiting", "BlackCut", "Guide", "AdBreak"), the way the game's features open them.
class DialogSamples : public Component {
public:
    static void Declare(Declaration<DialogSamples>& declare);

protected:
    void Start() override;

private:
    void ShowBubble();
    void ShowRewardTip();

    Ref<Node> bubbleTarget;
};

}  // namespace zindora::app
