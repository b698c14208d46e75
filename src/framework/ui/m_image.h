#pragma once

#include "engine/ui/image.h"

namespace zindora {

/// The game's image for the many pictures that are only looked at: taps are never tested against
/// one that is no tap target. The interface's hit test already passes over such graphics wherever
/// they are moved, so this adds nothing but the name that the screens use.
class MImage : public Image {
public:
    static void Declare(Declaration<MImage>& declare) { declare.Inherit<Image>(); }
};

}  // namespace zindora
