#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"
#include "game/popups/function_type.h"

namespace zindora::popups {

/// How a dialog that popped up hands the turn on: `Break` drops the rest of this arrival's queue
/// (the dialog led away from home, into a level say), `Continue` lets the next entrance speak.
ZINDORA_ENUM(EjectType, Break = 0, Continue = 1);

/// A feature's entrance on the home screen that may pop its dialog up unasked when the player
/// arrives. `Init` brings the icon, badge and countdown up to date on every refresh; `Eject`
/// decides by the feature's own rules whether to show its dialog now, and when it does, the
/// dialog's close calls `End` exactly once. `ForceEject` opens the dialog because the scene
/// hand-over named this feature.
class EjectItem : public Component {
public:
    static void Declare(Declaration<EjectItem>& declare);

    FunctionType functionType = FunctionType::None;

    virtual void Init() = 0;
    /// True when the entrance has shown its dialog now.
    virtual bool Eject() = 0;
    virtual void ForceEject() {}
    /// Hands the turn on; nothing once the home scene has gone.
    void End(EjectType type);
};

}  // namespace zindora::popups
