/*
 * Registers the centred grid and the centred row as components.
 */
#include "framework/ui/grid_layout_center.h"

namespace zindora {

ZINDORA_COMPONENT(GridLayoutCenter);
ZINDORA_COMPONENT(MHorizontalLayout);

}  // namespace zindora
