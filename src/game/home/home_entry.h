#pragma once

#include "engine/scene/component_type.h"

namespace zindora::home {

/// A developer's way into the home scene without the boot: it sets the player's tables up on the
/// saved values, as the loading scene does, and loads "MainScene". Scripts that test the home
/// screen alone start from it (`scene HomeEntry`).
class HomeEntry : public Component {
public:
    static void Declare(Declaration<HomeEntry>& declare);

protected:
    void Start() override;
};

}  // namespace zindora::home
