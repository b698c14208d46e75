#pragma once

#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// A piece that plays one clip and goes when its last frame shows: a "+1" that pops, a banner that
/// sweeps across once.
class AnimatorDestroy : public Component {
public:
    static void Declare(Declaration<AnimatorDestroy>& declare);

    void Play(std::string_view name);

    /// The node's own player when the template leaves it empty.
    Ref<ClipPlayer> animator;

protected:
    void Created() override;

private:
    void DestroySelf(const ClipEvent& event);
};

}  // namespace zindora
