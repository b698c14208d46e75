#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class MButton;

}  // namespace zindora

namespace zindora::park {

/// The strip under a won level's dialog that invites the player into the game park, on the level
/// before the park's own: its button goes home and opens the hub there.
class GameParkBanner : public Component {
public:
    static void Declare(Declaration<GameParkBanner>& declare);
    static constexpr std::string_view kTemplate = "Templates/Park/GameParkBanner";

    Ref<MButton> goBtn;

    /// Whether the won level's dialog shows the banner now.
    [[nodiscard]] static bool JudgeShow();
    void ClickGo();
};

}  // namespace zindora::park
