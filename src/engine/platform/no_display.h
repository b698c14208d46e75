#pragma once

#include "engine/core/error.h"

namespace zindora {

/// Nowhere to draw: no screen for a window, or no GL driver for an offscreen context. The caller
/// reports the message on one line and ends with a non-zero status.
class NoDisplay : public Error {
public:
    using Error::Error;
};

}  // namespace zindora
