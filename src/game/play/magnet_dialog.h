#pragma once

#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {

class Label;
class MButton;
class UiRect;

/// Sells magnets before a level: a handful for coins, or the same for a rewarded ad while the
/// day's ad allowance lasts.
class MagnetDialog : public DialogBase {
public:
    static void Declare(Declaration<MagnetDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/MagnetDialog";

    static MagnetDialog& Create();

    Ref<MButton> btnAds;
    Ref<MButton> btnGold;
    Ref<MButton> closeBtn;
    Ref<Label> ttGoldNum;
    Ref<Label> getGoldNumTex;
    Ref<UiRect> panelRect;

    void Show();
    void ClickAd();
    void ClickGold();
    void ClickClose();

private:
    void AdAnswered(std::string result);
    bool _done = false;
};

}  // namespace zindora
