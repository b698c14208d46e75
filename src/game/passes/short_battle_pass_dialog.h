#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::passes {

class ShortBattlePassActivateDialog;
class ShortBattlePassScroll;

/// The short pass's grade and points toward the next grade, as a bar and "3/5" (or "Full").
void ShowShortPassGrade(Label* progressTex, Image* barImg, Label* gradeTex);

/// The short pass's dialog: the grade and its progress, the time left, the button that buys the
/// paid track (or the mark that it is bought), and the list of grade rows whose two sides are
/// claimed in place. A purchase made anywhere hands its package out here when the dialog opens.
class ShortBattlePassDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/ShortBattlePass/ShortBattlePassDialog";
    static constexpr std::string_view kHelpTemplate =
        "Templates/Activity/ShortBattlePass/ShortBattlePassHelpDialog";
    static constexpr const char* kTimeEvent = "ShortBattlePass_Time_Change";
    static constexpr const char* kUnlockEvent = "ShortBattlePass_Unlock";

    static void Declare(Declaration<ShortBattlePassDialog>& declare);
    static ShortBattlePassDialog& Create(const std::string& openType, int remainingTime);

    Ref<Label> timeTex;
    Ref<Label> progressTex;
    Ref<Label> gradeTex;
    Ref<Image> barImg;
    Ref<Node> finishValueObj;
    Ref<MButton> closeButton;
    Ref<MButton> helpButton;
    Ref<MButton> activateButton;
    Ref<MButton> keyButton;
    Ref<ShortBattlePassScroll> scroll;
    Ref<Node> activatedObj;
    Callback<> CloseCallback;

    void Show(const std::string& openType, int remainingTime);
    void ClickClose();
    void ClickHelp();
    void ClickActivate();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void TimeChange(int seconds);
    void RefreshActivate();
    void Opened();
    void BuySuccess(store::GiftType type);
    void PackageTaken();
    void ActivateClosed();

    Ref<ShortBattlePassActivateDialog> _activateDialog;
};

/// The short pass's entrance on the home page, shown while an issue runs, with the time left under
/// it and a badge while a reward waits. It runs the pass's schedule on every home refresh and pops
/// the dialog up at an issue's first arrival and whenever a reward waits.
class ShortBattlePassEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<ShortBattlePassEntrance>& declare);

    ShortBattlePassEntrance() { functionType = FunctionType::ShortBattlePass; }

    Ref<Label> timeTex;
    Ref<Node> finishedWordObj;
    Ref<Node> timeObj;
    Ref<Node> redObj;

    void Init() override;
    bool Eject() override;
    void ForceEject() override;
    void ClickEntrance();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void RefreshRed();
    void Finished();
    void Open(const std::string& openType);
    void Closed();

    int _surTime = 0;
    Tween _countdown;
};

/// A small view of the short pass's progress toward the next grade.
class ShortBattlePassEntranceIcon : public Component {
public:
    static void Declare(Declaration<ShortBattlePassEntranceIcon>& declare);

    Ref<Image> bar;
    Ref<Label> valueTex;

protected:
    void Start() override;
};

}  // namespace zindora::passes
