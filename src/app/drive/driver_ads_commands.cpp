#include <ostream>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "standins/ads/ads_standin.h"
#include "standins/native/desktop_platform.h"

namespace zindora::app {

void Driver::RegisterAdsCommands() {
    _commands["ads"] = [](const ScriptLine& line) {
        const auto mode = line.words.size() == 1 ? ParseEnum<standins::AdsMode>(line.words[0]) : std::nullopt;
        if (!mode) throw Error("ads takes ready, none or skip, not {}", line.rest);
        standins::AdsStandin::SetMode(*mode);
    };
    _commands["events"] = [this](const ScriptLine& line) {
        if (!line.words.empty()) throw Error("events takes no words");
        standins::DesktopPlatform* platform = standins::DesktopPlatform::Installed();
        if (platform == nullptr) throw Error("the analytics go to no file of this desktop's");
        for (const auto& event : platform->Sink().TakeRecent()) _out << event << '\n';
    };
}

}  // namespace zindora::app
