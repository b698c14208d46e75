#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

class Image;
class Label;
class MButton;
class UiRect;

/// The dialog before a level: its number and kind, the win-streak gear that the magic wand will
/// spend, and the magnet to take along. It hands the two choices to the game manager when the
/// player starts.
class LevelStartDialog : public DialogBase {
public:
    static void Declare(Declaration<LevelStartDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/LevelStartDialog";

    Ref<Label> titleTex;
    Ref<Node> boosterObj;
    Ref<Node> boosterCanUseIcon;
    Ref<Node> boosterNotCanUseIcon;
    Ref<Image> barImg;
    Ref<Label> barTex;
    Ref<MButton> selectBtn;
    Ref<Node> propUnlockObj;
    Ref<Node> propLockObj;
    Ref<Node> propNumObj;
    Ref<Node> propSelected;
    Ref<Label> propNumTex;
    Ref<Label> unlockLvTex;
    Ref<Image> startButtonImg;
    Ref<MButton> startButton;
    std::vector<std::string> startButtonSprites;
    Ref<Image> bgImg;
    std::vector<std::string> bgSprites;
    Ref<Image> iconImg;
    std::vector<std::string> iconSprites;
    Ref<UiRect> panelRect;

    /// Answers (useBooster, useMagnet) once, after the dialog has gone.
    Callback<bool, bool> cback;

    void Show();
    void ClickSelect();
    void ClickStart();
    void ClickHelp();

    [[nodiscard]] bool IsUseBooster() const { return isUseBooster; }
    [[nodiscard]] bool IsUseMagnet() const { return isUseMagnet; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnMagnetChanged(int old, int value);
    [[nodiscard]] bool MagnetLocked() const;
    void RefreshMarks();

    bool isUseBooster = false;
    bool isUseMagnet = false;
    bool _started = false;
    Tween propTw;
};

/// What each gear step of the win-streak booster gives.
class BoosterHelpDialog : public DialogBase {
public:
    static void Declare(Declaration<BoosterHelpDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/BoosterHelpDialog";

    std::vector<Ref<Label>> lvTex;
    std::vector<Ref<Label>> valueTex;

    void Show();
    void ClickClose();
};

}  // namespace zindora
