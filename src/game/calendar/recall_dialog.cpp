/*
 * Shows a returning player's chest and pays out its rewards. The entrance checks that a chest is
 * due, sets the close callback and calls Show, which picks the reward row. Start then plays the
 * chest's drop, ClickBtnOpen its opening, and ShowRewards flies the reward cells to their places
 * before the receive button appears. ClickReceive puts the rewards in the bag and closes, and the
 * callback lets the popup queue go on. The row in cfg serves all these stages, and twAnim holds
 * the sequence of the current one.
 */
#include "game/calendar/recall_dialog.h"

#include <algorithm>

#include "data/player/db.h"
#include "data/player/prop_id.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/ease.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/effects/skel_ui_control.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/calendar/recall_mgr.h"
#include "game/calendar/sign_board_mgr.h"
#include "game/rewards/ordinary_reward_item.h"
#include "services/analytics/log_event.h"

namespace zindora::calendar {
namespace {

constexpr float kDropSeconds = 1.5f;
constexpr float kOpenButtonDelay = 0.6f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kFlySeconds = 0.6f;
constexpr float kReceiveDelay = 0.6f;
constexpr float kCellStartScale = 0.3f;
constexpr int kSecondsPerHour = 3600;
constexpr const char* kPlace = "Recall";
constexpr const char* kDescKey = "Recall_Desc";

}  // namespace

ZINDORA_COMPONENT(RecallDialog);
ZINDORA_COMPONENT(RecallEntrance);

void RecallDialog::Declare(Declaration<RecallDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("chestAnim", &RecallDialog::chestAnim);
    declare.Field("btnOpen", &RecallDialog::btnOpen);
    declare.Field("btnRecieve", &RecallDialog::btnRecieve);
    declare.Field("descTex", &RecallDialog::descTex);
    declare.Field("tfReward", &RecallDialog::tfReward);
    declare.Field("cellItem", &RecallDialog::cellItem);
    declare.Field("tfItemsRoot", &RecallDialog::tfItemsRoot);
    declare.Field("tfItems", &RecallDialog::tfItems);
    declare.Handler("ClickBtnOpen", &RecallDialog::ClickBtnOpen);
    declare.Handler("ClickReceive", &RecallDialog::ClickReceive);
}

void RecallDialog::Show() {
    // The row is kept as a pointer for the dialog's whole life; ShowRewards and ClickReceive read
    // it again, so what is shown and what is granted come from the same row.
    cfg = RecallMgr::I().GetRewards();
    if (cfg == nullptr) {
        // Without its row there is nothing to show; the queue goes on rather than waiting for ever.
        SceneMgr::RemoveDialog(GetNode());
        GetNode().Destroy();
        closeCallback.Take()();
        return;
    }
    if (descTex) LanguageExtend::SetLKey(*descTex, kDescKey, cfg->condition);
    Open_();
    // The level reported is one past the player's Maxlv: 41 gives 42.
    LogEvent::I()
        .Track("Recall_Open")
        .Add("RecallTime", cfg->condition)
        .Add("Level_ID", DB::User->Maxlv.Get() + 1)
        .Send();
}

void RecallDialog::Start() {
    DialogBase::Start();
    // Everything is hidden first, and the sequences bring the parts out in turn. The cell item
    // stays hidden for good, being only the pattern that ShowRewards clones.
    if (tfReward) tfReward->SetActive(false);
    if (btnOpen) btnOpen->SetActive(false);
    if (btnRecieve) btnRecieve->GetNode().SetActive(false);
    if (cellItem) cellItem->GetNode().SetActive(false);
    if (chestAnim) chestAnim->Play("idle");
    // The open button appears 1.5 + 0.6 = 2.1 seconds after this point, once the chest has settled
    // into its closed loop.
    twAnim = Tweens::Get().NewSequence(Id());
    twAnim.AppendInterval(kDropSeconds)
        .AppendCallback({this,
                         [this] {
                             if (chestAnim) chestAnim->Play("close-idle", true);
                         }})
        .AppendInterval(kOpenButtonDelay)
        .AppendCallback({this, [this] {
                             if (btnOpen) btnOpen->SetActive(true);
                         }});
}

void RecallDialog::ClickBtnOpen() {
    // Hiding the button at once keeps a second tap from starting the opening again.
    if (btnOpen) btnOpen->SetActive(false);
    if (chestAnim) chestAnim->Play("open").Add("open-idle", true);
    // The old sequence is stopped before its handle is replaced; otherwise its callbacks could
    // still run, and Destroyed could no longer reach it.
    twAnim.Kill();
    twAnim = Tweens::Get().NewSequence(Id());
    twAnim.AppendInterval(kBurstSeconds).AppendCallback({this, &RecallDialog::ShowRewards});
}

void RecallDialog::ShowRewards() {
    if (tfReward) tfReward->SetActive(true);
    Sequence fly = Tweens::Get().NewSequence(Id());
    if (cfg != nullptr && cellItem && tfItemsRoot) {
        // Rewards beyond the number of places get no cell, but ClickReceive goes through the whole
        // row and still grants them.
        const std::size_t cells = std::min(cfg->reward.size(), tfItems.size());
        float centring = 0.0f;
        // The index is unsigned, so with no cells "cells - 1" would wrap round; the first test
        // also keeps front and back off an empty list.
        if (cells > 0 && tfItems.front() && tfItems[cells - 1] && tfItems.back()) {
            const auto* first = tfItems.front()->GetComponent<UiRect>();
            const auto* lastUsed = tfItems[cells - 1]->GetComponent<UiRect>();
            const auto* last = tfItems.back()->GetComponent<UiRect>();
            // Half the distance between the last used place and the last place. With places at
            // -200, -100, 0, 100 and 200 and three rewards, the shift is (200 - 0) / 2 = 100, and
            // the cells stand at -100, 0 and 100.
            if (first != nullptr && lastUsed != nullptr && last != nullptr)
                centring = (last->AnchoredPosition().x - lastUsed->AnchoredPosition().x) / 2.0f;
        }
        for (std::size_t i = 0; i < cells; ++i) {
            const auto& row = cfg->reward[i];
            // A reward needs an id and a number. A shorter one is skipped, but its place stays
            // empty because the centring has counted it.
            if (row.size() < 2 || !tfItems[i]) continue;
            Node& cell = Clone(cellItem->GetNode(), *tfItemsRoot);
            cell.SetActive(true);
            auto* item = cell.GetComponent<rewards::OrdinaryRewardItem>();
            const auto kind = static_cast<PropID>(row[0]);
            // For a medal the second number picks the picture instead of being shown as an amount:
            // 3 gives "Props/medal3" with the text "x1".
            if (item != nullptr && item->iconImg)
                item->iconImg->SetSprite(kind == PropID::Medal ? Format("Props/medal{0}", row[1])
                                                               : Format("Props/prop{0}", row[0]));
            // Unlimited energy is counted in hours, so 2 reads "2h"; an ordinary prop with 5 reads
            // "x5".
            if (item != nullptr && item->valueTex)
                item->valueTex->SetText(kind == PropID::Medal        ? std::string("x1")
                                        : kind == PropID::EnergyTime ? Format("{0}h", row[1])
                                                                     : Format("x{0}", row[1]));
            cell.SetLocalScale(Vec3(kCellStartScale));
            auto& group = cell.GetOrAddComponent<Group>();
            group.SetAlpha(0.0f);
            // The fade, the growth and the flight are all inserted at time zero, so every cell
            // moves together instead of one after another.
            fly.Insert(0.0f, UiTweens::Fade(*this, group, 1.0f, kFlySeconds).SetEase(Ease::InQuad));
            fly.Insert(0.0f, NodeTweens::Scale(*this, cell, 1.0f, kFlySeconds).SetEase(Ease::InQuad));
            auto* rect = cell.GetComponent<UiRect>();
            const auto* slot = tfItems[i]->GetComponent<UiRect>();
            if (rect != nullptr && slot != nullptr) {
                // Fewer rewards than places stand centred under the chest.
                const Vec2 at = slot->AnchoredPosition() + Vec2(centring, 0.0f);
                fly.Insert(0.0f, UiTweens::MoveAnchored(*this, *rect, at, kFlySeconds).SetEase(Ease::InQuad));
            }
        }
    }
    // This stands outside the block above, so the receive button comes out even when no cell could
    // be made.
    fly.AppendInterval(kReceiveDelay).AppendCallback({this, [this] {
                                                          if (btnRecieve)
                                                              btnRecieve->GetNode().SetActive(true);
                                                      }});
    twAnim = fly;
}

void RecallDialog::ClickReceive() {
    if (btnRecieve) {
        // The button is locked before anything is granted, so a second tap while the dialog closes
        // cannot pay the rewards twice.
        if (!btnRecieve->Interactable()) return;
        btnRecieve->SetInteractable(false);
    }
    RecallMgr::I().Receive();
    if (cfg != nullptr) {
        for (const auto& row : cfg->reward) {
            if (row.size() < 2) continue;
            const auto kind = static_cast<PropID>(row[0]);
            if (kind == PropID::EnergyTime) {
                // The row counts hours and the bag is given seconds: 2 becomes 7200.
                DB::Bag->AddEnergyUnlimitedTime(static_cast<float>(row[1] * kSecondsPerHour));
            } else {
                DB::Bag->Modify(kind, row[1], true, kPlace);
            }
        }
        LogEvent::I()
            .Track("Recall_Reward")
            .Add("RecallTime", cfg->condition)
            .Add("Level_ID", DB::User->Maxlv.Get() + 1)
            .Send();
    }
    // The callback goes along with the close, and through it the entrance ends its turn in the
    // popup queue.
    Close_(closeCallback);
}

void RecallDialog::Destroyed() {
    DialogBase::Destroyed();
    // The sequence's callbacks reach for the dialog's parts, so it must not outlive the dialog.
    twAnim.Kill();
}

void RecallEntrance::Declare(Declaration<RecallEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
}

void RecallEntrance::Init() {
    RecallMgr::I().Init();
}

bool RecallEntrance::Eject() {
    // A gear whose row the table lost shows nothing and leaves the day's chest to the sign board.
    if (!RecallMgr::I().JudgeAutoEject() || RecallMgr::I().GetRewards() == nullptr) return false;
    // Reached only when the chest will be shown; a refusal returns earlier and leaves the sign
    // board's data untouched.
    SignBoardMgr::I().ResetData();
    auto& dialog = SceneMgr::AddTopNode<RecallDialog>(RecallDialog::kTemplate);
    // Set before Show, because Show runs it at once if it finds no row.
    dialog.closeCallback = Callback<>(this, [this] { End(popups::EjectType::Continue); });
    dialog.Show();
    return true;
}

}  // namespace zindora::calendar
