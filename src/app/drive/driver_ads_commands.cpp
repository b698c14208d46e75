#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/drive/driver.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "game/ads/global_ads.h"
#include "game/store/iap_manager.h"
#include "standins/ads/ads_standin.h"
#include "standins/billing/billing_standin.h"
#include "standins/native/desktop_platform.h"

namespace zindora::app {

void Driver::RegisterAdsCommands() {
    _commands["ads"] = [](const ScriptLine& line) {
        // The banner as the screens that show one ask for it, through the gate.
        if (line.words.size() == 2 && line.words[0] == "banner" &&
            (line.words[1] == "on" || line.words[1] == "off")) {
            // The gate reads the player's tables, which the loading scene makes in its first frame.
            if (DB::User.Get() == nullptr)
                throw Error(
                    "ads banner needs the player's tables, which the game makes in its first frame: "
                    "wait before it");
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
    _commands["billing"] = [](const ScriptLine& line) {
        const auto mode =
            line.words.size() == 1 ? ParseEnum<standins::BillingMode>(line.words[0]) : std::nullopt;
        if (!mode) throw Error("billing takes ask, ok, cancel or late, not {}", line.rest);
        standins::BillingStandin::SetMode(*mode);
    };
    // `buy INDEX` starts the purchase of a store row as its buy button does, from any screen; the
    // sheet is answered as `billing` says.
    _commands["buy"] = [](const ScriptLine& line) {
        const auto index = line.words.size() == 1 ? ParseInt(line.words[0]) : std::nullopt;
        if (!index) throw Error("buy takes the index of a store row, not {}", line.rest);
        const auto& rows = DataCfg::cfbt_Storess;
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.index == *index; });
        if (row == rows.end()) throw Error("there is no store row {}", *index);
        if (!store::IAPManager::I().Buy(*row))
            throw Error("the purchase of store row {} did not start", *index);
    };
    _commands["events"] = [this](const ScriptLine& line) {
        standins::DesktopPlatform* platform = standins::DesktopPlatform::Installed();
        if (platform == nullptr) throw Error("the analytics go to no file of this desktop's");
        // Each word names an event that must have come, in this order, among the others; a word
        // "-NAME" an event that must not have come at all.
        std::vector<std::string> wanted;
        std::vector<std::string> unwanted;
        for (const auto& word : line.words) {
            if (word.size() > 1 && word[0] == '-') {
                unwanted.push_back(word.substr(1));
            } else {
                wanted.push_back(word);
            }
        }
        std::size_t next = 0;
        for (const auto& event : platform->Sink().TakeRecent()) {
            _out << event << '\n';
            const auto entry = TryParseJson(event);
            if (!entry || !entry->contains("event") || !(*entry)["event"].is_string()) continue;
            const auto name = (*entry)["event"].get<std::string>();
            if (std::find(unwanted.begin(), unwanted.end(), name) != unwanted.end())
                throw Error("the event {} came", name);
            if (next < wanted.size() && name == wanted[next]) ++next;
        }
        if (next < wanted.size()) throw Error("no event {} came after those before it", wanted[next]);
    };
}

}  // namespace zindora::app
