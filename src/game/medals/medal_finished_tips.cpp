/*
 * Plays the banner for a reached medal and keeps the pictures of the worn medal current. InitInfo
 * sets the icon and starts DropIn, which waits for a quiet screen, hands the motion to Slide and
 * then watches the sequence. The sequence's end calls Done, which removes the banner and reports
 * through completeCallback; goneCallback serves an earlier end. UpdateMedal works apart from this
 * and redraws from DB::User on "Update_User_Medal".
 */
#include "game/medals/medal_finished_tips.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "game/medals/medal_mgr.h"

namespace zindora::medals {

ZINDORA_COMPONENT(MedalFinishedTips);
ZINDORA_COMPONENT(UpdateMedal);

void MedalFinishedTips::Declare(Declaration<MedalFinishedTips>& declare) {
    declare.Field("root", &MedalFinishedTips::root);
    declare.Field("imageIcon", &MedalFinishedTips::imageIcon);
    declare.Field("imageShine", &MedalFinishedTips::imageShine);
}

void MedalFinishedTips::InitInfo(const cfg_medal& cfg) {
    if (imageIcon) imageIcon->SetSprite("MedalIcon/" + cfg.Icon);
    Node& panel = root ? *root : GetNode();
    auto* rect = panel.GetComponent<UiRect>();
    if (rect == nullptr) {
        Done();
        return;
    }
    Routines::Get().Start(*this, DropIn(rect->AnchoredPosition()));
}

Routine MedalFinishedTips::DropIn(Vec2 rest) {
    // Won in a level, the medal waits for the result dialogs, and hides again when one opens while it
    // shows: over a dialog it would hide the title and the close button that the player must tap.
    auto& group = GetNode().GetOrAddComponent<Group>();
    // Every round starts again from the hidden pose: transparent, kRise above the resting place
    // and a tenth of its width. A dialog that interrupts the banner therefore makes it replay from
    // the start instead of resuming halfway.
    for (;;) {
        Node& panel = root ? *root : GetNode();
        auto* rect = panel.GetComponent<UiRect>();
        if (rect == nullptr) break;
        _sequence.Kill();
        group.SetAlpha(0.0f);
        rect->SetAnchoredPosition({rest.x, rest.y + kRise});
        panel.SetLocalScale({0.1f, 1.0f, 1.0f});
        co_await SceneMgr::UntilNoDialogBelowSuper(kQuietSeconds);
        group.SetAlpha(1.0f);
        Slide(panel, *rect, rest);
        co_await Until([this] { return !_sequence.IsActive() || SceneMgr::IsDialogShowingBelowSuper(); });
        // An inactive sequence has played to its end, where OnComplete calls Done, so nothing is
        // left to do here. If it is still active, a dialog ended the wait and the loop hides the
        // banner again.
        if (!_sequence.IsActive()) co_return;
    }
    // Reached when the panel has no UiRect. Done must still run, or MedalMgr would go on believing
    // that a tip is showing.
    Done();
}

// Move and scale run together. With a shine the whole takes 0.1 + 0.2 + 0.3 + 0.3 + 1.2 + 0.3 =
// 2.4 seconds, without one 1.8.
void MedalFinishedTips::Slide(Node& panel, UiRect& rect, Vec2 rest) {
    _sequence = Tweens::Get().NewSequence(Id());
    _sequence.AppendInterval(0.1f)
        .Append(UiTweens::MoveAnchored(*this, rect, rest, 0.2f))
        .Join(NodeTweens::Scale(*this, panel, Vec3(1.0f), 0.2f));
    if (imageShine) {
        imageShine->SetAlpha(0.0f);
        _sequence.Append(UiTweens::Fade(*this, *imageShine, 1.0f, 0.3f))
            .Append(UiTweens::Fade(*this, *imageShine, 0.0f, 0.3f));
    }
    _sequence.AppendInterval(1.2f)
        .Append(UiTweens::MoveAnchored(*this, rect, {rest.x, rest.y + kRise}, 0.3f).SetEase(Ease::InOutQuad))
        .OnComplete({this, &MedalFinishedTips::Done});
}

void MedalFinishedTips::Done() {
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
    goneCallback = nullptr;
    completeCallback.Take()();
}

void MedalFinishedTips::Destroyed() {
    _sequence.Kill();
    goneCallback.Take()();
}

void UpdateMedal::Declare(Declaration<UpdateMedal>& declare) {
    declare.Field("imageMedalIcon", &UpdateMedal::imageMedalIcon);
    declare.Field("tfMedalAnim", &UpdateMedal::tfMedalAnim);
    declare.Field("bIsShowAnmim", &UpdateMedal::bIsShowAnmim);
}

void UpdateMedal::Created() {
    DispatcherMgr::On("Update_User_Medal", this, &UpdateMedal::Refresh);
}

void UpdateMedal::Start() {
    Refresh();
}

void UpdateMedal::Destroyed() {
    DispatcherMgr::Off("Update_User_Medal", this, &UpdateMedal::Refresh);
}

void UpdateMedal::Refresh() {
    const cfg_medal* cfg = MedalMgr::GetCfgById(DB::User->Medal);
    // An id without a row leaves the present picture as it is.
    if (cfg == nullptr) return;
    // The animated form needs both the flag and a template named in the row; otherwise the still
    // icon is shown.
    const bool animated = bIsShowAnmim && !cfg->IconTemplate.empty();
    if (imageMedalIcon) imageMedalIcon->GetNode().SetActive(!animated);
    if (tfMedalAnim) tfMedalAnim->SetActive(animated);
    if (animated && tfMedalAnim) {
        for (int i = 0; i < tfMedalAnim->ChildCount(); ++i) tfMedalAnim->Child(i).Destroy();
        Instantiate("Templates/Medal/IconTemplate/" + cfg->IconTemplate, *tfMedalAnim);
    } else if (imageMedalIcon) {
        imageMedalIcon->SetSprite("MedalIcon/" + cfg->Icon);
    }
}

}  // namespace zindora::medals
