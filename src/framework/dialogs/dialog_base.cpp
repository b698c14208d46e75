/*
 * Gives dialogs their shared life cycle: Created finds or makes the dimming layer, the panel and
 * the input group, Open_ and Close_ animate them, and Finish removes the dialog. The panel's rest
 * position, read during creation, is the point both pops work from. The tweens are kept as members
 * so that a repeated call can replace its predecessor and Destroyed can stop them.
 */
#include "framework/dialogs/dialog_base.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"

namespace zindora {
namespace {

/// The layer's fade each way.
constexpr float kMaskSeconds = 0.3f;

}  // namespace

ZINDORA_COMPONENT(DialogParts);
ZINDORA_COMPONENT(DialogBase);

void DialogParts::Declare(Declaration<DialogParts>& declare) {
    declare.Field("mask", &DialogParts::mask);
    declare.Field("panel", &DialogParts::panel);
}

void DialogBase::Declare(Declaration<DialogBase>& declare) {
    declare.Field("imgMask", &DialogBase::imgMask);
    declare.Field("tfRoot", &DialogBase::tfRoot);
    declare.Field("fMaskAlpha", &DialogBase::fMaskAlpha);
}

void DialogBase::Created() {
    // A dialog whose own node only holds the panel finds the common parts on that panel, so that
    // the panel's dimming layer fades like any other's.
    const auto* parts = GetComponent<DialogParts>();
    if (parts == nullptr && tfRoot) parts = tfRoot->GetComponent<DialogParts>();
    if (parts != nullptr) {
        // Parts fill only the gaps, so a reference the dialog already has wins over the template's
        // common one.
        if (!imgMask) imgMask = parts->mask;
        if (!tfRoot) tfRoot = parts->panel;
    }
    CreateMaskLayer();
    CreateCanvasGroup_();
}

void DialogBase::CreateMaskLayer() {
    // Tries the named layer, then an image on the dialog's own node, then adds a new one. Only the
    // added image is painted black; a found one keeps its colour.
    Image* image = imgMask.Get();
    if (image == nullptr) image = GetComponent<Image>();
    if (image == nullptr) {
        image = &GetNode().AddComponent<Image>();
        image->SetColor(kBlack);
    }
    SetMaskLayer(image);
}

void DialogBase::SetMaskLayer(Image* image) {
    imgMask = image;
    if (image != nullptr) image->SetAlpha(fMaskAlpha);
    // The rest position is read again on each call, so swap the layer only while the panel is at
    // rest, not in the middle of a pop.
    if (Node* panel = tfRoot.Get()) vecOrign = TweenMgr::PanelPosition(*panel);
}

void DialogBase::CreateCanvasGroup_() {
    canvasGroup = &GetNode().GetOrAddComponent<Group>();
}

void DialogBase::ShowMask() {
    Image* mask = imgMask.Get();
    if (mask == nullptr) return;
    // Each show starts from clear, undoing the alpha that SetMaskLayer gave the layer.
    mask->SetAlpha(0.0f);
    _twMaskShow.Kill();
    _twMaskShow = UiTweens::Fade(*this, *mask, fMaskAlpha, kMaskSeconds).SetId("Dialog_Base_Show");
}

void DialogBase::HideMask() {
    Image* mask = imgMask.Get();
    if (mask == nullptr) return;
    _twMaskHide.Kill();
    _twMaskHide = UiTweens::Fade(*this, *mask, 0.0f, kMaskSeconds).SetId("Dialog_Base_Hide");
}

void DialogBase::CloseOperation() {
    if (Group* group = canvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksTaps(false);
    }
}

void DialogBase::Open_(Callback<> callback) {
    ShowMask();
    Node* panel = tfRoot.Get();
    if (panel == nullptr) {
        // With no panel to wait for, the callback runs at once, while the layer is still fading
        // in.
        callback();
        return;
    }
    _twOpen.Kill();
    _twOpen = TweenMgr::DialogIn(*panel, {vecOrign.x, vecOrign.y});
    _twOpen.SetId("Dialog_Base_Open").OnComplete(std::move(callback));
}

void DialogBase::Close_(Callback<> callback) {
    HideMask();
    Node* panel = tfRoot.Get();
    if (panel == nullptr) {
        // Nothing to pop out, so the dialog is removed in the same call, without waiting for the
        // layer's fade.
        Finish(std::move(callback));
        return;
    }
    // Input goes off before the pop starts, so the dialog's buttons take no further taps while it
    // leaves.
    CloseOperation();
    // A repeated close restarts the pop and replaces the completion, which is why only the last
    // callback runs.
    _twClose.Kill();
    _twClose = TweenMgr::DialogOut(*panel, {vecOrign.x, vecOrign.y});
    _twClose.SetId("Dialog_Base_Close").OnComplete({this, [this, callback] { Finish(callback); }});
}

void DialogBase::Finish(Callback<> callback) {
    // A dialog already on its way out is not removed twice, and its callback is skipped.
    if (IsMarkedForDestruction()) return;
    // Off the list and marked for destruction before the callback, so code there that opens
    // another dialog no longer finds this one listed.
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
    callback();
}

void DialogBase::Destroyed() {
    // An override of Destroyed has to call this one, as AdBreakBox does, or these four tweens are
    // not stopped here.
    _twMaskShow.Kill();
    _twMaskHide.Kill();
    _twOpen.Kill();
    _twClose.Kill();
}

}  // namespace zindora
