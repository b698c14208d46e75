/*
 * Fills the short pass's list and handles claims made in its rows. The scroll keeps a copy of the
 * entries, turns their types into row kinds and, as a row is bound, refreshes its claim state from
 * the saved record before handing it the entry. Rows and cells keep copies of their own, so a
 * claim updates the local state, shows the reward dialog and redraws when that completes. Buying
 * the paid track therefore has two paths: the scroll's Unlock changes the cached entries, and an
 * event changes the rows already shown.
 */
#include "game/passes/short_battle_pass_items.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_manager.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/festival/festival_mgr.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"

namespace zindora::passes {
namespace {

// Must stay equal to ShortBattlePassDialog::kUnlockEvent; with a different text the visible cells
// would miss the purchase.
constexpr const char* kUnlockEvent = "ShortBattlePass_Unlock";
constexpr const char* kClaimedWord = "Language358";
constexpr const char* kLockedWord = "Language471";
constexpr const char* kChestSprite = "Festival/RoyalPassActivity/{0}/Chest{1}";
constexpr const char* kSpecialChestSkin = "08";

// Tells whether a row still has something to take, leaving the grade check to the caller. An
// unpaid ordinary row in state None has its free side left; in state Free it has nothing more
// until the track is bought. State Cost means the free side is still open, and a paid row counts
// until it reaches All.
bool Claimable(const ShortPassRewardInfo& info) {
    if (info.State == ShortPassRewardState::All) return false;
    return info.IsPaid ||
           (info.Type == ShortPassItemType::Ordinary && info.State == ShortPassRewardState::None) ||
           info.State == ShortPassRewardState::Cost;
}

/// The language's text of a key; empty when it has none.
std::string Word(std::string_view key) {
    if (!LanguageManager::HasInstance()) return {};
    const LanguageData* data = LanguageManager::Instance().GetLanguageDataByKey(key);
    return data != nullptr ? data->value : std::string();
}

/// The row's state as saved now: a claim in another row's dialog may have moved it on.
ShortPassRewardState SavedState(const cfgShortBattlePassReward& row) {
    // The row is found by address, so it must point into the manager's own table; a copy of a row
    // would match nothing and read as None. States are stored by table position, and a saved list
    // shorter than the table also gives None for the rows past its end.
    const auto& rows = ShortBattlePassMgr::I().GetRewardConfigs();
    const auto& states = DB::ShortBattlePass->Data.Get().RewardsState;
    for (std::size_t i = 0; i < rows.size() && i < states.size(); ++i) {
        if (&rows[i] == &row) return static_cast<ShortPassRewardState>(states[i]);
    }
    return ShortPassRewardState::None;
}

}  // namespace

ZINDORA_COMPONENT(ShortBattlePassRewardTip);
ZINDORA_COMPONENT(ShortBattlePassItem);
ZINDORA_COMPONENT(ShortBattlePassTitleItem);
ZINDORA_COMPONENT(ShortBattlePassOrdinaryItemRewardUI);
ZINDORA_COMPONENT(ShortBattlePassOrdinaryItem);
ZINDORA_COMPONENT(ShortBattlePassSpecialItem);
ZINDORA_COMPONENT(ShortBattlePassScroll);

void ShortBattlePassRewardTip::Declare(Declaration<ShortBattlePassRewardTip>& declare) {
    declare.Inherit<RoyalPassActivityRewardTip>();
}

// Returns a usable tip or throws: a missing top root and a template that fails to load end in the
// same error, so callers need no check.
ShortBattlePassRewardTip& ShortBattlePassRewardTip::CreateShort() {
    Node* root = SceneMgr::tfTopRoot.Get();
    auto* tip = root != nullptr ? LoadMgr::LoadRes<ShortBattlePassRewardTip>(kShortTemplate, *root) : nullptr;
    if (tip == nullptr) throw Error("{} has no reward tip", kShortTemplate);
    tip->yOffset = kYOffset;
    tip->xOffset = kXOffset;
    return *tip;
}

void ShortBattlePassItem::Declare(Declaration<ShortBattlePassItem>& declare) {
    declare.Field("height", &ShortBattlePassItem::height);
}

// Overrides call this first, since their drawing and later clicks work from the stored copy. The
// title row uses it as it is.
void ShortBattlePassItem::Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info) {
    OrdinaryRewardsNum = ordinaryRewardsNum;
    Info = info;
}

void ShortBattlePassTitleItem::Declare(Declaration<ShortBattlePassTitleItem>& declare) {
    declare.Inherit<ShortBattlePassItem>();
}

void ShortBattlePassOrdinaryItemRewardUI::Declare(Declaration<ShortBattlePassOrdinaryItemRewardUI>& declare) {
    declare.Field("isFree", &ShortBattlePassOrdinaryItemRewardUI::isFree);
    declare.Field("rewardObj", &ShortBattlePassOrdinaryItemRewardUI::rewardObj);
    declare.Field("iconImg", &ShortBattlePassOrdinaryItemRewardUI::iconImg);
    declare.Field("numTex", &ShortBattlePassOrdinaryItemRewardUI::numTex);
    declare.Field("receiveBtn", &ShortBattlePassOrdinaryItemRewardUI::receiveBtn);
    declare.Field("hookObj", &ShortBattlePassOrdinaryItemRewardUI::hookObj);
    declare.Field("lockObj", &ShortBattlePassOrdinaryItemRewardUI::lockObj);
    declare.Field("chestImg", &ShortBattlePassOrdinaryItemRewardUI::chestImg);
    declare.Handler("Click", &ShortBattlePassOrdinaryItemRewardUI::Click);
}

void ShortBattlePassOrdinaryItemRewardUI::Created() {
    DispatcherMgr::On(kUnlockEvent, Callback<>(this, &ShortBattlePassOrdinaryItemRewardUI::Unlock));
}

void ShortBattlePassOrdinaryItemRewardUI::Destroyed() {
    DispatcherMgr::Off(kUnlockEvent, Callback<>(this, &ShortBattlePassOrdinaryItemRewardUI::Unlock));
}

// Returns a reference, so the empty grid is static: it has to outlive the call when there is no
// config row.
const IntGrid& ShortBattlePassOrdinaryItemRewardUI::Reward() const {
    static const IntGrid kNone;
    if (_info.Config == nullptr) return kNone;
    return isFree ? _info.Config->freeReward : _info.Config->CostReward;
}

// Also serves as the redraw after a claim or an unlock, so everything is worked out again from the
// entry. For a reached, paid row in state Cost, the free cell is claimable and the paid one is
// taken; in state Free it is the other way round. An entry without a config row leaves the cell's
// look unchanged.
void ShortBattlePassOrdinaryItemRewardUI::Init(const ShortPassRewardInfo& info) {
    _info = info;
    if (info.Config == nullptr) return;
    const auto state = info.State;
    if (isFree) {
        _isReceived = state == ShortPassRewardState::Free || state == ShortPassRewardState::All;
        _isCanReceive = !_isReceived && info.IsSatisfyCondition;
        _chestName = info.Config->FreeBox;
    } else {
        _isReceived = state == ShortPassRewardState::Cost || state == ShortPassRewardState::All;
        _isCanReceive = !_isReceived && info.IsSatisfyCondition && info.IsPaid;
        _chestName = info.Config->CostBox;
    }
    // The lock belongs to the paid side and depends on the purchase alone, not on the grade, so a
    // bought cell above the player's grade shows neither lock nor claim button.
    if (lockObj) lockObj->SetActive(!isFree && !info.IsPaid);
    // A box value of -1 means the reward is shown as itself; any other value picks the chest
    // picture.
    _isHasChest = _chestName != -1;
    if (rewardObj) rewardObj->SetActive(!_isHasChest);
    if (chestImg) chestImg->GetNode().SetActive(_isHasChest);
    const IntGrid& reward = Reward();
    // The icon and amount fit a single reward, so they are set only for a grid of one entry with
    // at least two numbers: the prop and its count. Other shapes keep the previous icon and text.
    if (!_isHasChest && reward.size() == 1 && reward[0].size() >= 2) {
        const auto contents = Global::GetContents(static_cast<PropID>(reward[0][0]), reward[0][1]);
        if (iconImg) iconImg->SetSprite(contents.icon);
        if (numTex) numTex->SetText(contents.text);
    } else if (_isHasChest && chestImg) {
        chestImg->SetSprite(
            Format(kChestSprite, festival::FestivalMgr::GetCurrentFestivalType(), _chestName));
    }
    if (hookObj) hookObj->SetActive(_isReceived);
    if (receiveBtn) receiveBtn->GetNode().SetActive(_isCanReceive);
}

// The order of the cases decides what a tap means: a taken cell says so, a claimable one is
// claimed, a closed chest shows its contents, and what remains gets the locked word. Testing the
// chest earlier would make chests impossible to claim.
void ShortBattlePassOrdinaryItemRewardUI::Click() {
    if (_info.Config == nullptr) return;
    if (_isReceived) {
        ShortBattlePassRewardTip::CreateShort().ShowWord(GetNode(), Word(kClaimedWord));
        return;
    }
    if (_isCanReceive) {
        // Stays off while the reward dialog is up, so the same cell cannot be claimed twice;
        // Received turns it back on along either path.
        if (receiveBtn) receiveBtn->SetInteractable(false);
        const ShortPassRewardState before = _info.State;
        // The claim is recorded before the reward dialog is created, and the returned state
        // replaces the cell's copy so that Received draws the new state.
        _info.State = ShortBattlePassMgr::I().Receive(ShortPassItemType::Ordinary, _info.Config->id, isFree);
        // A claim the record already holds grants nothing a second time.
        if (_info.State == before) {
            Received(false);
            return;
        }
        // A copy, since Reward() gives read-only access to the config table while CreateReward is
        // passed an ordinary variable.
        IntGrid reward = Reward();
        auto& dialog =
            Global::CreateReward(reward, _isHasChest ? RewardType::RoyalPassActivity : RewardType::None,
                                 REWARD_PLACE::None, isFree ? "LittlePassFreeReward" : "LittlePassBuyReward");
        // The skin name is the box number behind a zero, so box 3 gives "03"; without a chest the
        // name is empty.
        dialog.SetChestSkin(_isHasChest ? Format("0{0}", _chestName) : std::string());
        dialog.SetComplete({this, &ShortBattlePassOrdinaryItemRewardUI::Received});
        return;
    }
    if (_isHasChest) {
        const IntGrid& reward = Reward();
        ShortBattlePassRewardTip::CreateShort().ShowReward(GetNode(), &reward);
        return;
    }
    const std::string word = Word(kLockedWord);
    // Without a text for the locked word no tip is created at all, rather than an empty one.
    if (!word.empty()) ShortBattlePassRewardTip::CreateShort().ShowWord(GetNode(), word);
}

// Redraws from the state stored by Click, whether or not an ad was involved. The button must be
// enabled again here because the row may later be bound to another entry.
void ShortBattlePassOrdinaryItemRewardUI::Received(bool /*isAd*/) {
    Init(_info);
    if (receiveBtn) receiveBtn->SetInteractable(true);
}

// Free cells do not depend on the purchase. Cells outside the active tree are skipped; they get
// the paid flag from the scroll's cached entries when they are bound again.
void ShortBattlePassOrdinaryItemRewardUI::Unlock() {
    if (!GetNode().IsActiveInTree() || isFree) return;
    _info.IsPaid = true;
    Init(_info);
}

void ShortBattlePassOrdinaryItem::Declare(Declaration<ShortBattlePassOrdinaryItem>& declare) {
    declare.Inherit<ShortBattlePassItem>();
    declare.Field("rewardUI", &ShortBattlePassOrdinaryItem::rewardUI);
    declare.Field("yellowGradeTex", &ShortBattlePassOrdinaryItem::yellowGradeTex);
    declare.Field("yellowGradeObj", &ShortBattlePassOrdinaryItem::yellowGradeObj);
    declare.Field("blueGradeTex", &ShortBattlePassOrdinaryItem::blueGradeTex);
    declare.Field("blueGradeObj", &ShortBattlePassOrdinaryItem::blueGradeObj);
    declare.Field("lineObj", &ShortBattlePassOrdinaryItem::lineObj);
}

// Both grade labels get the number, and the player's grade picks which is seen: yellow for a grade
// already reached, blue for one ahead.
void ShortBattlePassOrdinaryItem::Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info) {
    ShortBattlePassItem::Init(ordinaryRewardsNum, info);
    if (info.Config == nullptr) return;
    const int grade = DB::ShortBattlePass->Data.Get().Grade;
    const int rowGrade = info.Config->Grade;
    if (yellowGradeTex) yellowGradeTex->SetText(Format("{0}", rowGrade));
    if (blueGradeTex) blueGradeTex->SetText(Format("{0}", rowGrade));
    if (yellowGradeObj) yellowGradeObj->SetActive(grade >= rowGrade);
    if (blueGradeObj) blueGradeObj->SetActive(grade < rowGrade);
    // Marks the player's place from both sides of the boundary: at grade 3 of 10, rows 3 and 4
    // show the line. At the last grade there is no next row, so the line is hidden everywhere.
    if (lineObj)
        lineObj->SetActive(grade < ordinaryRewardsNum && (rowGrade == grade || rowGrade == grade + 1));
    for (const auto& cell : rewardUI) {
        if (cell) cell->Init(info);
    }
}

void ShortBattlePassSpecialItem::Declare(Declaration<ShortBattlePassSpecialItem>& declare) {
    declare.Inherit<ShortBattlePassItem>();
    declare.Field("hookObj", &ShortBattlePassSpecialItem::hookObj);
    declare.Field("lockObj", &ShortBattlePassSpecialItem::lockObj);
    declare.Field("receiveButtonObj", &ShortBattlePassSpecialItem::receiveButtonObj);
    declare.Field("button", &ShortBattlePassSpecialItem::button);
    declare.Handler("Click", &ShortBattlePassSpecialItem::Click);
}

void ShortBattlePassSpecialItem::Created() {
    DispatcherMgr::On(kUnlockEvent, Callback<>(this, &ShortBattlePassSpecialItem::Unlock));
}

void ShortBattlePassSpecialItem::Destroyed() {
    DispatcherMgr::Off(kUnlockEvent, Callback<>(this, &ShortBattlePassSpecialItem::Unlock));
}

void ShortBattlePassSpecialItem::Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info) {
    ShortBattlePassItem::Init(ordinaryRewardsNum, info);
    Redraw();
}

// Kept apart from Init so that Received and Unlock can redraw from the stored entry. Only All
// counts as taken here, because the row has one reward instead of a free and a paid side.
void ShortBattlePassSpecialItem::Redraw() {
    if (Info.Config == nullptr) return;
    _isReceived = Info.State == ShortPassRewardState::All;
    _isCanReceive = !_isReceived && Info.IsPaid && Info.IsSatisfyCondition;
    if (hookObj) hookObj->SetActive(_isReceived);
    if (receiveButtonObj) receiveButtonObj->SetActive(_isCanReceive);
    if (lockObj) lockObj->SetActive(!Info.IsPaid);
}

// Taps on a locked, unreached or taken row do nothing, unlike those on an ordinary cell, which
// answer with a tip.
void ShortBattlePassSpecialItem::Click() {
    if (!_isCanReceive || Info.Config == nullptr) return;
    if (button) button->SetInteractable(false);
    // Claimed as a free claim: the row is only offered once the track is bought.
    const ShortPassRewardState before = Info.State;
    Info.State = ShortBattlePassMgr::I().Receive(ShortPassItemType::Special, Info.Config->id, true);
    // An unchanged state means nothing new was granted, so the row is redrawn and its button
    // enabled without a reward dialog.
    if (Info.State == before) {
        Received(false);
        return;
    }
    // The goods come from the paid column even though the claim above is made with the free flag.
    IntGrid reward = Info.Config->CostReward;
    auto& dialog = Global::CreateReward(reward, RewardType::RoyalPassActivity, REWARD_PLACE::None,
                                        "LittlePassBuyReward");
    dialog.SetChestSkin(kSpecialChestSkin);
    dialog.SetComplete({this, &ShortBattlePassSpecialItem::Received});
}

void ShortBattlePassSpecialItem::Received(bool /*isAd*/) {
    Redraw();
    if (button) button->SetInteractable(true);
}

// Like the cells of ordinary rows, a hidden row skips the event and picks up the purchase when the
// scroll binds it again.
void ShortBattlePassSpecialItem::Unlock() {
    if (!GetNode().IsActiveInTree()) return;
    Info.IsPaid = true;
    Redraw();
}

void ShortBattlePassScroll::Declare(Declaration<ShortBattlePassScroll>& declare) {
    declare.Field("list", &ShortBattlePassScroll::list);
}

void ShortBattlePassScroll::Created() {
    // Set at creation so that the list can already fill rows when RefreshItems gives it their
    // kinds.
    if (list) list->bindRow = {this, &ShortBattlePassScroll::BindRow};
}

// Gives the first row within the player's grade that still has something to take. The loop stops
// at the first higher grade, so entries must be in ascending order; those without a config row,
// such as the heading, are passed over. With nothing to take, the row at grade + 1 is chosen: at
// grade 5 with 8 entries that is 6, while grade 9 is clamped to 8, one past the end.
int ShortBattlePassScroll::TargetIndex(const std::vector<ShortPassRewardInfo>& infos, int grade) {
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const ShortPassRewardInfo& info = infos[i];
        if (info.Config == nullptr) continue;
        if (info.Config->Grade > grade) break;
        if (Claimable(info)) return static_cast<int>(i);
    }
    return std::clamp(grade + 1, 0, static_cast<int>(infos.size()));
}

void ShortBattlePassScroll::RefreshItems(const std::vector<ShortPassRewardInfo>& infos) {
    // Stored before SetRows, because BindRow reads the entries and the ordinary count from these
    // members.
    _infos = infos;
    _ordinaryRewardsNumber =
        static_cast<int>(std::ranges::count(infos, ShortPassItemType::Ordinary, &ShortPassRewardInfo::Type));
    if (!list) return;
    std::vector<int> kinds;
    kinds.reserve(infos.size());
    // The type's numeric value doubles as the list's row kind, so the enum and the list's
    // templates must keep the same order.
    for (const auto& info : infos) kinds.push_back(static_cast<int>(info.Type));
    list->SetRows(kinds);
    const int target = TargetIndex(infos, DB::ShortBattlePass->Data.Get().Grade);
    // TargetIndex may return the entry count, which is no row; the list then stays where it is.
    if (target < list->Count()) list->ScrollTo(target, 0.0f, kScrollSeconds);
}

// Changes the cached entries without touching any row on screen; the caller sends the unlock event
// for those.
void ShortBattlePassScroll::Unlock() {
    for (auto& info : _infos) info.IsPaid = true;
}

// Rows are filled on demand, so an entry may be older than the record. Its claim state is read
// again each time, which keeps a taken reward from looking claimable after its row is rebound. The
// paid flag and the reached condition still come from the cached entry. An index outside the
// entries is ignored.
void ShortBattlePassScroll::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
    ShortPassRewardInfo& info = _infos[static_cast<std::size_t>(index)];
    if (info.Config != nullptr) info.State = SavedState(*info.Config);
    row.SetName(info.Config == nullptr ? std::string("Title") : Format("Row{0}", index));
    // Looked up by the base type, so the virtual Init lets each kind of row fill itself without
    // the scroll knowing which one it has.
    if (auto* item = row.GetComponent<ShortBattlePassItem>()) item->Init(_ordinaryRewardsNumber, info);
}

}  // namespace zindora::passes
