#pragma once

#include "engine/scene/component_type.h"

namespace zindora::home {

/// The page of a tab whose feature has not come yet; its one button takes the player back home.
class ClosedPage : public Component {
public:
    static void Declare(Declaration<ClosedPage>& declare);

    /// Asks the tab bar for the Home tab, as the feature pages do.
    void GoHome();
};

}  // namespace zindora::home
