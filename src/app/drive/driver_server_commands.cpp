/*
 * Registers the script commands that steer and inspect the local game service. A command fetches
 * the service through LocalService when it runs, then picks its action by the first word together
 * with the number of words, and turns the rest into a call on the service. Words are parsed and
 * checked before that call, so a malformed number, reward list or file throws Error with the
 * service's settings untouched. Two paths read back instead: holds walks the stored JSON of a
 * user, and requests prints what was asked of the service in a repeatable order.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora::app {

server::GameService& Driver::LocalService() {
    // Asked for at each use, not kept: the damage command can reset _services between two script
    // lines, and a stored reference would then dangle.
    server::GameService* service = _services->Service();
    if (service == nullptr)
        throw Error("the servers come from a settings file; there is no local service to control");
    return *service;
}

// Without a local service this gives 0 where LocalService throws, so it can be called whichever
// servers are in use.
int Driver::HeldReplies() const {
    const server::GameService* service = _services->Service();
    return service != nullptr ? service->HeldCount() : 0;
}

namespace {

/// Checks a value the service keeps for a user: a table, then names into its JSON; a text is
/// compared as it stands, anything else as JSON.
void ExpectStored(server::GameService& service, const std::string& userText, const std::string& path,
                  const std::string& expected) {
    const auto user = ParseInt64(userText);
    if (!user) throw Error("{} is not a user id", userText);
    // A path without a dot leaves `dot` at npos: the table name is then the whole path, the loop
    // below does not run, and the table's entire document is compared.
    const auto dot = path.find('.');
    const std::string table = path.substr(0, dot);
    for (const auto& [name, body] : service.StoredTables(*user)) {
        if (name != table) continue;
        const auto document = TryParseJson(body);
        if (!document) throw Error("the service keeps {} of user {} as no JSON", table, userText);
        const Json* value = &*document;
        std::size_t at = dot;
        while (at != std::string::npos) {
            const std::size_t next = path.find('.', at + 1);
            // For "bag.items.7" the first round has at = 3 and next = 9 and takes "items"; the
            // second finds no further dot, takes "7" to the end of the path, and ends the loop.
            const std::string member = path.substr(at + 1, next == std::string::npos ? next : next - at - 1);
            // Only objects can be entered, so a path that leads on into an array, a number or a
            // text ends in the error below.
            const auto found = value->is_object() ? value->find(member) : value->end();
            if (!value->is_object() || found == value->end())
                throw Error("the service keeps no {} for user {}", path, userText);
            value = &*found;
            at = next;
        }
        // A stored text is matched without its JSON quotes; other values must equal what JsonText
        // writes, character for character.
        const std::string actual = value->is_string() ? value->get<std::string>() : JsonText(*value);
        if (actual != expected)
            throw Error("the service keeps {} of user {} as {}, not {}", path, userText, actual, expected);
        return;
    }
    throw Error("the service keeps no {} for user {}", table, userText);
}

/// "0|100,2|1" as (prop id, count) rows; "none" for a mail without rewards.
std::vector<std::pair<int, int>> ReadRewards(const std::string& text) {
    // "0|100,2|1" gives {0, 100} and {2, 1}. Rows keep their order and repeated ids stay separate;
    // one bad row rejects the whole list, as does a count of zero or less.
    std::vector<std::pair<int, int>> rewards;
    if (text == "none") return rewards;
    for (const std::string_view row : Split(text, ',')) {
        const auto parts = Split(row, '|');
        const auto id = parts.size() == 2 ? ParseInt64(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? ParseInt64(parts[1]) : std::nullopt;
        if (!id || !count || *count <= 0) throw Error("{} is no reward list such as 0|100,2|1 or none", text);
        rewards.emplace_back(static_cast<int>(*id), static_cast<int>(*count));
    }
    return rewards;
}

constexpr std::int64_t kSecondsPerDay = 86'400;
// Used when the mail command names no number of days; 7 days become 604,800 seconds.
constexpr double kDefaultMailDays = 7;

}  // namespace

void Driver::RegisterServerCommands() {
    _commands["server"] = [this](const ScriptLine& line) {
        const auto& words = line.words;
        if (words.empty()) throw Error("server takes down, up, delay, fail, garbage or clock");
        // Fetched before the first word is looked at, so with servers from a settings file even a
        // misspelt control reports the missing local service.
        server::GameService& service = LocalService();
        const std::string& what = words[0];
        if ((what == "down" || what == "up") && words.size() == 1) return service.SetDown(what == "down");
        if (what == "delay" && words.size() == 3) {
            const auto seconds = ParseDouble(words[2]);
            // The finite test is needed beside the sign test: a NaN compares false with 0 and
            // would otherwise pass. A delay of 0 is accepted.
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
                throw Error("{} is not a number of seconds", words[2]);
            return service.SetDelay(words[1], *seconds);
        }
        // Two words turn failing on for the path and a closing "off" turns it off; another third
        // word falls through to the usage error.
        if (what == "fail" && (words.size() == 2 || (words.size() == 3 && words[2] == "off")))
            return service.SetFailing(words[1], words.size() == 2);
        if (what == "garbage" && words.size() == 3) {
            // "off" is handled before the lookup, and an empty optional is what clears the garbage
            // for this path.
            if (words[2] == "off") return service.SetGarbage(words[1], std::nullopt);
            const auto kind = server::GarbageNamed(words[2]);
            if (!kind)
                throw Error("{} is no garbage: empty, cut, types, huge, negative, controls, bytes or off",
                            words[2]);
            return service.SetGarbage(words[1], kind);
        }
        if (what == "clock" && words.size() == 2) {
            const auto seconds = ParseDouble(words[1]);
            // Negative offsets are allowed and put the service behind the device. The offset
            // counts from the device's clock at this moment, not from an earlier clock command;
            // 1.5 becomes 1,500,000 microseconds.
            if (!seconds || !std::isfinite(*seconds)) throw Error("{} is not a number of seconds", words[1]);
            // Away from the device's clock by that much: a player whose clock is wrong.
            return service.SetClock(_device.wall + std::chrono::microseconds(static_cast<std::int64_t>(
                                                       std::llround(*seconds * 1e6))));
        }
        if (what == "pass" && words.size() == 2 && words[1] == "off") return service.SetPassSeasons({});
        if (what == "pass" && (words.size() == 4 || (words.size() == 5 && words[4] == "closed"))) {
            // One season, its start and end seconds from the device's clock.
            const auto from = ParseInt64(words[2]);
            // Both are offsets and may be negative: -3600 and 86400 describe a season that began
            // an hour ago and ends in a day. Equal values are refused, so a season is never empty.
            const auto to = ParseInt64(words[3]);
            if (!from || !to || *from >= *to)
                throw Error("{} {} is no start before an end", words[2], words[3]);
            const std::int64_t now =
                std::chrono::duration_cast<std::chrono::seconds>(_device.wall.time_since_epoch()).count();
            // The list handed over holds just this season; a fifth word "closed" makes it
            // unavailable while its times stay as given.
            return service.SetPassSeasons({{.issue = words[1],
                                            .start = now + *from,
                                            .end = now + *to,
                                            .available = words.size() == 4}});
        }
        if (what == "notices" && words.size() == 2) {
            if (words[1] == "off") return service.SetNotices(std::nullopt);
            // A file of the source tree, as the operators would publish it.
            const auto text = ReadFile(SourceRoot() / words[1]);
            if (!text) throw Error("cannot read the notices {}", words[1]);
            // Parsed only as a check: the service receives the file's text as it was read, not a
            // rewritten form.
            if (!TryParseJson(*text)) throw Error("the notices {} are no JSON", words[1]);
            return service.SetNotices(*text);
        }
        if (what == "content" && words.size() == 2) {
            if (words[1] == "off") return service.SetContent(std::nullopt);
            // "built": what the build makes for the service, the house video it serves.
            if (words[1] == "built") return service.SetContent(std::filesystem::path(ZINDORA_BUILT_CONTENT));
            const std::filesystem::path folder = SourceRoot() / words[1];
            // Checked here so that a mistyped folder fails on its own script line.
            if (!std::filesystem::is_directory(folder)) throw Error("there is no folder {}", words[1]);
            return service.SetContent(folder);
        }
        if (what == "holds" && words.size() == 4) return ExpectStored(service, words[1], words[2], words[3]);
        if (what == "mate" && (words.size() == 2 || words.size() == 3)) {
            // Stays empty when no user is named, which leaves that case to MateAct.
            std::optional<std::int64_t> user;
            if (words.size() == 3) {
                user = ParseInt64(words[2]);
                if (!user) throw Error("{} is not a user id", words[2]);
            }
            const std::string done = service.MateAct(words[1], user);
            _out << "mate: " << done << '\n';
            return;
        }
        if (what == "mail" && (words.size() == 5 || words.size() == 6)) {
            const auto user = ParseInt64(words[1]);
            if (!user) throw Error("{} is not a user id", words[1]);
            // The default is finite and positive, so the check below can fail only when a sixth
            // word exists, and reading words[5] for its message is in range.
            const auto days =
                words.size() == 6 ? ParseDouble(words[5]) : std::optional<double>(kDefaultMailDays);
            if (!days || !std::isfinite(*days) || *days <= 0)
                throw Error("{} is not a number of days", words[5]);
            // The script gives rewards before title and content, while SendMail takes them after.
            // Part days are rounded to whole seconds: 0.5 becomes 43,200.
            service.SendMail(*user, words[3], words[4], ReadRewards(words[2]),
                             static_cast<std::int64_t>(std::llround(*days * kSecondsPerDay)));
            return;
        }
        // Reached by an unknown control and also by a known one with the wrong number of words,
        // since the conditions above test both.
        throw Error(
            "server {} is not a control: down, up, delay PATH SECONDS, fail PATH [off], garbage PATH "
            "KIND|off, "
            "clock SECONDS, pass ISSUE FROM TO [closed]|off, "
            "notices FILE|off, content DIR|built|off, holds USER TABLE.FIELD VALUE, mate ACTION [USER], "
            "mail USER REWARDS TITLE CONTENT [DAYS]",
            line.rest);
    };
    _commands["requests"] = [this](const ScriptLine& line) {
        if (!line.words.empty()) throw Error("requests takes no words");
        // Requests in flight together are answered in whatever order the service's threads take
        // them, so a batch is printed in order of what was asked; the posts of one table, which
        // never overlap, keep the order they were answered in.
        auto requests = LocalService().TakeRequests();
        // Orders by path, then method, then the table, which is the first member up to its dot:
        // "bag.items" counts as "bag", and a request without members as an empty table. The views
        // point into the request, so it must be taken by reference and the key used while the
        // request lives.
        const auto key = [](const server::ServiceRequest& request) {
            std::string_view first;
            if (!request.members.empty()) first = request.members.front();
            return std::make_tuple(std::string_view(request.path), std::string_view(request.method),
                                   first.substr(0, first.find('.')));
        };
        // The sort has to be stable, because requests with equal keys must keep the order in which
        // they came.
        std::stable_sort(requests.begin(), requests.end(),
                         [&](const server::ServiceRequest& a, const server::ServiceRequest& b) {
                             return key(a) < key(b);
                         });
        for (const auto& request : requests) _out << request.Text() << '\n';
    };
}

}  // namespace zindora::app
