/*
 * Gates the park by player level and turns a tap on a row into a play that costs a ticket. The
 * door opens the hub dialog and logs the click and the opening. A row decides in Created whether
 * it shows, fills its badge and button from the day's tickets in Start, and on a tap spends a
 * ticket before it loads the game's scene and closes the hub.
 */
#include "game/park/game_park_entrance.h"

#include <string>
#include <vector>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/park/game_park_tickets_rules.h"
#include "services/analytics/log_event.h"

namespace zindora::park {

ZINDORA_COMPONENT(GameParkEntrance);
ZINDORA_COMPONENT(GameParkStartItem);

void GameParkEntrance::Declare(Declaration<GameParkEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Handler("ForceEject", &GameParkEntrance::ForceEject);
}

void GameParkEntrance::Created() {
    // Hidden until Init has compared the player's level, so a locked door does not show in
    // between.
    GetNode().SetActive(false);
}

void GameParkEntrance::Init() {
    GetNode().SetActive(DB::User->Maxlv >= cf_const::parkEnterUnlockLv);
}

void GameParkEntrance::ForceEject() {
    SceneMgr::AddTopNode<DialogShow>(kTemplate);
    LogEvent::HomeIconClick("SmallGames");
    LogEvent::HomeFrameOpen("SmallGames", "Click");
}

void GameParkStartItem::Declare(Declaration<GameParkStartItem>& declare) {
    declare.Field("type", &GameParkStartItem::type);
    declare.Field("pDialog", &GameParkStartItem::pDialog);
    declare.Field("count", &GameParkStartItem::count);
    declare.Field("countNodeObj", &GameParkStartItem::countNodeObj);
    declare.Field("freeBtn", &GameParkStartItem::freeBtn);
    declare.Field("playBtn", &GameParkStartItem::playBtn);
    declare.Handler("ClickFree", &GameParkStartItem::ClickFree);
}

std::string GameParkStartItem::SceneName(GameParkType type) {
    return Format("Game{0}Scene", EnumName(type));
}

bool GameParkStartItem::HasScene(GameParkType type) {
    // The scene's name doubles as its template's file name: MagicCube gives
    // "_SceneTemplates/GameMagicCubeScene.xml".
    return Assets::Get().Locate(Format("_SceneTemplates/{0}.xml", SceneName(type))).has_value();
}

void GameParkStartItem::Created() {
    const std::vector<int>& unlock = cf_const::parkOneUnlockLv;
    const auto index = static_cast<std::size_t>(type);
    // A level that the table does not give keeps the row shut.
    const bool open = index < unlock.size() && DB::User->Maxlv >= unlock[index];
    GetNode().SetActive(open);
}

void GameParkStartItem::Start() {
    // May write to the player's data: on a new day Refresh refills and saves the record before the
    // row reads it.
    const GameParkTickets tickets = GameParkTicketsRules::Refresh(type, GameParkTicketsRules::Today());
    const bool left = tickets.playCount > 0;
    if (count) count->SetText(std::to_string(tickets.playCount));
    if (freeBtn) {
        freeBtn->GetNode().SetActive(true);
        freeBtn->SetInteractable(left && HasScene(type));
    }
    if (countNodeObj) countNodeObj->SetActive(left);
    if (playBtn) playBtn->GetNode().SetActive(false);
}

void GameParkStartItem::ClickFree() {
    // HasScene is asked first, since Spend saves the ticket as used even if no scene could follow.
    if (!HasScene(type) || !GameParkTicketsRules::Spend(type)) return;
    // Shut before loading starts, so that a second tap cannot spend another ticket.
    if (freeBtn) freeBtn->SetInteractable(false);
    SceneMgr::LoadScene(SceneName(type));
    if (pDialog) pDialog->ClickClose();
}

}  // namespace zindora::park
