#include "framework/ui/m_image.h"

namespace zindora {

ZINDORA_COMPONENT(MImage);

}  // namespace zindora
