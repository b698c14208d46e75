/*
 * Shows and hides the busy overlay, with one delayed sequence that brings up the spinner. The two
 * derived overlays add only a static reference to themselves, through which other screens reach
 * them.
 */
#include "game/teams/mask_ctl.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace zindora::teams {
namespace {

constexpr const char* kShowId = "MaskCtl_Show";

}  // namespace

ZINDORA_COMPONENT(MaskCtl);
ZINDORA_COMPONENT(TeamMaskCtl);
ZINDORA_COMPONENT(GetEnergyMaskCtl);

void MaskCtl::Declare(Declaration<MaskCtl>& declare) {
    declare.Field("bgImg", &MaskCtl::bgImg);
    declare.Field("iconObj", &MaskCtl::iconObj);
    declare.Field("selfObj", &MaskCtl::selfObj);
}

void MaskCtl::Created() {
    // The overlay starts hidden; Show makes it active again.
    Self().SetActive(false);
}

void MaskCtl::Destroyed() {
    showSeq.Kill();
}

Node& MaskCtl::Self() {
    return selfObj ? *selfObj : GetNode();
}

void MaskCtl::Show(float fShowTime, bool isNeedMask) {
    Self().SetActive(true);
    if (iconObj) iconObj->SetActive(false);
    SetMaskRaycast(isNeedMask);
    // A second Show restarts the wait. The kill stands before the negative check, so an earlier
    // timer cannot bring the spinner up either.
    showSeq.Kill();
    if (fShowTime < 0.0f) return;
    showSeq = Tweens::Get().NewSequence(Id()).AppendInterval(fShowTime).AppendCallback(
        {this, [this] {
             if (iconObj) iconObj->SetActive(true);
         }});
    showSeq.SetId(kShowId);
}

void MaskCtl::Hide(bool isHide) {
    showSeq.Kill();
    Node& self = Self();
    // The node is switched only when its state differs: Hide(true) on a hidden overlay does
    // nothing.
    if (self.IsActiveSelf() == isHide) self.SetActive(!isHide);
}

void MaskCtl::SetMaskRaycast(bool on) {
    if (bgImg) bgImg->SetRaycastTarget(on);
}

void TeamMaskCtl::Declare(Declaration<TeamMaskCtl>& declare) {
    declare.Inherit<MaskCtl>();
}

void TeamMaskCtl::Created() {
    I = this;
    MaskCtl::Created();
}

void TeamMaskCtl::Destroyed() {
    // If a newer overlay has already taken `I`, the old one's end must not clear it.
    if (I == this) I = nullptr;
    MaskCtl::Destroyed();
}

void GetEnergyMaskCtl::Declare(Declaration<GetEnergyMaskCtl>& declare) {
    declare.Inherit<MaskCtl>();
}

void GetEnergyMaskCtl::Created() {
    I = this;
    MaskCtl::Created();
}

void GetEnergyMaskCtl::Destroyed() {
    if (I == this) I = nullptr;
    MaskCtl::Destroyed();
}

}  // namespace zindora::teams
