#pragma once

namespace zindora::app {

/// What the framework and the features ask of the device and of each other through hooks, filled
/// for the desktop: the saved sound switches, the store page, the store's readiness for the
/// purchase spinner, the constants' reload after a download.
void WireDeviceHooks();

}  // namespace zindora::app
