#include "framework/dialogs/game_guide_dialog.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"

namespace zindora {

ZINDORA_COMPONENT(GameGuideDialog);

void GameGuideDialog::Declare(Declaration<GameGuideDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("closeButton", &GameGuideDialog::closeButton);
    declare.Field("trueButton", &GameGuideDialog::trueButton);
}

void GameGuideDialog::Created() {
    DialogBase::Created();
    if (MButton* close = closeButton.Get()) close->onClick.Add({this, &GameGuideDialog::ClickClose});
    if (MButton* ok = trueButton.Get()) ok->onClick.Add({this, &GameGuideDialog::ClickClose});
}

void GameGuideDialog::Show() {
    _isNormalClose = true;
    Open_();
}

void GameGuideDialog::Show(Vec3 position) {
    _isNormalClose = false;
    const Vec4 local = glm::inverse(GetNode().WorldMatrix()) * Vec4(position, 1.0f);
    _endPosition = Vec3(local);
    Open_();
}

void GameGuideDialog::ClickClose(MButton& /*button*/) {
    if (_isNormalClose) {
        Close_();
    } else {
        ShrinkAway();
    }
}

void GameGuideDialog::ShrinkAway() {
    HideMask();
    Node* panel = tfRoot.Get();
    if (panel == nullptr) {
        Shrunk();
        return;
    }
    Tweens::Get().Kill(panel->Id());
    NodeTweens::Scale(*this, *panel, kShrunkScale, kShrinkSeconds).SetEase(Ease::Linear);
    NodeTweens::Move(*this, *panel, _endPosition, kShrinkSeconds, Space::Local)
        .SetEase(Ease::Linear)
        .OnComplete({this, &GameGuideDialog::Shrunk});
}

void GameGuideDialog::Shrunk() {
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
    CloseCallback();
}

void GameGuideDialog::Destroyed() {
    DialogBase::Destroyed();
    if (Node* panel = tfRoot.Get()) Tweens::Get().Kill(panel->Id());
}

}  // namespace zindora
