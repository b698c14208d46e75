#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class MButton;
class MsgBoxDialog;

}  // namespace zindora

namespace zindora::park {

class TimeProgress;
class UpdateScoreControl;

}  // namespace zindora::park

namespace zindora::park::brushstroke {

class ElementControl;

/// The brush-stroke game's scene: six layers of pictures, each cleared by one stroke through every
/// cell of its target, against a countdown of a few seconds a target cell. Clearing the sixth layer
/// wins the score as stars; the countdown running out, or quitting, loses. The root holds the score,
/// the countdown and the quit box, and ends the game once.
///
///     <GameBrushstrokeScene pElementControl="#..." tfMainRoot3D="#Root3D" pScore="#..." pTime="#..."/>
class GameBrushstrokeScene : public Component {
public:
    static void Declare(Declaration<GameBrushstrokeScene>& declare);

    static constexpr std::string_view kSceneName = "GameBrushstrokeEliminateScene";
    static constexpr std::string_view kQuitText = "Language269";

    Ref<ElementControl> pElementControl;
    /// The scene's 3D half, moved under the game's 3D root when the scene is made.
    Ref<Node> tfMainRoot3D;
    Ref<UpdateScoreControl> pScore;
    Ref<TimeProgress> pTime;

    void GameFail(std::string_view type);
    void GameVictory(std::string_view type);
    void ClickBtnClose(MButton& button);
    /// The first layer has landed: the guide, on the first game only.
    void PlayBegins();

    /// The quit box while it is open.
    [[nodiscard]] MsgBoxDialog* QuitBox() const { return _quitBox.Get(); }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void QuitAnswered(bool quit);
    void CloseQuitBox();

    Ref<MsgBoxDialog> _quitBox;
};

}  // namespace zindora::park::brushstroke
