#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Label;
class MButton;
class ScrollView;
class Toggle;
}  // namespace zindora

namespace zindora::settings {

/// The settings dialog's switches and small buttons: sound, music and vibration apply at once and
/// reach the save only when the dialog closes; the festival dress can be switched off while a
/// festival runs; the language is chosen from a list that folds to its one chosen row; the player's
/// id can be copied, a name chosen, the support team written to and the game quit.
class SettingsControl : public Component {
public:
    static constexpr const char* kTemplate = "Templates/SettingsDialog";

    static void Declare(Declaration<SettingsControl>& declare);

    Ref<MButton> btnSound;
    Ref<MButton> btnMusic;
    Ref<MButton> btnVibrate;
    Ref<MButton> btnReName;
    Ref<MButton> btnQuit;
    Ref<MButton> btnFestival;
    Ref<MButton> btnExpand;
    /// The expand button's picture while the list is open, then while it is folded.
    std::vector<std::string> spBtnExpand;
    /// The language list; `pCell` is its hidden row, a button with a "Value" text and a "Toggle".
    Ref<ScrollView> pScroll;
    Ref<MButton> pCell;
    Ref<Label> ttVersion;
    Ref<Label> uerIdTex;
    /// The row of the current language.
    int nSelectIndex = 0;

    static constexpr float kListOpenHeight = 240.0f;
    static constexpr float kListClosedHeight = 60.0f;
    /// How long the list waits, folded, before it marks the current language.
    static constexpr float kListSettleSeconds = 0.1f;

    void ClickBtnSound(MButton& button);
    void ClickBtnMusic(MButton& button);
    void ClickBtnVibrate(MButton& button);
    void ClickBtnFestival(MButton& button);
    /// Opens or folds the language list; the button keeps its state in `nTag` (1 open).
    void ClickBtnExpand(MButton& button);
    /// A language row: the language changes, is kept, and the list folds onto it.
    void ClickBtnItem(MButton& button);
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
    void InitFestival();
    void InitLanguages();
    void LanguagesSettled();
    /// Moves the list so that row `index` is at its top.
    void SetScrollContentPosY(int index);

    Ref<Toggle> _selectedToggle;
};

}  // namespace zindora::settings
