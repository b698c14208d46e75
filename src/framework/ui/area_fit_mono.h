#pragma once

#include "engine/scene/component_type.h"

namespace zindora {

/// Keeps a panel's content clear of a display notch: its top edge comes down by how far the safe
/// area's top lies below the screen's. The top bars of the home and play screens carry one.
class AreaFitMono : public Component {
public:
    static void Declare(Declaration<AreaFitMono>& declare);

    /// In UI units; the app sets it from the device's safe area before the first screen is made.
    static inline float topInset = 0.0f;

protected:
    void Created() override;

private:
    bool bUpOffset = true;
};

}  // namespace zindora
