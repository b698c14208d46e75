/*
 * Shows the album and the ways into and out of it. The entrance opens the dialog, whose Start
 * picks between the closed notice, the level lock and the pages. The pages are tiles of a grid
 * whose controller looks up the row for each index and passes it to the tile's CardGroupItem. The
 * grid reloads when it is enabled and again when a card reward closes, so progress stays current
 * while the album is open.
 */
#include "game/cards/card_system_dialog.h"

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "framework/ui/ui_grid_view.h"
#include "game/cards/card_group_item.h"
#include "game/cards/card_system_guid.h"
#include "game/cards/card_system_manager.h"
#include "game/cards/cards_box.h"
#include "services/analytics/log_event.h"

namespace zindora::cards {

ZINDORA_COMPONENT(CardSystemGroupGridControll);
ZINDORA_COMPONENT(CardSystemDialog);
ZINDORA_COMPONENT(CardSystemEntrance);

void CardSystemGroupGridControll::Declare(Declaration<CardSystemGroupGridControll>& declare) {
    declare.Field("_template", &CardSystemGroupGridControll::_template);
    declare.Field("_gridView", &CardSystemGroupGridControll::_gridView);
}

// The grid gets its controller here so that it has a source of items by the time a reload is asked
// for. The event subscription lasts until Destroyed, which has to remove the same handler.
void CardSystemGroupGridControll::Created() {
    if (_gridView) _gridView->SetController(*this);
    // Boxes opened from the album's way to the store fill pages while the album stays open.
    DispatcherMgr::On(CardSystemManager::kRewardClosedEvent, this, &CardSystemGroupGridControll::Reload);
}

void CardSystemGroupGridControll::Destroyed() {
    DispatcherMgr::Off(CardSystemManager::kRewardClosedEvent, this, &CardSystemGroupGridControll::Reload);
}

void CardSystemGroupGridControll::Enabled() {
    if (_gridView) _gridView->ReloadContent(true);
}

void CardSystemGroupGridControll::Reload() {
    if (_gridView) _gridView->ReloadContent(false);
}

// The count comes from the design table and includes locked pages, which are drawn as locked
// tiles.
int CardSystemGroupGridControll::GetItemCount() const {
    return static_cast<int>(DataCfg::CardSystemGroups.size());
}

std::optional<Routine> CardSystemGroupGridControll::OnItemShown(Node& item, int index) {
    // Index 0 shows page 1, index 1 page 2 and so on, so page ids must run from 1 without gaps.
    // For a missing id the tile is left as it was.
    const CardSystemGroup* group = CardSystemManager::FindGroup(index + 1);
    if (auto* tile = item.GetComponent<CardGroupItem>(); tile != nullptr && group != nullptr) {
        tile->SetInfo(*group);
        // Each tile is named after its page, so that a player's tap can name the page.
        item.SetName(Format("Group{0}", group->id));
    }
    // The tile is filled at once, so there is no routine for the grid to run.
    return std::nullopt;
}

void CardSystemDialog::Declare(Declaration<CardSystemDialog>& declare) {
    declare.Field("objNotOpen", &CardSystemDialog::objNotOpen);
    declare.Field("objLevelLock", &CardSystemDialog::objLevelLock);
    declare.Field("objLockView", &CardSystemDialog::objLockView);
    declare.Field("objCardGroupView", &CardSystemDialog::objCardGroupView);
    declare.Field("btnHint", &CardSystemDialog::btnHint);
    declare.Field("btnStore", &CardSystemDialog::btnStore);
    declare.Field("_clockText", &CardSystemDialog::_clockText);
    declare.Handler("ClickHint", &CardSystemDialog::ClickHint);
    declare.Handler("ClickStore", &CardSystemDialog::ClickStore);
}

// The branches are tried in order: album switched off, level too low, then open. The first returns
// early, so a switched-off album neither shows the guide nor marks it as seen.
void CardSystemDialog::Start() {
    if (cf_const::cardSystemClose) {
        if (objNotOpen) objNotOpen->SetActive(true);
        if (objLevelLock) objLevelLock->SetActive(false);
        if (objCardGroupView) objCardGroupView->SetActive(false);
        return;
    }
    if (_clockText) LanguageExtend::SetLBy(*_clockText, cf_const::cardSystemUnlockLevel);
    if (objNotOpen) objNotOpen->SetActive(false);
    // The album opens at the unlock level itself: with level 20, Maxlv 19 is locked and 20 is not.
    const bool locked = DB::User->Maxlv < cf_const::cardSystemUnlockLevel;
    if (objLockView) objLockView->SetActive(locked);
    if (objCardGroupView) objCardGroupView->SetActive(!locked);
    if (btnStore) btnStore->GetNode().SetActive(!locked);
    // The guide opens by itself only when the pages are visible, so a visit to the locked album
    // does not use up the first showing. ChangeGuidStage then saves the flag that IsGuid reads on
    // later visits.
    if (!locked && !CardSystemManager::I().IsGuid()) {
        ClickHint();
        CardSystemManager::I().ChangeGuidStage();
    }
}

void CardSystemDialog::ClickHint() {
    SceneMgr::AddTopNode<CardSystemGuid>(kGuideTemplate);
}

// The store is placed on top and the album stays beneath it, which is why the grid listens for
// closed rewards.
void CardSystemDialog::ClickStore() {
    SceneMgr::AddTopNode<DialogShow>(CardsBox::kStoreTemplate);
}

void CardSystemEntrance::Declare(Declaration<CardSystemEntrance>& declare) {
    declare.Handler("Click", &CardSystemEntrance::Click);
}

void CardSystemEntrance::Click() {
    // Logs the tap before the album opens.
    LogEvent::HomeIconClick("CardSystem");
    SceneMgr::AddTopNode<DialogShow>(CardSystemDialog::kTemplate);
}

}  // namespace zindora::cards
