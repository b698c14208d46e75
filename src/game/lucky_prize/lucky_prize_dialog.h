#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"

namespace zindora {

class DialogShow;
class Label;

}  // namespace zindora

namespace zindora::lucky_prize {

class LuckyPrizeGameControl;
class LuckyPrizeScrollView;

/// The collect-three bonus game's dialog: the game, its prize and the ladder of steps, under the
/// time left until the ladder starts again, which restarts the dialog from the first step.
class LuckyPrizeDialog : public Component {
public:
    static void Declare(Declaration<LuckyPrizeDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/LuckyPrizeDialog";

    Ref<DialogShow> _pDialog;
    Ref<Label> _ttRefreshTime;
    Ref<LuckyPrizeScrollView> _pScroll;
    Ref<Node> _tfGameRoot;
    Ref<Node> _tfRewardRoot;

    static LuckyPrizeDialog& Create();

    [[nodiscard]] LuckyPrizeGameControl* Game() const { return _pGameCtrl.get(); }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Begin();
    void RefreshTime();

    std::unique_ptr<LuckyPrizeGameControl> _pGameCtrl;
    Tween _countdown;
};

/// The bonus game's door on the home page, with the time left until its ladder starts again. It
/// never pops the game up by itself.
class LuckyPrizeEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<LuckyPrizeEntrance>& declare);

    LuckyPrizeEntrance() { functionType = FunctionType::LuckyPrize; }

    Ref<Label> _ttTime;

    void Init() override;
    bool Eject() override { return false; }
    void Click();

protected:
    void Created() override;
    void Destroyed() override;

private:
    Tween _countdown;
};

}  // namespace zindora::lucky_prize
