#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::settings {

/// The settings dialog's switches and small buttons: sound, music and vibration apply at once and
/// reach the save only when the dialog closes; the player's id can be copied, a name chosen, the
/// support team written to and the game quit.
class SettingsControl : public Component {
public:
    static constexpr const char* kTemplate = "Templates/SettingsDialog";

    static void Declare(Declaration<SettingsControl>& declare);

    Ref<MButton> btnSound;
    Ref<MButton> btnMusic;
    Ref<MButton> btnVibrate;
    Ref<MButton> btnReName;
    Ref<MButton> btnQuit;
    Ref<Label> ttVersion;
    Ref<Label> uerIdTex;

    void ClickBtnSound(MButton& button);
    void ClickBtnMusic(MButton& button);
    void ClickBtnVibrate(MButton& button);
    void ClickBtnReName(MButton& button);
    void ClickCopyUid(MButton& button);
    void ClickQuitBtn(MButton& button);
    void ClickBtnContactUs(MButton& button);
    /// The account's card.
    void ClickLogin(MButton& button);
    /// Writes each live switch that differs from the player's saved one.
    void SaveSwitches() const;

protected:
    void Start() override;
    void Disabled() override;
    void Destroyed() override;

private:
    void Bind(MButton* button, void (SettingsControl::*handler)(MButton&));
    void Renamed();
    void RefreshReName();
};

}  // namespace zindora::settings
