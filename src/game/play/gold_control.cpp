/*
 * Registers the counter as the shared ins and answers Add with one of two effects: the clip on the
 * effect node or, failing that, a pulse of the icon.
 */
#include "game/play/gold_control.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/tween/tween_mgr.h"

namespace zindora {
namespace {

constexpr std::string_view kGainClip = "target-ani";

}  // namespace

ZINDORA_COMPONENT(GoldControl);

void GoldControl::Declare(Declaration<GoldControl>& declare) {
    declare.Inherit<UpdateProp>();
    declare.Field("addEff", &GoldControl::addEff);
    declare.Field("goldIcon", &GoldControl::goldIcon);
}

void GoldControl::Created() {
    UpdateProp::Created();
    ins = this;
}

void GoldControl::Destroyed() {
    _pulse.Kill();
    if (ins.Get() == this) ins = nullptr;
}

void GoldControl::Add() {
    if (addEff) {
        addEff->SetActive(true);
        if (auto* clips = addEff->GetComponent<ClipPlayer>(); clips != nullptr && clips->HasClip(kGainClip)) {
            clips->Play(kGainClip);
            // Returning here keeps the icon still while the clip plays.
            return;
        }
    }
    // Without its clip the icon swells once.
    if (goldIcon) {
        // Ends an earlier pulse first, so that quick gains do not leave two sequences scaling the
        // same icon.
        _pulse.Kill();
        _pulse = TweenMgr::ScaleMaxToMin(goldIcon->GetNode(), 1.3f, 1.0f, 0.2f);
    }
}

}  // namespace zindora
