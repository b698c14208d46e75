/*
 * Draws one page of the card album and handles its taps, while CardSystemManager holds which page
 * that is, as the selected group. CardsBox reads the group for the name, the rewards and the
 * buttons; the grid controller reads it on its own for the card tiles, so a change of page or of
 * owned cards has to refresh both. A card to show large arrives as an event with its id, and the
 * closing of a reward dialog as another. Claiming the page's reward records it as paid and closes
 * the page.
 */
#include "game/cards/cards_box.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/array_extend.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "framework/ui/ui_grid_view.h"
#include "game/cards/card_group_item.h"
#include "game/cards/card_item.h"
#include "game/cards/card_system_manager.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::cards {
namespace {

constexpr float kCardPopSeconds = 0.25f;
constexpr float kCardPopFrom = 0.6f;

}  // namespace

ZINDORA_COMPONENT(CardSystemCardsGridController);
ZINDORA_COMPONENT(CardsBox);

void CardSystemCardsGridController::Declare(Declaration<CardSystemCardsGridController>& declare) {
    declare.Field("_template", &CardSystemCardsGridController::_template);
    declare.Field("_gridView", &CardSystemCardsGridController::_gridView);
}

void CardSystemCardsGridController::Created() {
    if (_gridView) _gridView->SetController(*this);
}

void CardsBox::RewardClosed() {
    // A box opened from the page's way to the store may have filled it.
    Refresh();
    // Refresh leaves the tiles alone, so newly received cards reach the grid only through this
    // call.
    if (_cardListView) _cardListView->UpdateInfo();
}

void CardSystemCardsGridController::Enabled() {
    Reload();
}

void CardSystemCardsGridController::UpdateInfo() {
    Reload();
}

void CardSystemCardsGridController::Reload() {
    // A group without cards gives null and so an empty list, which clears the tiles of the page
    // shown before. The list is replaced ahead of the reload because GetItemCount and OnItemShown
    // answer from it.
    const auto* cards = CardSystemManager::I().GetCardsInGroup(CardSystemManager::I().SelectedGroup().id);
    _cards = cards != nullptr ? *cards : std::vector<CardSystemCards>{};
    if (_gridView) _gridView->ReloadContent(true);
}

std::optional<Routine> CardSystemCardsGridController::OnItemShown(Node& item, int index) {
    // A negative index turns into a huge unsigned value here, so the one bound check below refuses
    // it too.
    const auto at = static_cast<std::size_t>(index);
    if (auto* card = item.GetComponent<CardItem>(); card != nullptr && at < _cards.size()) {
        card->SetInfo(_cards[at]);
        // The grid fills its tiles again as it scrolls and reloads: a card new in this run keeps
        // its badge while the page is open.
        const int id = _cards[at].id;
        // Read after SetInfo, which fills the tile. Say card 12 comes with its badge on: 12 is
        // noted. When a later fill leaves the badge off, 12 is found in the list and the badge
        // goes on again. Nothing here empties the list, so this also holds after turning to
        // another page and back.
        if (card->_isNew && card->_isNew->IsActiveSelf()) {
            _newShown.push_back(id);
        } else if (card->_isNew && std::ranges::find(_newShown, id) != _newShown.end()) {
            card->_isNew->SetActive(true);
        }
        // Each tile is named after its card, so that a player's tap can name the card.
        item.SetName(Format("Card{0}", _cards[at].id));
    }
    return std::nullopt;
}

void CardsBox::Declare(Declaration<CardsBox>& declare) {
    declare.Field("_name", &CardsBox::_name);
    declare.Field("_stroe", &CardsBox::_stroe);
    declare.Field("_rewards", &CardsBox::_rewards);
    declare.Field("_getRewardButton", &CardsBox::_getRewardButton);
    declare.Field("_truenLeft", &CardsBox::_truenLeft);
    declare.Field("_turnRight", &CardsBox::_turnRight);
    declare.Field("_cardListView", &CardsBox::_cardListView);
    declare.Field("_cardInfoView", &CardsBox::_cardInfoView);
    declare.Field("_showItem", &CardsBox::_showItem);
    declare.Handler("ClickClose", &CardsBox::ClickClose);
    declare.Handler("ClickStore", &CardsBox::ClickStore);
    declare.Handler("ClickTurnLeft", &CardsBox::ClickTurnLeft);
    declare.Handler("ClickTurnRight", &CardsBox::ClickTurnRight);
    declare.Handler("ClickGetReward", &CardsBox::ClickGetReward);
    declare.Handler("ClickHideCard", &CardsBox::ClickHideCard);
}

void CardsBox::Created() {
    _pDialog = GetNode().GetComponent<DialogShow>();
    DispatcherMgr::On(CardSystemManager::kShowCardInfoEvent, this, &CardsBox::ShowCardInfo);
    DispatcherMgr::On(CardSystemManager::kRewardClosedEvent, this, &CardsBox::RewardClosed);
    if (_cardInfoView) _cardInfoView->SetActive(false);
    Refresh();
}

void CardsBox::Start() {
    // Reads the selection anew, so a page selected after Created still shows.
    Refresh();
}

void CardsBox::Destroyed() {
    // Both handlers are bound to this component and must go with it, or a later event would call
    // into a destroyed page.
    DispatcherMgr::Off(CardSystemManager::kShowCardInfoEvent, this, &CardsBox::ShowCardInfo);
    DispatcherMgr::Off(CardSystemManager::kRewardClosedEvent, this, &CardsBox::RewardClosed);
}

void CardsBox::Refresh() {
    CardSystemManager& cards = CardSystemManager::I();
    const CardSystemGroup& group = cards.SelectedGroup();
    if (_name) LanguageExtend::SetLKey(*_name, group.name);
    const bool complete = cards.IsCollectComplete(group.id);
    if (_stroe) _stroe->GetNode().SetActive(!complete);
    // All cells are hidden first, since the previous page may have filled more of them. With three
    // cells and two rewards, the third stays hidden; rewards beyond the last cell are not shown.
    for (const auto& cell : _rewards) {
        if (cell) cell->GetNode().SetActive(false);
    }
    const bool taken = cards.IsGetRewardInGroup(group.id);
    // An incomplete page offers the store, a complete one this button until the reward is taken,
    // and after that neither.
    if (_getRewardButton) _getRewardButton->GetNode().SetActive(complete && !taken);
    for (std::size_t i = 0; i < group.reward.size() && i < _rewards.size(); ++i) {
        rewards::RewardItem* cell = _rewards[i].Get();
        // A reward needs both its numbers, as the two are read below; a shorter entry leaves its
        // cell hidden.
        if (cell == nullptr || group.reward[i].size() < 2) continue;
        cell->GetNode().SetActive(true);
        cell->SetInfo(group.reward[i][0], group.reward[i][1], taken);
    }
    const bool arrows = cards.GetUnlockCardGroupCount() > 1;
    if (_truenLeft) _truenLeft->GetNode().SetActive(arrows);
    if (_turnRight) _turnRight->GetNode().SetActive(arrows);
}

void CardsBox::ClickTurnLeft() {
    Turn(1);
}

void CardsBox::ClickTurnRight() {
    Turn(-1);
}

void CardsBox::Turn(int direction) {
    // The selection has to move first, because both refreshes below read it from the manager.
    CardSystemManager::I().TurnNextGroup(direction);
    Refresh();
    if (_cardListView) _cardListView->UpdateInfo();
}

void CardsBox::ClickStore() {
    // The page is not closed here, so cards won from the store reach it through RewardClosed.
    SceneMgr::AddTopNode<DialogShow>(kStoreTemplate);
}

void CardsBox::ClickGetReward() {
    CardSystemManager& cards = CardSystemManager::I();
    // A copy, so the claim keeps to one page from the check to the log even if the selection
    // changes on the way.
    const CardSystemGroup group = cards.SelectedGroup();
    if (!cards.IsCollectComplete(group.id) || cards.IsGetRewardInGroup(group.id)) return;
    // The dialog gets its own grid, which leaves group.reward as it was for the log below.
    IntGrid reward = group.reward;
    auto& dialog = Global::CreateReward(reward, RewardType::None, REWARD_PLACE::None, "SetCardGroup", false);
    // The page has closed by the time the reward dialog does; its tile still hears of it.
    dialog.SetComplete(Unowned(
        [id = group.id](bool /*isAd*/) { DispatcherMgr::Emit(CardGroupItem::kRewardTakenEvent, id); }));
    cards.RecordGruopIDGetReward(group.id);
    const int rewarded = static_cast<int>(DB::CardSystem->GetRewardGroup.Count());
    LogEvent::I()
        .Track("Card_Receive")
        .Add("Reward", ArrayExtend::ToStr(group.reward, '|', ','))
        .Add("CardGroup", group.id)
        .Add("OwnedCardGroup", rewarded)
        .CommonAttr(false)
        .Send();
    LogEvent::I().Track("").Add("CardGroup", rewarded).UserSet();
    ClickClose();
}

void CardsBox::ShowCardInfo(int cardId) {
    const CardSystemCards* card = CardSystemManager::FindCard(cardId);
    // An unknown id changes nothing: a card already shown large stays.
    if (card == nullptr || !_cardInfoView) return;
    _cardInfoView->SetActive(true);
    // Set back before each pop, so a second card also grows from 0.6 to full size instead of
    // starting at the size the last one reached.
    _cardInfoView->SetLocalScale(Vec3(kCardPopFrom));
    NodeTweens::Scale(*this, *_cardInfoView, 1.0f, kCardPopSeconds);
    if (_showItem) _showItem->ShowCardInfo(*card);
}

void CardsBox::ClickHideCard() {
    if (_cardInfoView) _cardInfoView->SetActive(false);
}

void CardsBox::ClickClose() {
    if (DialogShow* dialog = _pDialog.Get()) dialog->ClickClose();
}

}  // namespace zindora::cards
