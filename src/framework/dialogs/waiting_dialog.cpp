#include "framework/dialogs/waiting_dialog.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zindora {

ZINDORA_COMPONENT(WaitingDialog);

void WaitingDialog::Declare(Declaration<WaitingDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("valueTex", &WaitingDialog::valueTex);
    declare.Field("valueObj", &WaitingDialog::valueObj);
}

void WaitingDialog::Show(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) {
    isCanShow = false;
    if (Node* value = valueObj.Get()) value->SetActive(false);
    if (Image* mask = imgMask.Get()) mask->SetAlpha(0.0f);
    if (Node* spinner = tfRoot.Get()) spinner->SetActive(false);
    GetNode().SetActive(true);

    checkTw.Kill();
    showSeq.Kill();
    showSeq = Tweens::Get().NewSequence(Id());
    showSeq.SetId("WaitingDialog_Show");
    if (fShowTime >= 0.0f) {
        if (fShowTime > 0.0f) showSeq.AppendInterval(fShowTime);
        showSeq.AppendCallback({this, &WaitingDialog::ShowStep});
    }
    if (fDestroyTime > 0.0f) {
        showSeq.AppendInterval(fDestroyTime);
        showSeq.AppendCallback(
            {this, [this, callback = std::move(callback), b_destroy] { EndStep(callback, b_destroy); }});
    }
}

void WaitingDialog::ShowStep() {
    isCanShow = true;
    if (Node* spinner = tfRoot.Get()) spinner->SetActive(true);
    ShowMask();
}

void WaitingDialog::EndStep(const Callback<>& callback, bool destroy) {
    if (destroy) {
        GetNode().Destroy();
    } else {
        GetNode().SetActive(false);
    }
    callback();
}

void WaitingDialog::ShowIAPLoading(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) {
    Show(fDestroyTime, fShowTime, std::move(callback), b_destroy);
    if (Node* value = valueObj.Get()) value->SetActive(true);
    if (Label* text = valueTex.Get()) text->SetText("LOADING......");
    PollStore(static_cast<int>(fDestroyTime + fShowTime));
}

void WaitingDialog::PollStore(int seconds) {
    // Asked every frame of the count; the first ready answer ends the wait early.
    checkTw =
        Tweens::Get()
            .FromTo(
                Id(), [](float /*left*/) {}, static_cast<float>(seconds), 0.0f, static_cast<float>(seconds))
            .OnUpdate({this, [this] {
                           if (!_storeReady || !_storeReady()) return;
                           checkTw.Kill();
                           showSeq.Kill();
                           GetNode().Destroy();
                           OnIAPLoadingSuc();
                       }});
}

void WaitingDialog::Progress(float va) {
    if (!isCanShow) return;
    if (Node* value = valueObj.Get(); value != nullptr && !value->IsActiveSelf()) value->SetActive(true);
    if (Label* text = valueTex.Get())
        text->SetText(Format("{0}%", static_cast<int>(std::trunc(va * 100.0f))));
}

void WaitingDialog::Destroy_() {
    GetNode().Destroy();
}

void WaitingDialog::Update() {
    Node* spinner = tfRoot.Get();
    if (spinner == nullptr || !Clock::Exists()) return;
    // Clockwise on screen is a turn towards negative angles about the view's axis.
    const float step = -kSpinDegreesPerSecond * Clock::Get().Delta();
    spinner->SetLocalRotation(spinner->LocalRotation() * RotationFromAngles({0.0f, 0.0f, step}));
}

void WaitingDialog::Destroyed() {
    DialogBase::Destroyed();
    checkTw.Kill();
    showSeq.Kill();
}

}  // namespace zindora
