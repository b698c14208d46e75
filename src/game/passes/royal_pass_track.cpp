/*
 * Draws the pass's reward track as a scrolling list and lets the player claim from it. The scroll
 * keeps the entries, rebuilds the list a frame or more after new ones arrive, and binds each row
 * to an item, which passes its entry on to its reward cells. Cells work out from their entry
 * whether they are received, claimable or locked, and a claim changes that entry only once the
 * reward dialog completes. Grade changes and the unlocking of the paid track reach the rows as
 * dispatcher events, not through the scroll, so each listener checks whether the event concerns
 * it.
 */
#include "game/passes/royal_pass_track.h"

#include <algorithm>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_manager.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/passes/royal_pass_activity_dialog.h"
#include "game/passes/royal_pass_activity_reward_tip.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"

namespace zindora::passes {
namespace {

constexpr float kTipYOffset = -50.0f;
constexpr float kTipXOffset = 30.0f;
constexpr float kUnlockSeconds = 0.3f;
constexpr const char* kUpgradeFinish = "RoyalPassActivity_UpgradeFinish";
constexpr const char* kScrollStartMove = "RoyalPassActivity_ScrollStartMove";
constexpr const char* kScrollMoveFinish = "RoyalPassActivity_ScrollMoveFinish";
constexpr const char* kUnlock = "RoyalPassActivity_Unlock";

int CurGrade() {
    return DB::RoyalPassActivity->CurGrade.Get();
}

// The offsets are set before the tip is returned, because the Show calls that follow place it by
// them.
RoyalPassActivityRewardTip& NewTip() {
    auto& tip = RoyalPassActivityRewardTip::Create();
    tip.yOffset = kTipYOffset;
    tip.xOffset = kTipXOffset;
    return tip;
}

// Shows the text stored under a language key; a key without an entry brings up no tip.
void TipWord(Node& target, std::string_view key) {
    const auto* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
    if (entry == nullptr) return;
    NewTip().ShowWord(target, entry->value);
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetActive(const Ref<MButton>& button, bool active) {
    if (button) button->GetNode().SetActive(active);
}

}  // namespace

ZINDORA_COMPONENT(RoyalPassActivityItem);
ZINDORA_COMPONENT(RoyalPassActivityTitleItem);
ZINDORA_COMPONENT(RoyalPassActivityOrdinaryItemRewardUI);
ZINDORA_COMPONENT(RoyalPassActivityOrdinaryItem);
ZINDORA_COMPONENT(RoyalPassActivitySpecialItem);
ZINDORA_COMPONENT(RoyalPassActivityScroll);

void RoyalPassActivityItem::Declare(Declaration<RoyalPassActivityItem>& declare) {
    declare.Field("height", &RoyalPassActivityItem::height);
}

// The entry is copied, so an item can change its own state without touching the scroll's list. The
// row count covers ordinary rows only and tells a row whether it is the last one.
void RoyalPassActivityItem::Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry) {
    ordinaryRewardsNum = ordinaryRewards;
    info = entry;
}

void RoyalPassActivityTitleItem::Declare(Declaration<RoyalPassActivityTitleItem>& declare) {
    declare.Inherit<RoyalPassActivityItem>();
}

void RoyalPassActivityOrdinaryItemRewardUI::Declare(
    Declaration<RoyalPassActivityOrdinaryItemRewardUI>& declare) {
    declare.Field("isFree", &RoyalPassActivityOrdinaryItemRewardUI::isFree);
    declare.Field("paidRewardsObj", &RoyalPassActivityOrdinaryItemRewardUI::paidRewardsObj);
    declare.Field("medalImg", &RoyalPassActivityOrdinaryItemRewardUI::medalImg);
    declare.Field("energyUpLimitText", &RoyalPassActivityOrdinaryItemRewardUI::energyUpLimitText);
    declare.Field("rewardBoxImg", &RoyalPassActivityOrdinaryItemRewardUI::rewardBoxImg);
    declare.Field("rewardObj", &RoyalPassActivityOrdinaryItemRewardUI::rewardObj);
    declare.Field("iconImg", &RoyalPassActivityOrdinaryItemRewardUI::iconImg);
    declare.Field("numTex", &RoyalPassActivityOrdinaryItemRewardUI::numTex);
    declare.Field("chestImg", &RoyalPassActivityOrdinaryItemRewardUI::chestImg);
    declare.Field("coinSprite", &RoyalPassActivityOrdinaryItemRewardUI::coinSprite);
    declare.Field("receiveBtn", &RoyalPassActivityOrdinaryItemRewardUI::receiveBtn);
    declare.Field("hookObj", &RoyalPassActivityOrdinaryItemRewardUI::hookObj);
    declare.Field("lockAnim", &RoyalPassActivityOrdinaryItemRewardUI::lockAnim);
    declare.Handler("ClickCell", &RoyalPassActivityOrdinaryItemRewardUI::ClickCell);
}

void RoyalPassActivityOrdinaryItemRewardUI::Created() {
    DispatcherMgr::On(kUnlock, this, &RoyalPassActivityOrdinaryItemRewardUI::Unlock);
}

void RoyalPassActivityOrdinaryItemRewardUI::Destroyed() {
    DispatcherMgr::Off(kUnlock, this, &RoyalPassActivityOrdinaryItemRewardUI::Unlock);
}

// Reads through the config pointer, so callers must have checked it for null, as Redraw and
// ClickCell do.
const IntGrid& RoyalPassActivityOrdinaryItemRewardUI::Reward() const {
    return isFree ? info.cfg->freeReward : info.cfg->paidReward;
}

void RoyalPassActivityOrdinaryItemRewardUI::Init(const RoyalPassActivityRewardInfo& entry) {
    info = entry;
    Redraw();
}

// Derives what the cell shows from its entry alone, so it can be run again after each change to
// it. A paid cell whose condition is met while the paid track is still locked shows the lock and
// no claim button; once unlocked, the same cell shows the button and no lock.
void RoyalPassActivityOrdinaryItemRewardUI::Redraw() {
    if (info.cfg == nullptr) return;
    // Grade 0 is the activation row. Its paid cell shows the medal, energy cap and box in place of
    // a single icon or chest.
    const bool activation = info.cfg->grade == 0;
    SetActive(paidRewardsObj, activation && !isFree);
    if (activation && !isFree)
        RoyalPassActivityMgr::I().SetPaidRewardUI(medalImg.Get(), energyUpLimitText.Get(),
                                                  rewardBoxImg.Get());
    if (isFree) {
        chestIcon = info.cfg->freeChestIcon;
        // One state value covers both tracks, so each side counts its own received value and
        // ReceivedAll.
        isReceived = info.state == RewardState::ReceivedFree || info.state == RewardState::ReceivedAll;
        isCanReceive = !isReceived && info.isSatisfyCondition;
        SetActive(lockAnim, false);
    } else {
        chestIcon = info.cfg->paidChestIcon;
        isReceived = info.state == RewardState::ReceivedPaid || info.state == RewardState::ReceivedAll;
        isCanReceive = !isReceived && info.isSatisfyCondition && info.isUnlockPaidReward;
        SetActive(lockAnim, !info.isUnlockPaidReward);
    }
    // An icon number of -1 means the cell has no chest and shows its reward openly.
    isHasChest = chestIcon != -1;
    const bool activationCell = activation && !isFree;
    SetActive(rewardObj, !isHasChest && !activationCell);
    if (chestImg) chestImg->GetNode().SetActive(isHasChest && !activationCell);
    SetActive(hookObj, isReceived);
    SetActive(receiveBtn, isCanReceive);
    // The activation cell was filled above; going on would overwrite or misread it as a plain
    // reward. The hook and the claim button are already set by now.
    if (activationCell) return;
    if (isHasChest) {
        if (chestImg)
            chestImg->SetSprite(
                Format("Festival/RoyalPassActivity/{0}/Chest{1}", RoyalPassActivityMgr::Look(), chestIcon));
        return;
    }
    const IntGrid& reward = Reward();
    // A cell without a chest has room for one icon, so its reward must be a single id and count. A
    // grid such as {{id, 100}} passes; an empty one or one with two rewards is logged, and icon
    // and number stay as they were.
    if (reward.size() != 1 || reward[0].size() < 2) {
        Log::Error("royal pass activity reward cfg error");
        return;
    }
    const auto id = static_cast<PropID>(reward[0][0]);
    const auto contents = Global::GetContents(id, reward[0][1]);
    // Coins use the cell's own picture if one is set; other props take theirs from the reward
    // contents.
    if (iconImg) iconImg->SetSprite(id == PropID::Money && !coinSprite.empty() ? coinSprite : contents.icon);
    if (numTex) numTex->SetText(contents.text);
}

// The checks run from the most settled state to the least: received, claimable, activation offer,
// chest contents, and last the plain text for a reward that cannot be claimed yet. The order
// matters, since a received activation cell must give its text and not open the offer again.
void RoyalPassActivityOrdinaryItemRewardUI::ClickCell() {
    if (info.cfg == nullptr) return;
    if (isReceived) {
        TipWord(GetNode(), "Language358");
        return;
    }
    if (isCanReceive) {
        if (receiveBtn) receiveBtn->SetInteractable(false);
        // Receive returns the entry's new state, which is held here until the reward dialog
        // completes. Until then the cell goes on looking unclaimed.
        _claimed = RoyalPassActivityMgr::I().Receive(RewardItemType::Ordinary, info.cfg->id, isFree);
        // A copy, so that nothing done with the grid for the dialog can reach the config row.
        IntGrid reward = Reward();
        auto& dialog =
            Global::CreateReward(reward, isHasChest ? RewardType::RoyalPassActivity : RewardType::None,
                                 REWARD_PLACE::None, isFree ? "PassFreeReward" : "PassBuyReward");
        // Chest icon 3 becomes skin "03"; a reward without a chest gets an empty skin.
        dialog.SetChestSkin(isHasChest ? Format("0{0}", chestIcon) : std::string());
        dialog.SetComplete(Callback<bool>(this, &RoyalPassActivityOrdinaryItemRewardUI::Claimed));
        return;
    }
    if (info.cfg->grade == 0 && !isFree) {
        RoyalPassActivityDialog::OpenActivate();
        return;
    }
    if (isHasChest) {
        NewTip().ShowReward(GetNode(), &Reward());
        return;
    }
    TipWord(GetNode(), "Language360");
}

// Runs when the reward dialog completes: the held state becomes the entry's own, and Redraw then
// shows the hook. The button is made pressable again because ClickCell turned it off, while Redraw
// decides whether it is visible.
void RoyalPassActivityOrdinaryItemRewardUI::Claimed(bool /*isAd*/) {
    info.state = _claimed;
    Redraw();
    if (receiveBtn) receiveBtn->SetInteractable(true);
}

void RoyalPassActivityOrdinaryItemRewardUI::Unlock() {
    // Cells out of sight are left alone, as are free cells, which have no lock.
    if (!GetNode().IsActiveInTree() || info.cfg == nullptr || isFree) return;
    // Set before the animation starts, because the Redraw at its end reads it to hide the lock and
    // offer the reward.
    info.isUnlockPaidReward = true;
    if (!lockAnim) {
        Redraw();
        return;
    }
    // The lock bursts open, then the cell shows what it now offers.
    TweenMgr::ScaleMaxToMin(*lockAnim, 1.0f, 0.0f, kUnlockSeconds)
        .OnComplete(Callback<>(this, &RoyalPassActivityOrdinaryItemRewardUI::Redraw));
}

void RoyalPassActivityOrdinaryItem::Declare(Declaration<RoyalPassActivityOrdinaryItem>& declare) {
    declare.Inherit<RoyalPassActivityItem>();
    declare.Field("rewardUI", &RoyalPassActivityOrdinaryItem::rewardUI);
    declare.Field("starObj", &RoyalPassActivityOrdinaryItem::starObj);
    declare.Field("lvTex", &RoyalPassActivityOrdinaryItem::lvTex);
    declare.Field("gradeBgImg", &RoyalPassActivityOrdinaryItem::gradeBgImg);
    declare.Field("gradeBgSps", &RoyalPassActivityOrdinaryItem::gradeBgSps);
    declare.Field("lvValueOutlineColor", &RoyalPassActivityOrdinaryItem::lvValueOutlineColor);
    declare.Field("lvValueShadowColor", &RoyalPassActivityOrdinaryItem::lvValueShadowColor);
    declare.Field("barAnim", &RoyalPassActivityOrdinaryItem::barAnim);
    declare.Field("lineAnim", &RoyalPassActivityOrdinaryItem::lineAnim);
}

// All three events carry a grade, which the handlers compare with the row's own. Destroyed must
// drop the same three, or a destroyed row would still be called.
void RoyalPassActivityOrdinaryItem::Created() {
    DispatcherMgr::On(kUpgradeFinish, this, &RoyalPassActivityOrdinaryItem::UpgradeFinish);
    DispatcherMgr::On(kScrollStartMove, this, &RoyalPassActivityOrdinaryItem::ScrollStartMove);
    DispatcherMgr::On(kScrollMoveFinish, this, &RoyalPassActivityOrdinaryItem::ScrollMoveFinish);
}

void RoyalPassActivityOrdinaryItem::Destroyed() {
    DispatcherMgr::Off(kUpgradeFinish, this, &RoyalPassActivityOrdinaryItem::UpgradeFinish);
    DispatcherMgr::Off(kScrollStartMove, this, &RoyalPassActivityOrdinaryItem::ScrollStartMove);
    DispatcherMgr::Off(kScrollMoveFinish, this, &RoyalPassActivityOrdinaryItem::ScrollMoveFinish);
}

void RoyalPassActivityOrdinaryItem::Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry) {
    RoyalPassActivityItem::Init(ordinaryRewards, entry);
    if (info.cfg == nullptr) return;
    const int grade = info.cfg->grade;
    // The activation row shows a star where the others show their grade number.
    SetActive(starObj, grade == 0);
    if (lvTex) {
        lvTex->GetNode().SetActive(grade != 0);
        lvTex->SetText(Format("{0}", grade));
    }
    for (const auto& cell : rewardUI) {
        if (cell) cell->Init(info);
    }
    // A row counts as reached from its own grade on: at current grade 5, rows 0 to 5 look reached
    // and row 6 does not. The line is set without animation, as this is a first drawing and not a
    // step up.
    Reached(CurGrade() >= grade);
    ShowLine(CurGrade(), false);
}

void RoyalPassActivityOrdinaryItem::Reached(bool reached) {
    // Entry 0 of each list is the reached look and entry 1 the other. Each list is checked for
    // length by itself, so a short one just leaves that part of the look unchanged.
    const std::size_t look = reached ? 0 : 1;
    if (gradeBgImg && look < gradeBgSps.size()) gradeBgImg->SetSprite(gradeBgSps[look]);
    if (lvTex && look < lvValueOutlineColor.size())
        lvTex->SetOutline(TextOutline{.color = lvValueOutlineColor[look], .width = 3.0f});
    if (lvTex && look < lvValueShadowColor.size())
        lvTex->SetShadow(TextShadow{.color = lvValueShadowColor[look]});
    SetActive(barAnim, reached);
}

void RoyalPassActivityOrdinaryItem::ShowLine(int grade, bool play) {
    if (!lineAnim || info.cfg == nullptr) return;
    const int mine = info.cfg->grade;
    // The line sits on the row of the current grade, except on the last ordinary row, which has
    // nothing after it. With 31 ordinary rows, grade 29 shows it on row 29, while grade 30 shows
    // none.
    const bool shown = grade < ordinaryRewardsNum - 1 && mine == grade;
    lineAnim->SetActive(shown);
    if (shown && play) TweenMgr::ScaleMinToMax(*lineAnim, 0.0f, 1.0f, kUnlockSeconds);
}

// Shrinks the line away on the row of the given grade. The node stays active at scale zero, which
// ScrollMoveFinish has to undo.
void RoyalPassActivityOrdinaryItem::UpgradeFinish(int grade) {
    if (info.cfg == nullptr || !lineAnim || info.cfg->grade != grade) return;
    TweenMgr::ScaleMaxToMin(*lineAnim, 1.0f, 0.0f, kUnlockSeconds);
}

void RoyalPassActivityOrdinaryItem::ScrollStartMove(int grade) {
    if (info.cfg == nullptr || info.cfg->grade != grade) return;
    // Comes before the animation because it switches the bar on; the bar then grows from nothing.
    Reached(true);
    if (barAnim) TweenMgr::ScaleMinToMax(*barAnim, 0.0f, 1.0f, kUnlockSeconds);
}

void RoyalPassActivityOrdinaryItem::ScrollMoveFinish(bool play, int grade) {
    // UpgradeFinish may have left the line at scale zero, so without this reset it would stay
    // invisible when shown again without animation. ShowLine then runs on every listening row,
    // which hides the old line as well as showing the new one.
    if (lineAnim) lineAnim->SetLocalScale({1.0f, 1.0f, 1.0f});
    ShowLine(grade, play);
}

void RoyalPassActivitySpecialItem::Declare(Declaration<RoyalPassActivitySpecialItem>& declare) {
    declare.Inherit<RoyalPassActivityItem>();
    declare.Field("hookObj", &RoyalPassActivitySpecialItem::hookObj);
    declare.Field("receiveBtnObj", &RoyalPassActivitySpecialItem::receiveBtnObj);
    declare.Field("lockAnim", &RoyalPassActivitySpecialItem::lockAnim);
    declare.Field("iconImg", &RoyalPassActivitySpecialItem::iconImg);
    declare.Field("numTex", &RoyalPassActivitySpecialItem::numTex);
    declare.Handler("ClickReceive", &RoyalPassActivitySpecialItem::ClickReceive);
}

void RoyalPassActivitySpecialItem::Created() {
    DispatcherMgr::On(kUnlock, this, &RoyalPassActivitySpecialItem::Unlock);
}

void RoyalPassActivitySpecialItem::Destroyed() {
    DispatcherMgr::Off(kUnlock, this, &RoyalPassActivitySpecialItem::Unlock);
}

void RoyalPassActivitySpecialItem::Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry) {
    RoyalPassActivityItem::Init(ordinaryRewards, entry);
    Redraw();
}

void RoyalPassActivitySpecialItem::Redraw() {
    if (info.cfg == nullptr) return;
    // This row has a single reward, so only ReceivedAll counts as received; the half states of the
    // ordinary rows do not.
    isReceived = info.state == RewardState::ReceivedAll;
    isCanReceive = !isReceived && info.isUnlockPaidReward && info.isSatisfyCondition;
    SetActive(hookObj, isReceived);
    SetActive(receiveBtnObj, isCanReceive);
    SetActive(lockAnim, !info.isUnlockPaidReward);
    // Only the first reward is drawn. With none, or an incomplete one, the icon and number stay as
    // they are.
    if (!info.cfg->paidReward.empty() && info.cfg->paidReward[0].size() >= 2) {
        const auto id = static_cast<PropID>(info.cfg->paidReward[0][0]);
        const auto contents = Global::GetContents(id, info.cfg->paidReward[0][1]);
        if (iconImg) iconImg->SetSprite(contents.icon);
        if (numTex) numTex->SetText(contents.text);
    }
}

// Works like a claim on an ordinary cell: the button goes off, the new state waits in _claimed,
// and the redraw comes when the dialog completes. A tap on a locked or received row does nothing,
// not even a tip.
void RoyalPassActivitySpecialItem::ClickReceive() {
    if (info.cfg == nullptr || !isCanReceive) return;
    if (receiveBtnObj) receiveBtnObj->SetInteractable(false);
    _claimed = RoyalPassActivityMgr::I().Receive(RewardItemType::Special, info.cfg->id, true);
    IntGrid reward = info.cfg->paidReward;
    auto& dialog =
        Global::CreateReward(reward, RewardType::RoyalPassActivity, REWARD_PLACE::None, "PassBuyReward");
    dialog.SetChestSkin("08");
    dialog.SetComplete(Callback<bool>(this, &RoyalPassActivitySpecialItem::Claimed));
}

void RoyalPassActivitySpecialItem::Claimed(bool /*isAd*/) {
    info.state = _claimed;
    Redraw();
    if (receiveBtnObj) receiveBtnObj->SetInteractable(true);
}

void RoyalPassActivitySpecialItem::Unlock() {
    if (!GetNode().IsActiveInTree() || info.cfg == nullptr) return;
    // As in the ordinary cells, set first so that the Redraw after the lock's animation finds the
    // track unlocked. Without a lock node the redraw comes at once.
    info.isUnlockPaidReward = true;
    if (!lockAnim) {
        Redraw();
        return;
    }
    TweenMgr::ScaleMaxToMin(*lockAnim, 1.0f, 0.0f, kUnlockSeconds)
        .OnComplete(Callback<>(this, &RoyalPassActivitySpecialItem::Redraw));
}

void RoyalPassActivityScroll::Declare(Declaration<RoyalPassActivityScroll>& declare) {
    declare.Field("list", &RoyalPassActivityScroll::list);
}

void RoyalPassActivityScroll::Created() {
    // Hooked up before Start, and rows are set only after it, so no row of this scroll is built
    // without being bound.
    if (list) list->bindRow = {this, &RoyalPassActivityScroll::BindRow};
}

void RoyalPassActivityScroll::Start() {
    isInit = true;
}

// Only stores the entries and leaves the list for Update, so it may be called before Start.
// Several calls before the next Update lead to one rebuild with the last entries.
void RoyalPassActivityScroll::RefreshItems(std::vector<RoyalPassActivityRewardInfo> entries) {
    infos = std::move(entries);
    // Title and special rows are left out, so this can be smaller than the number of rows in the
    // list.
    ordinaryRewardsNum = static_cast<int>(std::count_if(infos.begin(), infos.end(), [](const auto& entry) {
        return entry.type == RewardItemType::Ordinary;
    }));
    _pending = true;
}

void RoyalPassActivityScroll::Update() {
    // The list builds its rows only once it has started and measured its viewport.
    if (!_pending || !isInit) return;
    // Cleared before Rebuild, so that a refresh asked for by the ready callback is kept for the
    // next frame and not lost.
    _pending = false;
    Rebuild();
}

void RoyalPassActivityScroll::Rebuild() {
    if (!list) return;
    std::vector<int> kinds;
    kinds.reserve(infos.size());
    for (const auto& entry : infos) {
        // Kinds follow the order of infos one to one, which lets BindRow use a row's index to find
        // its entry. Whatever is neither special nor title is laid out as ordinary.
        kinds.push_back(entry.type == RewardItemType::Special ? kSpecial
                        : entry.type == RewardItemType::Title ? kTitle
                                                              : kOrdinary);
    }
    list->SetRows(kinds);
    if (isFirst) {
        isFirst = false;
        // Moved out before the call, and called only after the first set of rows is in place, so
        // the receiver can rely on the list having its rows.
        Callback<> ready = std::move(firstReadyFinishCallback);
        ready();
    }
}

// Aims one past the current grade and keeps within the ordinary rows. With 31 of them, grade 5
// gives 6 and grade 30 gives 30; grade 0 stays at the top, and a count of zero gives 0, not -1.
int RoyalPassActivityScroll::MoveIndex(int curGrade, int ordinaryRewards) {
    if (curGrade == 0) return 0;
    return std::max(0, std::min(curGrade + 1, ordinaryRewards - 1));
}

void RoyalPassActivityScroll::MoveTo(float time) {
    // A move asked for before Start or without entries is dropped, not remembered, so the caller
    // has to ask again once the rows are there.
    if (!isInit || infos.empty() || !list) return;
    list->ScrollTo(MoveIndex(CurGrade(), ordinaryRewardsNum), 0.0f, time);
}

void RoyalPassActivityScroll::BindRow(Node& row, int index) {
    // Guards against an index that no longer matches the entries held now.
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size()) return;
    const RoyalPassActivityRewardInfo& entry = infos[static_cast<std::size_t>(index)];
    // Title entries have no config row, so the null check must come before the id is read.
    row.SetName(entry.cfg == nullptr ? std::string("Title") : Format("Row{0}", entry.cfg->id));
    Node* root = row.Find("Root");
    // The item may sit on a child named Root or on the row itself. It is looked up by the shared
    // base type, so title, ordinary and special rows are filled by the same call.
    Node& holder = root != nullptr ? *root : row;
    if (auto* item = holder.GetComponent<RoyalPassActivityItem>()) item->Init(ordinaryRewardsNum, entry);
}

}  // namespace zindora::passes
