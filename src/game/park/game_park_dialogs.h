#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/player/records/game_park_tickets.h"
#include "engine/core/ref.h"
#include "game/play/victory_control.h"

namespace zindora {

class DialogShow;
class Image;
class Label;
class LeftRightMoveAdsCtl;
class MButton;

}  // namespace zindora

namespace zindora::park {

/// What a mini-game is and how it is played, shown once, as its first play begins. It pauses
/// nothing: the game's clock runs on behind it.
class GameParkGuideDialog : public DialogBase {
public:
    static void Declare(Declaration<GameParkGuideDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/GameParkGuideDialog";

    Ref<Image> icon;
    Ref<Label> titleTex;
    Ref<Label> descTex;
    Ref<MButton> playBtn;

    /// Shows the guide of `type` the first time only; null the other times.
    static GameParkGuideDialog* Create(GameParkType type);
    void ClickPlay();

protected:
    void Start() override;
};

/// A won mini-game: its score becomes stars at once, and an advert can multiply them by the
/// multiplier under the swinging arrow. Home goes home; Next, and the stars of a watched advert
/// once they have landed, go home and open the hub again.
class GameParkVictoryDialog : public VictoryBase {
public:
    static void Declare(Declaration<GameParkVictoryDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/GameParkVictoryDialog";
    /// Both mini-games hand the home scene this name as where the player came from.
    static constexpr std::string_view kEnteredFrom = "GameMagicCubeScene";

    Ref<Label> ttScore;
    Ref<LeftRightMoveAdsCtl> adsCrl;
    Ref<Label> adMultipleTex;
    std::string spStar = "Icons/star";
    Ref<DialogShow> _pDialog;
    Ref<MButton> homeBtn;
    Ref<MButton> nextBtn;
    Ref<MButton> adBtn;

    static GameParkVictoryDialog& Create(int score);

    void ClickHome();
    void ClickNext();
    void ClickAdv();

    [[nodiscard]] int Score() const { return _nScore; }
    [[nodiscard]] int AdMultiple() const { return _adMultiple; }

    /// Home after a mini-game: the dialog closes, the screen goes black and the home scene comes,
    /// opening the hub when asked.
    static void GoHome(DialogBase& dialog, bool openHub);

protected:
    void Start() override;
    void Destroyed() override;

private:
    void SetMultiple(int value);
    void AdAnswered(std::string result);
    void StarArrived();
    void HoldButtons();
    void Leave(bool openHub);

    int _nScore = 0;
    int _adMultiple = 2;
    int _shown = 0;
    int _starsToLand = 0;
    int _share = 0;
    bool _leaving = false;
    std::vector<Ref<Node>> _flyStars;
};

/// A lost or quit mini-game: nothing won, and OK goes home.
class GameParkFailureDialog : public DialogBase {
public:
    static void Declare(Declaration<GameParkFailureDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/GameParkFailureDialog";

    Ref<Label> goldTxt;
    Ref<MButton> okBtn;

    static GameParkFailureDialog& Create();
    void ClickOk();

protected:
    void Start() override;
};

}  // namespace zindora::park
