#pragma once

#include "framework/dialogs/dialog_base.h"

namespace zindora {

class MButton;

/// The help of the play scene. Opened from the pause dialog it closes the ordinary way; opened by
/// the first special piece it shrinks, on closing, into the pause button that opens it again, so
/// the player sees where the help lives.
class GameGuideDialog : public DialogBase {
public:
    static void Declare(Declaration<GameGuideDialog>& declare);

    static constexpr std::string_view kTemplate = "Templates/GameGuideDialog";

    /// Closes the ordinary way.
    void Show();
    /// Shrinks towards this world position when closed, then runs `CloseCallback`.
    void Show(Vec3 position);

    Ref<MButton> closeButton;
    Ref<MButton> trueButton;
    /// Run only after a shrinking close.
    Callback<> CloseCallback;

protected:
    void Created() override;
    void Destroyed() override;

private:
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kShrunkScale = 0.05f;

    void ClickClose(MButton& button);
    void ShrinkAway();
    void Shrunk();

    Vec3 _endPosition{};
    bool _isNormalClose = true;
};

}  // namespace zindora
