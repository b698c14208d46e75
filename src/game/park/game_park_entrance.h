#pragma once

#include <string>

#include "data/player/records/game_park_tickets.h"
#include "engine/core/ref.h"
#include "game/popups/eject_item.h"

namespace zindora {

class DialogShow;
class Label;
class MButton;

}  // namespace zindora

namespace zindora::park {

/// The game park's door on the home page: from the level that opens it, a tap shows the hub with a
/// row for each mini-game. It never pops the hub up by itself; a mini-game's result that asks for
/// the hub again reaches it through the hand-over.
class GameParkEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<GameParkEntrance>& declare);
    static constexpr std::string_view kTemplate = "Templates/GameParkEntranceDialog";

    GameParkEntrance() { functionType = FunctionType::GamePark; }

    void Init() override;
    bool Eject() override { return false; }
    void ForceEject() override;

protected:
    void Created() override;
};

/// A mini-game's row in the hub: its plays left today on a badge and the play button, which
/// spends one and loads the game's scene. A row shows from the mini-game's own level.
class GameParkStartItem : public Component {
public:
    static void Declare(Declaration<GameParkStartItem>& declare);

    GameParkType type = GameParkType::MagicCube;
    Ref<DialogShow> pDialog;
    Ref<Label> count;
    Ref<Node> countNodeObj;
    Ref<MButton> freeBtn;
    /// Playing for an advert: the row hides it, as no play is sold for one.
    Ref<MButton> playBtn;

    void ClickFree();

    /// "Game{0}Scene" with the type's name.
    [[nodiscard]] static std::string SceneName(GameParkType type);
    /// Whether the build holds the scene of `type`: a row of a game still to come stays shut.
    [[nodiscard]] static bool HasScene(GameParkType type);

protected:
    void Created() override;
    void Start() override;
};

}  // namespace zindora::park
