#pragma once

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/home/update_prop.h"

namespace zindora {

class Image;

/// The coin counter of the play screen: the bag's coins, with a flash when coins arrive.
class GoldControl : public home::UpdateProp {
public:
    static void Declare(Declaration<GoldControl>& declare);

    /// The play screen's counter while it stands, which the coins of a claim fly to.
    static inline Ref<GoldControl> ins;

    Ref<Node> addEff;
    Ref<Image> goldIcon;

    void Add();

protected:
    void Created() override;
    void Destroyed() override;

private:
    Sequence _pulse;
};

}  // namespace zindora
