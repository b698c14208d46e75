#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
}

namespace zindora::teams {

/// The busy overlay of a team or life-gift screen while it waits for the service: it takes every
/// touch at once, so nothing is tapped twice, and shows its spinner only when the wait lasts, so a
/// quick reply never flashes it.
class MaskCtl : public Component {
public:
    static void Declare(Declaration<MaskCtl>& declare);

    /// Blocks touches when its raycast is on.
    Ref<Image> bgImg;
    /// The spinner.
    Ref<Node> iconObj;
    /// The overlay itself; its own node unless set.
    Ref<Node> selfObj;
    Sequence showSeq;

    /// Visible, spinner hidden, touches blocked as asked; the spinner shows after `fShowTime`
    /// seconds (next update for 0, never for a negative time).
    void Show(float fShowTime, bool isNeedMask);
    /// Cancels the spinner; hidden for true, visible for false.
    void Hide(bool isHide);
    void SetMaskRaycast(bool on);

protected:
    void Created() override;
    void Destroyed() override;

private:
    Node& Self();
};

/// The team screen's overlay. It covers the tab bar too: leaving the tab mid-request would drop the
/// reply, and with it a created team's fee or a claimed gift.
class TeamMaskCtl : public MaskCtl {
public:
    static void Declare(Declaration<TeamMaskCtl>& declare);
    static inline Ref<TeamMaskCtl> I;

protected:
    void Created() override;
    void Destroyed() override;
};

/// The life-gift page's overlay; it covers the tab bar for the same reason.
class GetEnergyMaskCtl : public MaskCtl {
public:
    static void Declare(Declaration<GetEnergyMaskCtl>& declare);
    static inline Ref<GetEnergyMaskCtl> I;

protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace zindora::teams
