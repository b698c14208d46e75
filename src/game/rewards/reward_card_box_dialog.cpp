/*
 * Adds card boxes to the common reward dialog. GrantCardPack opens each box and collects its cards
 * in `_rewCards`, InitItems turns them into scaled-down copies of the card template in a grid, and
 * PlayItemMoveAnimation sends them out to their places. The steps depend on that order: cards
 * granted after InitItems would get no copy, and the animation takes its targets from where the
 * grid has put them.
 */
#include "game/rewards/reward_card_box_dialog.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/language/language_extend.h"
#include "framework/timing/counter_mgr.h"
#include "framework/ui/grid_layout_center.h"
#include "game/cards/card_item.h"
#include "game/cards/card_system_manager.h"
#include "services/analytics/log_event.h"

namespace zindora::rewards {
namespace {

constexpr float kCardSeconds = 0.3f;
constexpr float kCardInterval = 0.1f;
/// Where the cards stand when no other reward shares the dialog.
constexpr Vec2 kCardsAlone{0.0f, 80.0f};

}  // namespace

ZINDORA_COMPONENT(RewardCardBoxDialog);

void RewardCardBoxDialog::Declare(Declaration<RewardCardBoxDialog>& declare) {
    declare.Inherit<RewardUnifyDialog>();
    declare.Field("cardTemplate", &RewardCardBoxDialog::cardTemplate);
    declare.Field("pCardGridLayout", &RewardCardBoxDialog::pCardGridLayout);
    declare.Field("objPropTile", &RewardCardBoxDialog::objPropTile);
    declare.Field("ttCardTileHint", &RewardCardBoxDialog::ttCardTileHint);
    declare.Field("imgBox", &RewardCardBoxDialog::imgBox);
}

void RewardCardBoxDialog::Created() {
    RewardUnifyDialog::Created();
    if (cardTemplate) cardTemplate->GetNode().SetActive(false);
    if (ttCardTileHint) ttCardTileHint->SetText("");
    // Noted before any box is opened, so the hint goes by the album as it was when the dialog was
    // created.
    bFirstOpenCardBox = DB::CardSystem->Cards.Get().empty();
}

// Returning false keeps the row from becoming a cell, both for an opened box and for one dropped
// because the album is off.
bool RewardCardBoxDialog::GrantCardPack(int quality) {
    if (cf_const::cardSystemClose) return false;
    // `_rewCards` is empty only until a box has yielded cards, so later boxes leave the picture
    // alone: qualities 2 and then 4 show "CardSystem/box_2".
    if (imgBox && _rewCards.empty()) imgBox->SetSprite(Format("CardSystem/box_{0}", quality));
    cards::CardSystemManager& album = cards::CardSystemManager::I();
    const auto& drawn = album.OpenCardBox(album.GetCurrentCardBoxIds(quality));
    _rewCards.insert(_rewCards.end(), drawn.begin(), drawn.end());
    // Read after the box is opened, so both the user property and the event carry the album's size
    // at that point.
    const int owned = static_cast<int>(DB::CardSystem->Cards.Get().size());
    LogEvent::I().Track("").Add("CardNum", owned).UserSet();
    LogEvent::I()
        .Track("Card_Box_Get")
        .Add("CardNum", static_cast<int>(_rewCards.size()))
        .Add("Type", _sSign)
        .Add("BoxType", quality)
        .Add("OwnedCards", owned)
        .CommonAttr(false)
        .Send();
    // The box is shown by its cards, not as a cell.
    return false;
}

// The base builds the ordinary cells first. Without cards, or without a template or grid to show
// them, nothing beyond the prop tile changes and the hint stays empty.
void RewardCardBoxDialog::InitItems() {
    RewardUnifyDialog::InitItems();
    if (objPropTile) objPropTile->SetActive(!_rewInfos.empty());
    if (_rewCards.empty() || !cardTemplate || !pCardGridLayout) return;
    for (const CardSystemCards& card : _rewCards) {
        Node& copy = Clone(cardTemplate->GetNode(), pCardGridLayout->GetNode());
        pCardGridLayout->AddItem(copy);
        copy.SetActive(true);
        // Cards start at scale zero, out of sight until PlayItemMoveAnimation grows them to full
        // size.
        copy.SetLocalScale(Vec3(0));
        copy.GetComponent<cards::CardItem>()->ShowCardInfo(card);
    }
    pCardGridLayout->SetWidth(kCardColumns);
    // The latch is raised before the callback that releases it is set, so the Del cannot run ahead
    // of its Add.
    CounterMgr::Add(_latch);
    pCardGridLayout->SetCompleteCallBack({this, [this] { CounterMgr::Del(_latch); }});
    // With only cards to show, the close-ads button is forced off and the grid moves to the spot
    // kept for cards alone.
    if (_rewInfos.empty()) {
        bForcedCloseAdsBtn = true;
        if (auto* rect = pCardGridLayout->GetNode().GetComponent<UiRect>())
            rect->SetAnchoredPosition(kCardsAlone);
    }
    if (ttCardTileHint)
        LanguageExtend::SetLKey(*ttCardTileHint, bFirstOpenCardBox ? "Card_FirstBonus" : "Card_NoBonus");
}

// Stands in for the base animation, so it has to move the ordinary cells and reveal the buttons
// itself.
void RewardCardBoxDialog::PlayItemMoveAnimation() {
    MoveCells();
    if (pCardGridLayout) {
        int index = 0;
        for (const Ref<Node>& item : pCardGridLayout->Items()) {
            Node* card = item.Get();
            auto* rect = card != nullptr ? card->GetComponent<UiRect>() : nullptr;
            if (rect == nullptr) continue;
            // The place must be read before the card is put on the pile, as the next line
            // overwrites it.
            const Vec2 place = rect->AnchoredPosition();
            rect->SetAnchoredPosition({0, 0});
            // The cards come out one after another, each from the pile in the middle to its place.
            const float delay = static_cast<float>(index++) * kCardInterval;
            // Delays grow by 0.1 seconds a card: the third starts at 0.2 and arrives at 0.5. A
            // card without a rectangle takes no turn and leaves no gap.
            UiTweens::MoveAnchored(*this, *rect, place, kCardSeconds).SetDelay(delay);
            NodeTweens::Scale(*this, *card, 1.0f, kCardSeconds).SetDelay(delay);
        }
    }
    // Called as soon as the tweens are set up, without waiting for the last card to arrive.
    RevealButtons();
}

}  // namespace zindora::rewards
