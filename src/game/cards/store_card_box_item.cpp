/*
 * Runs one card box offer of the store: a free opening with a cooldown and a purchase with gold,
 * either of which may be absent. InitData comes first, as it stores the quality, price and
 * cooldown that the refreshes and clicks read. Both ways of opening end in OpenBox; the gold one
 * takes the price before it, the free one starts the cooldown after it. The cooldown's end is kept
 * by CardSystemManager, so an item built anew picks up the countdown where it stands.
 */
#include "game/cards/store_card_box_item.h"

#include <cstdint>

#include "data/player/db.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/util_helper.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/cards/card_system_manager.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/rewards/global_rewards.h"

namespace zindora::cards {

ZINDORA_COMPONENT(StoreCardBoxItem);

void StoreCardBoxItem::Declare(Declaration<StoreCardBoxItem>& declare) {
    declare.Field("_buttonFree", &StoreCardBoxItem::_buttonFree);
    declare.Field("_buttonGold", &StoreCardBoxItem::_buttonGold);
    declare.Field("_buttonKey", &StoreCardBoxItem::_buttonKey);
    declare.Field("_freeCD", &StoreCardBoxItem::_freeCD);
    declare.Field("_goldCount", &StoreCardBoxItem::_goldCount);
    declare.Field("_boxIcon", &StoreCardBoxItem::_boxIcon);
    declare.Field("_boxName", &StoreCardBoxItem::_boxName);
    declare.Handler("ClickFree", &StoreCardBoxItem::ClickFree);
    declare.Handler("ClickGold", &StoreCardBoxItem::ClickGold);
    declare.Handler("ClickKey", &StoreCardBoxItem::ClickKey);
}

void StoreCardBoxItem::Created() {
    DispatcherMgr::On(kDrawCardEvent, this, &StoreCardBoxItem::RefreshButtons);
}

void StoreCardBoxItem::Destroyed() {
    DispatcherMgr::Off(kDrawCardEvent, this, &StoreCardBoxItem::RefreshButtons);
    // The countdown writes to this item's label and calls CountdownEnded on it, so it must not
    // outlive the item.
    TweenMgr::OwnKill(_countdown);
}

void StoreCardBoxItem::InitData(int cardBoxQualityId, int goldCost, int freeCd) {
    _cardBoxQualityId = cardBoxQualityId;
    _goldCost = goldCost;
    _freeCdTime = freeCd;
    if (_boxIcon) _boxIcon->SetSprite(Format("CardSystem/box_{0}", cardBoxQualityId));
    if (_boxName) LanguageExtend::SetLKey(*_boxName, Format("Card_Box{0}", cardBoxQualityId));
    RefreshFree();
    RefreshButtons();
}

Node* StoreCardBoxItem::CountdownObject() const {
    // The label's parent, so that whatever surrounds the time is shown and hidden with it.
    return _freeCD ? _freeCD->GetNode().Parent() : nullptr;
}

void StoreCardBoxItem::RefreshFree() {
    // Ends the countdown of an earlier call; otherwise two would write to the same label.
    TweenMgr::OwnKill(_countdown);
    if (_buttonFree) _buttonFree->GetNode().SetActive(false);
    if (Node* countdown = CountdownObject()) countdown->SetActive(false);
    if (_freeCdTime == kNoOption) return;
    const std::int64_t now = DateTimeExtend::TotalSeconds(DateTime::UtcNow());
    // With no cooldown started the end is 0, so the difference falls below zero and the free
    // button shows. An end 90 seconds ahead gives 90.
    const auto remaining = static_cast<int>(CardSystemManager::I().GetCardBoxCD(_cardBoxQualityId) - now);
    if (remaining <= 0) {
        if (_buttonFree) _buttonFree->GetNode().SetActive(true);
        return;
    }
    if (Node* countdown = CountdownObject()) countdown->SetActive(true);
    if (!_freeCD) return;
    // Start value and duration are the same number, so 90 counts down to 0 in 90 seconds, one step
    // a second.
    _countdown = MotionModuleExtend::DOCounter(*_freeCD, remaining, 0, static_cast<float>(remaining),
                                               [](int left) { return Util::Helper::FormatTimerD(left); });
    _countdown.OnComplete({this, &StoreCardBoxItem::CountdownEnded});
}

void StoreCardBoxItem::CountdownEnded() {
    if (_buttonFree) _buttonFree->GetNode().SetActive(true);
    if (Node* countdown = CountdownObject()) countdown->SetActive(false);
}

void StoreCardBoxItem::RefreshButtons() {
    if (_buttonKey) _buttonKey->GetNode().SetActive(false);
    if (_buttonGold) _buttonGold->GetNode().SetActive(false);
    if (_goldCost == kNoOption) return;
    if (_buttonGold) _buttonGold->GetNode().SetActive(true);
    if (_goldCount) _goldCount->SetText(CountText(_goldCost));
}

void StoreCardBoxItem::ClickFree() {
    if (_freeCdTime == kNoOption) return;
    OpenBox("ShopFree");
    // The new end must be stored before RefreshFree reads it: a cooldown of 30 minutes then starts
    // the countdown at about 1800 seconds.
    CardSystemManager::I().RefreshCardBoxCD(_cardBoxQualityId, _freeCdTime);
    RefreshFree();
}

void StoreCardBoxItem::ClickGold() {
    if (_goldCost == kNoOption) return;
    // The exact price is enough: at a cost of 100, 100 gold buys the box, while 99 leads to the
    // gift offer and nothing is spent.
    if (DB::Bag->GetProp(PropID::Money) < _goldCost) {
        gifts::GiftDataMgr::ins().TryPopGiftImmediately(gifts::GiftTriggerType::Gold, nullptr, false);
        return;
    }
    // Paid before the event goes out, so its listeners find the reduced balance.
    DB::Bag->Modify(PropID::Money, -_goldCost, true, "BuyCardBox");
    DispatcherMgr::Emit(kDrawCardEvent);
    OpenBox("ShopCoins");
}

void StoreCardBoxItem::OpenBox(const char* source) const {
    // The second number is the box's quality, not the id of a concrete box.
    Global::CreateReward(Format("{0}|{1}", static_cast<int>(PropID::CardPack), _cardBoxQualityId),
                         RewardType::None, REWARD_PLACE::None, source, false);
}

}  // namespace zindora::cards
