#pragma once

#include <string>

#include "engine/scene/component_type.h"

namespace zindora::calendar {

/// The question mark on a calendar feature's dialog: a tap opens the feature's help page, a
/// template of its own, over everything else.
class ActivityHelpButton : public Component {
public:
    static void Declare(Declaration<ActivityHelpButton>& declare);

    /// The help page's template.
    std::string page;

    void ClickHelp();
};

}  // namespace zindora::calendar
