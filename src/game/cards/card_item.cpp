/*
 * Draws a card in two layers. ShowCardInfo sets the face from the design row alone: name, colours,
 * background, stars and picture. SetInfo calls it first and then adds what depends on the player:
 * lock, count and new badge. A tap goes through the manager, which announces the card to whoever
 * shows it large.
 */
#include "game/cards/card_item.h"

#include <string>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/extend/engine_extend.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "game/cards/card_system_manager.h"

namespace zindora::cards {
namespace {

// Turns 0 to 255 channels into the 0 to 1 range, fully opaque: 51 becomes 0.2.
constexpr Color Rgb(int red, int green, int blue) {
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
            static_cast<float>(blue) / 255.0f, 1.0f};
}

}  // namespace

ZINDORA_COMPONENT(CardItem);

void CardItem::Declare(Declaration<CardItem>& declare) {
    declare.Field("_background", &CardItem::_background);
    declare.Field("_stars", &CardItem::_stars);
    declare.Field("_icon", &CardItem::_icon);
    declare.Field("_name", &CardItem::_name);
    declare.Field("_nameOutline", &CardItem::_nameOutline);
    declare.Field("_has", &CardItem::_has);
    declare.Field("frontLock", &CardItem::frontLock);
    declare.Field("_cardCount", &CardItem::_cardCount);
    declare.Field("_countBg", &CardItem::_countBg);
    declare.Field("_isNew", &CardItem::_isNew);
    declare.Field("button", &CardItem::button);
    declare.Field("_colors", &CardItem::_colors);
    declare.Handler("ShowCardInfo", &CardItem::ClickShowCardInfo);
}

Color CardItem::QualityColor(int quality) const {
    static const std::vector<Color> kColors{Rgb(81, 86, 89),  Rgb(16, 88, 52),  Rgb(1, 63, 118),
                                            Rgb(93, 30, 129), Rgb(169, 73, 26), Rgb(112, 17, 17)};
    // The template's colours win if it has some. The list chosen is therefore never empty, which
    // the fallback to front() relies on.
    const std::vector<Color>& colors = _colors.empty() ? kColors : _colors;
    // For quality 0 the subtraction gives -1, which wraps to a huge index; the test for quality >=
    // 1 below keeps it from being used.
    const auto index = static_cast<std::size_t>(quality - 1);
    return quality >= 1 && index < colors.size() ? colors[index] : colors.front();
}

void CardItem::ShowCardInfo(const CardSystemCards& cardInfo) {
    _cardInfo = cardInfo;
    if (_name) {
        LanguageExtend::SetLKey(*_name, cardInfo.name);
        EngineExtend::SetShadowColors(_name->GetNode(), QualityColor(cardInfo.quality));
    }
    if (_nameOutline) EngineExtend::SetShadowColors(_nameOutline->GetNode(), QualityColor(cardInfo.quality));
    // The number is padded to two digits: background 7 loads card_bg_07.
    if (_background) _background->SetSprite(Format("CardSystem/card_bg_{0:00}", cardInfo.background));
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Quality 3 lights the stars at index 0, 1 and 2 and turns the rest off, so a reused tile
        // keeps no star from its previous card.
        if (Node* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < cardInfo.quality);
    }
    if (_icon) _icon->SetSprite("CardSystem/" + cardInfo.icon);
}

void CardItem::SetInfo(const CardSystemCards& cardInfo) {
    ShowCardInfo(cardInfo);
    CardSystemManager& cards = CardSystemManager::I();
    const int owned = cards.GetCardCountInPocketById(cardInfo.id);
    if (button) button->SetInteractable(owned > 0);
    // Reads the state the line above has just set, so the order matters. A tile without a button
    // falls back to the owned count.
    if (frontLock) frontLock->SetActive(button ? !button->Interactable() : owned <= 0);
    if (_countBg) _countBg->SetActive(owned > 1);
    if (_cardCount) _cardCount->SetText(std::to_string(owned));
    // Asking removes the card from the manager's list of new cards, so a second SetInfo for the
    // same card hides the badge.
    if (_isNew) _isNew->SetActive(cards.IsNewCard(cardInfo));
}

void CardItem::ClickShowCardInfo() {
    // While `_has` is active the tap is swallowed.
    if (_has && _has->IsActiveSelf()) return;
    if (_cardInfo) CardSystemManager::I().ShowCard(*_cardInfo);
}

}  // namespace zindora::cards
