#include <ostream>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "game/ads/global_ads.h"
#include "standins/ads/ads_standin.h"
#include "standins/native/desktop_platform.h"

namespace zindora::app {

void Driver::RegisterAdsCommands() {
    _commands["ads"] = [](const ScriptLine& line) {
        // The banner as the screens that show one ask for it, through the gate.
        if (line.words.size() == 2 && line.words[0] == "banner" &&
            (line.words[1] == "on" || line.words[1] == "off")) {
            if (line.words[1] == "on") {
                Global::ShowBanner();
            } else {
                Global::HideBanner();
            }
            return;
        }
        const auto mode = line.words.size() == 1 ? ParseEnum<standins::AdsMode>(line.words[0]) : std::nullopt;
        if (!mode) throw Error("ads takes ready, none, skip or banner on|off, not {}", line.rest);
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
