/*
 * Fades a full-screen cover in and out around a scene change. The static calls find or make the
 * dialog and pass on to Open, Close or JumpScene, which chain their work on the end of a fade. The
 * newest dialog registers itself in _instance, and that is the one Hide closes.
 */
#include "framework/dialogs/black_cut_dialog.h"

#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora {

ZINDORA_COMPONENT(BlackCutDialog);

void BlackCutDialog::Declare(Declaration<BlackCutDialog>& declare) {
    declare.Field("group", &BlackCutDialog::group);
}

void BlackCutDialog::Created() {
    _instance = this;
    if (!group) group = &GetNode().GetOrAddComponent<Group>();
    // Starts clear, so the new cover does not flash black before Open begins its fade.
    group->SetAlpha(0.0f);
}

void BlackCutDialog::Destroyed() {
    openTw.Kill();
    closeTw.Kill();
    // An older black cut that goes late must not forget the newer one, or the screen stays black.
    if (_instance.Get() == this) _instance = {};
}

BlackCutDialog& BlackCutDialog::Make() {
    return SceneMgr::AddSuperNode<BlackCutDialog>(kTemplate);
}

void BlackCutDialog::Show(Callback<> cback) {
    Make().Open(std::move(cback));
}

void BlackCutDialog::Hide(Callback<> cback) {
    if (BlackCutDialog* current = I()) {
        current->Close(std::move(cback));
    } else {
        // Without a cover the callback still runs, so a caller can put its next step there in
        // either case.
        cback();
    }
}

void BlackCutDialog::EnterGame(Callback<> cback, int levelType, int groupId, int level) {
    Make().JumpScene(std::move(cback), levelType, groupId, level);
}

void BlackCutDialog::Open(Callback<> cback) {
    openTw.Kill();
    group->SetAlpha(0.0f);
    openTw = UiTweens::Fade(*this, *group, 1.0f, kOpenSeconds)
                 .SetId("BlackCutDialog_Open")
                 .OnComplete(std::move(cback));
}

void BlackCutDialog::Close(Callback<> cback) {
    closeTw.Kill();
    // The fade out starts from full black, even if the cover was only partly dark.
    group->SetAlpha(1.0f);
    closeTw = UiTweens::Fade(*this, *group, 0.0f, kCloseSeconds)
                  .SetId("BlackCutDialog_Close")
                  .OnComplete({this, [this, cback = std::move(cback)] {
                                   // The callback runs before the node is destroyed, so I() can
                                   // still return this dialog during it.
                                   cback();
                                   GetNode().Destroy();
                               }});
}

void BlackCutDialog::JumpScene(Callback<> cback, int levelType, int groupId, int level) {
    Open(Unowned([cback = std::move(cback), levelType, groupId, level] {
        // The level is set before the load begins, so the play scene can read it while being made.
        // Both wait for the end of the fade, half a second after the call, and stay hidden behind
        // the black.
        if (_levelSetter) _levelSetter(levelType, groupId, level);
        SceneMgr::LoadScene3D("GameScene", {}, cback);
    }));
}

}  // namespace zindora
