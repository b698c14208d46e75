/*
 * Times how long the player goes without help and turns button and piece highlights on and off.
 * Update advances the hint and highlight timers during play, while the undo and freeze tips are
 * driven by calls from outside. Each tip has a flag that keeps it from being started twice and
 * lets its cancel method do nothing when it is off. Init must run at each level start, as it
 * stores the level number that the unlock checks use.
 */
#include "game/play/operation_tip.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/clock.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/function_controls.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/prop_control.h"
#include "game/play/update_prop_expend.h"

namespace zindora {
namespace {

// Does nothing when the prop control or that button is missing; the caller's flag is set all the
// same.
void Bob(PropID kind, bool on) {
    const PropControl* props = PropControl::I();
    if (UpdatePropExpend* button = props != nullptr ? props->Button(kind) : nullptr) button->Tip(on);
}

/// A piece that a fuse, a destroy or the question block took away is no longer on the board.
bool IsStillShown(const Element* element) {
    // Compares pointers only and never reads through the element, so it can be asked about a piece
    // that has already gone.
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr || element == nullptr) return false;
    const auto& shown = elements->Data().DisplayedElementsId;
    return std::ranges::any_of(shown, [element](const auto& entry) {
        return std::ranges::find(entry.second, element) != entry.second.end();
    });
}

}  // namespace

ZINDORA_COMPONENT(OperationTip);

void OperationTip::Declare(Declaration<OperationTip>& declare) {
    declare.Field("isHighlightTip", &OperationTip::isHighlightTip);
}

void OperationTip::Created() {
    _instance = this;
}

void OperationTip::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void OperationTip::Init() {
    _level = LevelMgr::Data ? LevelMgr::Data->Lv : 0;
    CancelHintTip();
    CancelHighlightTip();
    // Called directly and not through BackTip, which returns early below the unlock level and
    // would then leave an old tip standing.
    CancelBackTip_();
    _freezeTipNumber = 1;
    CancelFreezeTip();
}

void OperationTip::Update() {
    const GameMgr* game = GameMgr::I();
    // Outside play the timers keep their values, so a pause neither counts as idle time nor resets
    // it.
    if (game == nullptr || game->Status() != GameStatus::Playing) return;
    const float delta = Clock::Get().Delta();
    HintStep(delta);
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || level->Type == LevelType::Ordinary) HighlightStep(delta);
}

// Once the tip is on, the timer rests until CancelHintTip clears the flag.
void OperationTip::HintStep(float delta) {
    if (_isHintTip || _level < cf_const::unlockHintLv) return;
    _hintTipTime += delta;
    if (_hintTipTime < cf_const::hintTipInterval) return;
    // Reset before the hint is known to be usable, so a failed try waits a full interval before
    // the next one instead of asking again every frame.
    _hintTipTime = 0.0f;
    GameMgr* game = GameMgr::I();
    if (game == nullptr || !game->randomHintControl.JudgeCanUse()) return;
    _isHintTip = true;
    Bob(PropID::Hint, true);
}

void OperationTip::HighlightStep(float delta) {
    // Both level bounds are inclusive.
    if (isHighlightTip || _level < cf_const::highlightTipMinLv || _level > cf_const::highlightTipMaxLv)
        return;
    _highlightTipTime += delta;
    if (_highlightTipTime < cf_const::highlightTipInterval) return;
    _highlightTipTime = 0.0f;
    for (Element* element : RandomHintControl::GetHintElements()) _highlightElements.push_back(element);
    // With no matching set found the flag stays off, and the search repeats after another
    // interval.
    isHighlightTip = !_highlightElements.empty();
    for (Element* element : _highlightElements) element->Highlight(true);
}

void OperationTip::CancelHintTip() {
    _hintTipTime = 0.0f;
    if (!_isHintTip) return;
    _isHintTip = false;
    Bob(PropID::Hint, false);
}

void OperationTip::CancelHighlightTip() {
    _highlightTipTime = 0.0f;
    if (!isHighlightTip) return;
    isHighlightTip = false;
    for (Element* element : _highlightElements) {
        // Pieces that left the board meanwhile are skipped: their objects may serve another piece.
        if (!IsStillShown(element) || element->IsLocked || element->IsSelected) continue;
        element->Highlight(false);
    }
    _highlightElements.clear();
}

// Only exactly six occupied slots raise the tip; any other count, or a direct cancel, takes it
// down. Going from 6 to 5 or to 7 therefore ends it.
void OperationTip::BackTip(int occupied, bool isDirectCancel) {
    if (_level < cf_const::unlockBackLv) return;
    if (occupied != kBackTipSlots || isDirectCancel) {
        CancelBackTip_();
        return;
    }
    if (_isBackTip) return;
    _isBackTip = true;
    Bob(PropID::Back, true);
    // The guide hand appears once per player: the flag is stored in the player's data before the
    // hand is shown.
    if (DB::User.Get() != nullptr && !DB::User->BShowBackGuide.Get()) {
        DB::User->BShowBackGuide = true;
        if (PropControl* props = PropControl::I()) props->ShowBackHand(true);
    }
}

void OperationTip::CancelBackTip_() {
    if (!_isBackTip) return;
    _isBackTip = false;
    Bob(PropID::Back, false);
    if (PropControl* props = PropControl::I()) props->ShowBackHand(false);
}

bool OperationTip::JudgeFreezeTip() const {
    return _level >= cf_const::unlockFreezeLv && !_isFreezeTip && _freezeTipNumber > 0;
}

// Callers ask JudgeFreezeTip first, since neither the unlock level nor the remaining allowance is
// tested here. Exactly 60 seconds left is already enough.
void OperationTip::FreezeTip(float secondsLeft) {
    if (secondsLeft > kFreezeTipSeconds) return;
    _isFreezeTip = true;
    // Init grants one tip per level and cancelling does not give it back, so the button bobs at
    // most once in a level for callers that ask first.
    --_freezeTipNumber;
    Bob(PropID::Freeze, true);
}

void OperationTip::CancelFreezeTip() {
    if (!_isFreezeTip) return;
    _isFreezeTip = false;
    Bob(PropID::Freeze, false);
}

}  // namespace zindora
