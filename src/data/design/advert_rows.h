#pragma once

#include <string>
#include <vector>

#include "data/design/row.h"

namespace zindora {

/// One house video of "Json/cfgAdvertising": the app it promotes, its file and its chance.
struct AdvertData {
    ZINDORA_ROW((int, id), (std::string, file), (int, weight), (std::string, appName),
                (std::string, backPlane), (std::string, install));
    /// Not in the file: where the video lies on the device, set when the list is read.
    std::string url;
};

/// The house videos' design file: whether they play at all, and the videos, the first of which
/// ships with the game and stands in for any other until it is on the device.
struct AdvertCfg {
    static constexpr const char* kPath = "Json/cfgAdvertising";

    ZINDORA_ROW((bool, active), (std::vector<AdvertData>, infos));
};

}  // namespace zindora
