#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora::medals {

/// The home page's medal logo: it wears the player's medal, carries a red dot while a medal is
/// new, runs the medal check whenever the page shows or the account's data changes, and opens the
/// selection.
class MedalEntrance : public Component {
public:
    static void Declare(Declaration<MedalEntrance>& declare);

    Ref<Node> redDot;

    void Click();
    void RefreshRed();
    void Check();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;
};

}  // namespace zindora::medals
