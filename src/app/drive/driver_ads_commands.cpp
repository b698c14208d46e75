#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/drive/driver.h"
#include "data/design/data_cfg.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "game/ads/global_ads.h"
#include "game/store/iap_manager.h"
#include "standins/ads/ads_standin.h"
#include "standins/billing/billing_standin.h"
#include "standins/native/desktop_platform.h"

namespace zindora::app {
namespace {

/// An event an `events` word asks for: its name and the parameters it must carry, each compared
/// as the text of its value (a number as it is written, a truth value as true or false).
struct WantedEvent {
    std::string word;
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    static WantedEvent Parse(const std::string& word) {
        WantedEvent wanted{word, word, {}};
        const auto open = word.find('{');
        if (open == std::string::npos) return wanted;
        if (word.back() != '}') throw Error("the event {} opens its parameters and leaves them open", word);
        wanted.name = word.substr(0, open);
        std::string_view list(word);
        list = list.substr(open + 1, list.size() - open - 2);
        // A piece without "=" continues the value before it, so that a value may hold commas
        // (a reward text: 0|500,10|2).
        while (!list.empty()) {
            const auto comma = list.find(',');
            const std::string_view piece = list.substr(0, comma);
            const auto equals = piece.find('=');
            if (equals != std::string_view::npos) {
                wanted.parameters.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
            } else if (!wanted.parameters.empty()) {
                wanted.parameters.back().second += "," + std::string(piece);
            } else {
                throw Error("the parameter {} of {} has no value", piece, word);
            }
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        return wanted;
    }

    [[nodiscard]] static std::string Text(const Json& value) {
        if (value.is_string()) return value.get<std::string>();
        if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
        if (value.is_number_float()) return FloatText(value.get<float>());
        return value.dump();
    }

    [[nodiscard]] bool Matches(const Json& entry) const {
        if (entry["event"].get<std::string>() != name) return false;
        if (parameters.empty()) return true;
        const auto found = entry.find("params");
        if (found == entry.end() || !found->is_object()) return false;
        for (const auto& [key, value] : parameters) {
            const auto parameter = found->find(key);
            if (parameter == found->end() || Text(*parameter) != value) return false;
        }
        return true;
    }
};

}  // namespace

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
    // `locale NAME` sets the desktop's regional settings, as a phone's region is set in its
    // settings: the analytics' country and the user groups' region follow from it.
    _commands["locale"] = [](const ScriptLine& line) {
        if (line.words.size() != 1) throw Error("locale takes one locale name, such as en_US.UTF-8");
        setenv("LC_ALL", line.words[0].c_str(), 1);
    };
    _commands["events"] = [this](const ScriptLine& line) {
        standins::DesktopPlatform* platform = standins::DesktopPlatform::Installed();
        if (platform == nullptr) throw Error("the analytics go to no file of this desktop's");
        // Each word names an event that must have come, in this order, among the others; a word
        // "-NAME" an event that must not have come at all. "NAME{Key=Value,...}" must also have
        // come with those parameters.
        std::vector<WantedEvent> wanted;
        std::vector<std::string> unwanted;
        for (const auto& word : line.words) {
            if (word.size() > 1 && word[0] == '-') {
                unwanted.push_back(word.substr(1));
            } else {
                wanted.push_back(WantedEvent::Parse(word));
            }
        }
        std::size_t next = 0;
        for (const auto& event : platform->Sink().TakeRecent()) {
            _out << event << '\n';
            const auto entry = TryParseJson(event);
            if (!entry || !entry->contains("event") || !(*entry)["event"].is_string()) continue;
            // A duration timer started for an event is not the event.
            if (entry->value("call", std::string()) == "timeEvent") continue;
            const auto name = (*entry)["event"].get<std::string>();
            if (std::find(unwanted.begin(), unwanted.end(), name) != unwanted.end())
                throw Error("the event {} came", name);
            if (next < wanted.size() && wanted[next].Matches(*entry)) ++next;
        }
        if (next < wanted.size()) throw Error("no event {} came after those before it", wanted[next].word);
    };
}

}  // namespace zindora::app
