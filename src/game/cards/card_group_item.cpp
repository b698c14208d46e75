/*
 * Draws one album page as a tile and opens the page on a tap. SetInfo stores a copy of the page's
 * row and Refresh works the whole look out again from the player's level, the cards owned and the
 * rewards taken. The tile also listens for the reward event while it lives, so its finished mark
 * follows a reward taken elsewhere.
 */
#include "game/cards/card_group_item.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/cards/card_system_manager.h"
#include "game/cards/cards_box.h"

namespace zindora::cards {

ZINDORA_COMPONENT(CardGroupItem);

void CardGroupItem::Declare(Declaration<CardGroupItem>& declare) {
    declare.Field("_lock", &CardGroupItem::_lock);
    declare.Field("_icon", &CardGroupItem::_icon);
    declare.Field("_name", &CardGroupItem::_name);
    declare.Field("_lockText", &CardGroupItem::_lockText);
    declare.Field("_progressText", &CardGroupItem::_progressText);
    declare.Field("progressBar", &CardGroupItem::progressBar);
    declare.Field("_showButtom", &CardGroupItem::_showButtom);
    declare.Field("_finished", &CardGroupItem::_finished);
    declare.Field("_progressObject", &CardGroupItem::_progressObject);
    declare.Handler("ClickShow", &CardGroupItem::ClickShow);
}

void CardGroupItem::Created() {
    DispatcherMgr::On(kRewardTakenEvent, this, &CardGroupItem::RewardTaken);
}

// Must mirror Created with the same event and method, so that the event bus keeps no handler to a
// destroyed tile.
void CardGroupItem::Destroyed() {
    DispatcherMgr::Off(kRewardTakenEvent, this, &CardGroupItem::RewardTaken);
}

// The event reaches the other tiles too, so each compares the id and only the page concerned
// redraws.
void CardGroupItem::RewardTaken(int groupId) {
    if (_cardGroupInfo && _cardGroupInfo->id == groupId) Refresh();
}

void CardGroupItem::SetInfo(const CardSystemGroup& cardGroupInfo) {
    _cardGroupInfo = cardGroupInfo;
    if (_name) LanguageExtend::SetLBaseKey(*_name, cardGroupInfo.name);
    Refresh();
}

void CardGroupItem::Refresh() {
    if (!_cardGroupInfo) return;
    const CardSystemGroup& group = *_cardGroupInfo;
    CardSystemManager& cards = CardSystemManager::I();
    if (_name) LanguageExtend::SetLKey(*_name, group.name);
    // Hidden first because the locked branch below returns early, and a tile given another page
    // may still show the mark of the previous one.
    if (_finished) _finished->SetActive(false);
    if (_icon) _icon->SetSprite("CardSystem/" + group.icon);
    const auto* list = cards.GetCardsInGroup(group.id);
    const int n = list != nullptr ? static_cast<int>(list->size()) : 0;
    // A page opens at its level exactly: with level 5, a player at 4 sees the lock and a player at
    // 5 the progress.
    if (DB::User->Maxlv < group.level) {
        if (_lock) _lock->SetActive(true);
        if (_lockText) LanguageExtend::SetLKey(*_lockText, kLockKey, group.level);
        if (progressBar) progressBar->SetFillAmount(0.0f);
        if (_progressText) _progressText->SetText(Format("{0}/{1}", 0, n));
        if (_progressObject) _progressObject->SetActive(true);
        return;
    }
    if (_lock) _lock->SetActive(false);
    const int k = cards.GetCardCountInPocketByGroupId(group.id);
    // With 3 of 12 cards the bar stands at 0.25. A page without cards shows a full bar, which also
    // avoids dividing by zero.
    if (progressBar) progressBar->SetFillAmount(n > 0 ? static_cast<float>(k) / static_cast<float>(n) : 1.0f);
    if (_progressText) _progressText->SetText(Format("{0}/{1}", k, n));
    // Owning the whole page is not enough: until its reward is recorded as taken, the progress
    // stays visible.
    const bool finished = k >= n && cards.IsGetRewardInGroup(group.id);
    if (_finished) _finished->SetActive(finished);
    if (_progressObject) _progressObject->SetActive(!finished);
}

void CardGroupItem::ClickShow() {
    if (!_cardGroupInfo || DB::User->Maxlv < _cardGroupInfo->level) return;
    // The page goes to the manager before the box is added, since AddTopNode is given only the
    // template.
    CardSystemManager::I().SelectedGroup(*_cardGroupInfo);
    SceneMgr::AddTopNode<CardsBox>(kCardsBoxTemplate);
}

}  // namespace zindora::cards
