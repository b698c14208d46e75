/*
 * Shows a closed chest, opens it in a timed sequence and grants the reward when the player takes
 * it. Show lays out the closed state and picks the reward row, and ClickReceive later pays from
 * that same row. Between them ClickOpen runs the movement, and its completion brings in the
 * receive button, which stays hidden until then. Closing calls back to the entrance, which ends
 * its turn in the pop-up queue.
 */
#include "game/calendar/sign_board_dialog.h"

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/prop_id.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/effects/skel_ui_control.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/calendar/sign_board_mgr.h"
#include "game/rewards/ordinary_reward_item.h"
#include "services/analytics/log_event.h"

namespace zindora::calendar {
namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kOpenPause = 0.2f;
constexpr float kChestOpenScale = 0.9f;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kPlace = "AutumnGifts";

}  // namespace

ZINDORA_COMPONENT(SignBoardDialog);
ZINDORA_COMPONENT(SignBoardEntrance);

void SignBoardDialog::Declare(Declaration<SignBoardDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("openBtnObj", &SignBoardDialog::openBtnObj);
    declare.Field("titleObj", &SignBoardDialog::titleObj);
    declare.Field("receiveBtn", &SignBoardDialog::receiveBtn);
    declare.Field("receiveBtnObj", &SignBoardDialog::receiveBtnObj);
    declare.Field("describeObj", &SignBoardDialog::describeObj);
    declare.Field("decorativeTran", &SignBoardDialog::decorativeTran);
    declare.Field("chestAnim", &SignBoardDialog::chestAnim);
    declare.Field("itemsTran", &SignBoardDialog::itemsTran);
    declare.Field("itemsHorizontalLayout", &SignBoardDialog::itemsHorizontalLayout);
    declare.Field("items", &SignBoardDialog::items);
    declare.Handler("ClickOpen", &SignBoardDialog::ClickOpen);
    declare.Handler("ClickReceive", &SignBoardDialog::ClickReceive);
}

// EnergyTime is counted in minutes: 45 gives "45m", 120 gives "2h" and 90 gives "1h30m". A medal's
// number is part of its sprite name in Show, not an amount to display, so its text is fixed.
std::string SignBoardDialog::ValueText(int propId, int count) {
    switch (static_cast<PropID>(propId)) {
        case PropID::Medal: return "x1";
        case PropID::EnergyTime:
            if (count < kMinutesPerHour) return Format("{0}m", count);
            if (count % kMinutesPerHour == 0) return Format("{0}h", count / kMinutesPerHour);
            return Format("{0}h{1}m", count / kMinutesPerHour, count % kMinutesPerHour);
        default: return Format("x{0}", count);
    }
}

// Changes the height and scale only; x stays as the template has it. A node without a UiRect is
// still scaled.
void SignBoardDialog::Place(Node* node, float y, float scale) const {
    if (node == nullptr) return;
    if (auto* rect = node->GetComponent<UiRect>()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    node->SetLocalScale(Vec3(scale));
}

void SignBoardDialog::Show() {
    if (openBtnObj) openBtnObj->SetActive(true);
    if (titleObj) titleObj->SetActive(true);
    if (receiveBtnObj) receiveBtnObj->SetActive(false);
    if (describeObj) describeObj->SetActive(false);
    // Scale 0 keeps the rewards out of sight until ClickOpen grows them to 1.
    Place(itemsTran.Get(), kItemsClosedY, 0.0f);
    if (itemsHorizontalLayout) itemsHorizontalLayout->SetSpacing(kItemsClosedSpacing);
    Place(decorativeTran.Get(), kChestClosedY, 1.0f);
    if (chestAnim) chestAnim->Play("close-idle", true);

    _cfg = SignBoardMgr::I().GetRewardCfg();
    // Without a reward row this is 0, so the loop below hides every slot and never reaches _cfg.
    const std::size_t rows = _cfg != nullptr ? _cfg->reward.size() : 0;
    // A reward longer than the chest has slots for is left as the template shows it.
    if (items.size() >= rows) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            rewards::OrdinaryRewardItem* slot = items[i].Get();
            if (slot == nullptr) continue;
            slot->GetNode().SetActive(i < rows);
            if (i >= rows) continue;
            const auto& row = _cfg->reward[i];
            // Missing numbers become 0, so a short row is still drawn without reading past its
            // end.
            const int id = !row.empty() ? row[0] : 0;
            const int count = row.size() > 1 ? row[1] : 0;
            // For a medal the second number picks the sprite: a count of 3 draws Props/medal3.
            // Other props choose theirs by id.
            const bool medal = static_cast<PropID>(id) == PropID::Medal;
            if (slot->iconImg)
                slot->iconImg->SetSprite(medal ? Format("Props/medal{0}", count)
                                               : Format("Props/prop{0}", id));
            if (slot->valueTex) slot->valueTex->SetText(ValueText(id, count));
        }
    }
    Open_();
    LogEvent::I().Track("Autumn_Gifts_Open").Send();
}

void SignBoardDialog::ClickOpen() {
    if (openBtnObj) openBtnObj->SetActive(false);
    if (titleObj) titleObj->SetActive(false);
    // A sequence still running is stopped first, so that two of them never move the same nodes.
    _seq.Kill();
    // The steps follow one another: the chest moves until 0.2 s, its animation starts, a pause
    // lasts until 0.4 s, the rewards move out until 0.6 s, and then Opened runs. Append starts a
    // new step, while Join runs beside the one just added.
    _seq = Tweens::Get().NewSequence(Id());
    if (decorativeTran) {
        // The target x is 0, so the chest also moves to the middle of its anchor if the template
        // placed it aside.
        if (auto* rect = decorativeTran->GetComponent<UiRect>())
            _seq.Append(UiTweens::MoveAnchored(*this, *rect, {0.0f, kChestOpenY}, kMoveSeconds));
        _seq.Join(NodeTweens::Scale(*this, *decorativeTran, kChestOpenScale, kMoveSeconds));
    }
    _seq.AppendCallback({this,
                         [this] {
                             // The looping idle is queued behind the opening animation. The
                             // sequence does not wait for either; only kOpenPause separates this
                             // start from the rewards' move.
                             if (chestAnim) chestAnim->Play("open").Add("open-idle", true);
                         }})
        .AppendInterval(kOpenPause);
    if (itemsTran) {
        if (auto* rect = itemsTran->GetComponent<UiRect>())
            _seq.Append(UiTweens::MoveAnchored(*this, *rect, {0.0f, kItemsOpenY}, kMoveSeconds));
        _seq.Join(NodeTweens::Scale(*this, *itemsTran, 1.0f, kMoveSeconds));
        if (itemsHorizontalLayout)
            _seq.Join(UiTweens::Spacing(*this, *itemsHorizontalLayout, kItemsOpenSpacing, kMoveSeconds));
    }
    // Set outside the null checks, so the receive button appears even when the chest or the reward
    // nodes are not bound.
    _seq.OnComplete({this, &SignBoardDialog::Opened});
}

void SignBoardDialog::Opened() {
    if (receiveBtnObj) receiveBtnObj->SetActive(true);
    if (describeObj) describeObj->SetActive(true);
}

void SignBoardDialog::ClickReceive() {
    if (_received) return;
    // Set before anything is granted: a second click while the dialog is closing returns above and
    // pays nothing more.
    _received = true;
    if (receiveBtn) receiveBtn->SetInteractable(false);
    SignBoardMgr::I().ResetData();
    std::string text;
    // Without a reward row nothing is granted, but the dialog still closes and the event is sent
    // with an empty text.
    if (_cfg != nullptr) {
        for (const auto& row : _cfg->reward) {
            if (row.size() < 2) continue;
            const auto kind = static_cast<PropID>(row[0]);
            if (kind == PropID::EnergyTime) {
                // The row holds minutes and the bag is given seconds: 90 becomes 5400.
                DB::Bag->AddEnergyUnlimitedTime(static_cast<float>(row[1] * kSecondsPerMinute));
            } else {
                DB::Bag->Modify(kind, row[1], true, kPlace);
            }
            if (!text.empty()) text += ",";
            // Here the bar stands inside a pair and the comma between pairs, as in "1|50,7|2", the
            // reverse of the recharge dialog's text.
            text += Format("{0}|{1}", row[0], row[1]);
        }
    }
    Close_(CloseCallback);
    LogEvent::I().Track("Autumn_Gifts_Reward").Add("Reward", text).Send();
}

void SignBoardDialog::Destroyed() {
    DialogBase::Destroyed();
    // The sequence's steps and its completion call into this dialog, so it must stop with it.
    _seq.Kill();
}

void SignBoardEntrance::Declare(Declaration<SignBoardEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
}

bool SignBoardEntrance::Eject() {
    // An empty table would give a chest with nothing in it; nothing pops up and the day stays open.
    if (DataCfg::cfgSignBoardRewards.empty() || !SignBoardMgr::I().JudgeAutoEject()) return false;
    auto& dialog = SceneMgr::AddTopNode<SignBoardDialog>(SignBoardDialog::kTemplate);
    // Set before Show, so the callback is in place by the time ClickReceive hands it to Close_;
    // through it the queue learns that this turn is over.
    dialog.CloseCallback = Callback<>(this, [this] { End(popups::EjectType::Continue); });
    dialog.Show();
    return true;
}

}  // namespace zindora::calendar
