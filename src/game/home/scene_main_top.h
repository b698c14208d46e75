#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora::home {

class UpdateEnergy;
class UpdateProp;

/// The home screen's top bar: lives and coins, drawn again when the account changes under them
/// (a cloud save, a sign-out).
class SceneMainTop : public Component {
public:
    static void Declare(Declaration<SceneMainTop>& declare);

    Ref<UpdateEnergy> pEnergy;
    Ref<UpdateProp> pPropGold;

    void Refresh();

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace zindora::home
