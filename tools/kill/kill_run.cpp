#include "kill/kill_run.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/number_text.h"

namespace zindora::kill {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The saved values that the ledger follows: the login, the progress, the purchases and their goods.
constexpr std::string_view kLedgerKeys = "Account.userid User.maxlv Track.buyNum Bag.prop.Money";
/// Values that the game only ever raises.
constexpr std::string_view kRising[] = {"User.maxlv", "Track.buyNum"};
/// The store row bought, the coins pack of the Shop tab, and the coins it grants.
constexpr int kStoreRow = 4;
constexpr int kPackCoins = 2800;
constexpr int kBlocksPerRound = 40;
/// The bot wins every level up to here; past it, it plays the levels it has won again.
constexpr int kTopLevel = 40;
constexpr int kFirstReplayed = 4;
/// Long enough for a late purchase to arrive and for every table's queue to go up, retries included.
constexpr double kDrainSeconds = 90.0;
/// Real time: a round that shows no level in this long is stuck, and so is a service that does not
/// say where it listens.
constexpr Seconds kRoundPatience{180.0};
constexpr Seconds kServicePatience{20.0};
constexpr std::chrono::milliseconds kPoll{5};

std::int64_t Whole(const SavedValues& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return 0;
    return ParseInt64(found->second).value_or(0);
}

std::string Value(const SavedValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

std::string Tail(const std::filesystem::path& log, std::size_t lines) {
    std::ifstream in(log);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::string tail;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + '\n';
    return tail;
}

/// Whether the service's value stands for the game's saved text of the same field.
bool Agrees(const Json& cloud, const std::string& saved) {
    if (cloud.is_string()) return cloud.get<std::string>() == saved;
    if (cloud.is_boolean()) return saved == (cloud.get<bool>() ? "1" : "0") || saved == JsonText(cloud);
    if (cloud.is_number()) {
        const auto number = ParseDouble(saved);
        const double wanted = cloud.get<double>();
        return number && std::abs(*number - wanted) <= 1e-4 * std::max(1.0, std::abs(wanted));
    }
    const auto parsed = TryParseJson(saved);
    return parsed && *parsed == cloud;
}

/// Holds every field of a table that the service keeps against the game's saved values: a member
/// the game keeps whole is compared whole, an object that it keeps member by member by its members.
void CompareDocument(const std::string& path, const Json& cloud, const SavedValues& saved,
                     std::vector<std::string>& differences) {
    const auto found = saved.find(path);
    if (found != saved.end()) {
        if (!Agrees(cloud, found->second)) {
            differences.push_back(Format("{0} is {1} on the service and {2} in the game", path,
                                         JsonText(cloud), found->second));
        }
        return;
    }
    // A field the game never wrote holds its default, which only the game knows.
    if (!cloud.is_object()) return;
    for (const auto& [member, value] : cloud.items())
        CompareDocument(path + "." + member, value, saved, differences);
}

}  // namespace

struct KillRun::Round {
    std::filesystem::path script;
    std::filesystem::path log;
    /// What each ledger line of the script stands after, in order.
    std::vector<Mark> marks;
    /// The lines the game printed, in order.
    std::vector<SavedValues> ledger;
};

KillRun::KillRun(const KillSetup& setup, std::ostream& out)
    : _setup(setup),
      _out(out),
      _random(setup.seed),
      _gameDir(setup.work / "game"),
      _serviceDir(setup.work / "service") {
    // A run begins afresh, also in a folder that an earlier run left.
    std::filesystem::remove_all(_gameDir);
    std::filesystem::remove_all(_serviceDir);
    std::filesystem::remove_all(setup.work / "rounds");
    std::filesystem::remove(setup.work / "service.log");
    std::filesystem::create_directories(_gameDir);
    std::filesystem::create_directories(_serviceDir);
    std::filesystem::create_directories(setup.work / "rounds");
}

KillRun::~KillRun() = default;

double KillRun::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

void KillRun::Fail(const std::string& what, const std::filesystem::path& log) {
    throw Error("seed {}, round {}: {}\n(the folders are kept in {}; the end of {}:)\n{}", _setup.seed,
                _round, what, _setup.work.string(), log.filename().string(), Tail(log, 30));
}

void KillRun::StartService() {
    const std::filesystem::path log = _setup.work / "service.log";
    const std::string_view marker = "zindora-server: http://127.0.0.1:";
    // The first start takes a free port, and every later one the same: the game keeps the address
    // it read at its start. A port that the killed service held may take a moment to come free.
    constexpr int kTries = 20;
    for (int tries = 1;; ++tries) {
        const auto before = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
        _service.emplace(std::vector<std::string>{(_setup.programs / "zindora-server").string(), "--data-dir",
                                                  _serviceDir.string(), "--port", std::to_string(_port)},
                         log);
        const auto started = Clock::now();
        for (;;) {
            std::ifstream in(log);
            in.seekg(static_cast<std::streamoff>(before));
            for (std::string line; std::getline(in, line);) {
                if (!line.starts_with(marker)) continue;
                _port = ParseInt(std::string_view(line).substr(marker.size(), line.find(',') - marker.size()))
                            .value_or(0);
                if (_port == 0) Fail("the service names no port: " + line, log);
                return;
            }
            if (const auto status = _service->Ended()) {
                if (_port != 0 && tries < kTries) break;
                Fail(Format("the service ended at its start with status {0}", *status), log);
            }
            if (Clock::now() - started > kServicePatience) Fail("the service did not start", log);
            std::this_thread::sleep_for(kPoll);
        }
        std::this_thread::sleep_for(10 * kPoll);
    }
}

void KillRun::KillService() {
    _service->Kill();
    ++_serviceKills;
}

KillRun::Round KillRun::Compose(const SavedValues& saved, bool last) {
    Round round;
    const std::string name = Format("round-{0:D3}", _round);
    round.script = _setup.work / "rounds" / (name + ".drive");
    round.log = _setup.work / "rounds" / (name + ".log");
    std::ostringstream script;
    const auto ledger = [&](Mark mark) {
        script << "committed " << kLedgerKeys << '\n';
        round.marks.push_back(mark);
    };
    std::int64_t level = Whole(saved, "User.maxlv");
    // A player past the first levels, whose wins open straight onto the results.
    if (level < 3) {
        script << "set User.maxlv 3\nset User.isSkipPigAnim 1\nwait 0.1\nrestart\n";
        level = 3;
    }
    script << "wait 8\n";
    const bool late = !last && std::bernoulli_distribution(0.5)(_random);
    script << "billing " << (late ? "late" : "ok") << '\n';
    ledger(Mark::Started);
    const auto win = [&] {
        const std::int64_t next = level < kTopLevel ? ++level
                                                    : std::uniform_int_distribution<std::int64_t>(
                                                          kFirstReplayed, kTopLevel)(_random);
        script << "play " << next << "\nwin\nwait 2\n";
        ledger(Mark::Won);
    };
    if (last) {
        win();
        script << "wait " << kDrainSeconds << '\n';
        ledger(Mark::Drained);
    } else {
        win();
        for (int block = 1; block < kBlocksPerRound; ++block) {
            const double pick = Uniform(0.0, 1.0);
            if (pick < 0.45) {
                win();
            } else if (pick < 0.8) {
                ledger(Mark::BeforeBuy);
                script << "buy " << kStoreRow << "\nwait 1\n";
                ledger(Mark::Bought);
            } else {
                script << "wait " << static_cast<int>(Uniform(2.0, 12.0)) << '\n';
                ledger(Mark::Waited);
            }
        }
    }
    std::ofstream(round.script) << script.str();
    return round;
}

void KillRun::ReadLedger(Round& round, std::size_t& readTo) {
    std::ifstream in(round.log);
    in.seekg(static_cast<std::streamoff>(readTo));
    std::string line;
    while (std::getline(in, line) && !in.eof()) {
        readTo += line.size() + 1;
        if (!line.starts_with("committed ")) continue;
        SavedValues values;
        std::istringstream words(line.substr(std::string_view("committed ").size()));
        for (std::string word; words >> word;) {
            const auto equals = word.find('=');
            if (equals != std::string::npos) values[word.substr(0, equals)] = word.substr(equals + 1);
        }
        round.ledger.push_back(std::move(values));
    }
}

bool KillRun::Play(Round& round, bool last) {
    const std::uint64_t driveSeed = _random();
    ChildProcess game({(_setup.programs / "zindora-drive").string(), "--data-dir", _gameDir.string(),
                       "--settings", (_serviceDir / "settings.json").string(), "--seed",
                       std::to_string(driveSeed), round.script.string()},
                      round.log);
    const auto started = Clock::now();
    // A quarter of the kills fall in the boot; the others once the game has reached a level.
    const bool inBoot = std::bernoulli_distribution(0.25)(_random);
    const Seconds killAfter{inBoot ? Uniform(0.2, 2.5) : Uniform(0.0, 4.0)};
    const bool serviceKill = !last && std::bernoulli_distribution(0.35)(_random);
    const Seconds serviceKillAt{Uniform(0.5, 5.0)};
    const Seconds serviceDown{Uniform(0.0, 1.5)};
    std::optional<Clock::time_point> reached;
    std::optional<Clock::time_point> serviceKilled;
    bool serviceIsDown = false;
    std::size_t readTo = 0;
    for (;;) {
        std::this_thread::sleep_for(kPoll);
        const auto now = Clock::now();
        ReadLedger(round, readTo);
        if (!reached && round.ledger.size() >= 2) reached = now;
        if (const auto status = game.Ended()) {
            ReadLedger(round, readTo);
            if (serviceIsDown) StartService();
            if (*status != 0) Fail(Format("the game ended with status {0}", *status), round.log);
            if (round.ledger.size() != round.marks.size())
                Fail("the game ended before its script did", round.log);
            return false;
        }
        if (serviceKill && !serviceKilled && now - started >= serviceKillAt) {
            KillService();
            serviceKilled = now;
            serviceIsDown = true;
        }
        if (serviceIsDown && now - *serviceKilled >= serviceDown) {
            StartService();
            serviceIsDown = false;
        }
        if (!last) {
            const auto from = inBoot ? std::optional(started) : reached;
            if (from && now - *from >= killAfter) {
                game.Kill();
                ReadLedger(round, readTo);
                if (serviceIsDown) StartService();
                _out << Format("round {0}: killed {1:F2} s after {2}, {3} ledger lines{4}\n", _round,
                               killAfter.count(), inBoot ? "its start" : "its first level",
                               round.ledger.size(), serviceKilled ? ", the service killed once" : "");
                return true;
            }
        }
        if (!reached && now - started > kRoundPatience) Fail("the game reached no level", round.log);
    }
}

void KillRun::CheckRestart(const Round& round, const SavedValues& before) {
    if (round.ledger.empty()) return;
    const SavedValues& first = round.ledger.front();
    // What the last game left on the disk is what this one starts from: nothing of it is lost, and
    // the boot only adds (a purchase that came while the game was away).
    for (const std::string_view key : kRising) {
        if (Whole(first, key) < Whole(before, key))
            Fail(Format("{0} was {1} on the disk and {2} after the start", key, Whole(before, key),
                        Whole(first, key)),
                 round.log);
    }
    if (Whole(first, "Bag.prop.Money") < Whole(before, "Bag.prop.Money"))
        Fail(Format("the coins were {0} on the disk and {1} after the start", Whole(before, "Bag.prop.Money"),
                    Whole(first, "Bag.prop.Money")),
             round.log);
    const std::string user = Value(before, "Account.userid");
    if (!user.empty() && Value(first, "Account.userid") != user)
        Fail(Format("the user {0} on the disk became {1} after the start", user,
                    Value(first, "Account.userid")),
             round.log);
}

void KillRun::CheckAfterKill(const Round& round, const SavedValues& left) {
    if (round.ledger.empty()) return;
    const SavedValues& last = round.ledger.back();
    for (const std::string_view key : kRising) {
        if (Whole(left, key) < Whole(last, key))
            Fail(Format("{0} was committed as {1} and the disk holds {2} after the kill", key,
                        Whole(last, key), Whole(left, key)),
                 round.log);
    }
    const std::string user = Value(last, "Account.userid");
    if (!user.empty() && Value(left, "Account.userid") != user)
        Fail(Format("the user {0} was committed and the disk holds {1} after the kill", user,
                    Value(left, "Account.userid")),
             round.log);
    // Killed during a purchase: its goods and its record are both on the disk or neither is.
    if (round.marks[round.ledger.size() - 1] != Mark::BeforeBuy) return;
    const std::int64_t bought = Whole(left, "Track.buyNum") - Whole(last, "Track.buyNum");
    const std::int64_t coins = Whole(left, "Bag.prop.Money") - Whole(last, "Bag.prop.Money");
    if (!(bought == 0 && coins == 0) && !(bought == 1 && coins == kPackCoins))
        Fail(Format("killed during a purchase, the disk holds {0} purchases more and {1} coins more", bought,
                    coins),
             round.log);
}

void KillRun::CheckDrained(const SavedValues& saved) {
    const std::filesystem::path log = _setup.work / "rounds" / Format("round-{0:D3}.log", _round);
    const std::string user = Value(saved, "Account.userid");
    if (user.empty()) Fail("the game never logged in", log);
    // Every table's queue went up.
    const std::string queues = "DispatchQueueStorage." + user + ".";
    for (auto entry = saved.lower_bound(queues); entry != saved.end() && entry->first.starts_with(queues);
         ++entry) {
        if (entry->second != "[]") Fail(Format("{0} still holds {1}", entry->first, entry->second), log);
    }
    // Every purchase that the payment service took was granted once, and each was confirmed.
    const auto billing = TryParseJson(ReadFile(_gameDir / "billing.json").value_or(""));
    if (!billing || !billing->is_object()) Fail("the payment service left no record of its purchases", log);
    _bought = billing->value("bought", 0);
    if (Whole(saved, "Track.buyNum") != _bought)
        Fail(Format("the payment service took {0} purchases and the game granted {1}", _bought,
                    Whole(saved, "Track.buyNum")),
             log);
    if (billing->contains("results") && !(*billing)["results"].empty())
        Fail(Format("the payment service still holds results the game did not confirm: {0}",
                    JsonText((*billing)["results"])),
             log);
    // The service's copy agrees with the game's fields.
    std::vector<std::string> differences;
    for (const auto& [name, body] : ReadDocuments(_serviceDir / "service.db", *ParseInt64(user))) {
        const auto document = TryParseJson(body);
        if (!document) {
            differences.push_back(Format("the service keeps {0} as no JSON", name));
            continue;
        }
        CompareDocument(name, *document, saved, differences);
    }
    if (!differences.empty()) {
        std::string all;
        for (const std::string& difference : differences) all += "\n  " + difference;
        Fail("the service's copy differs from the game's:" + all, log);
    }
}

void KillRun::Run() {
    _out << Format("kill test: seed {0}, {1} kills, in {2}\n", _setup.seed, _setup.kills,
                   _setup.work.string());
    _out.flush();
    StartService();
    int kills = 0;
    int clean = 0;
    SavedValues saved;
    for (_round = 1;; ++_round) {
        const bool last = kills == _setup.kills;
        Round round = Compose(saved, last);
        const bool killed = Play(round, last);
        CheckRestart(round, saved);
        saved = ReadSavedValues(_gameDir / "saved.db");
        if (last) break;
        if (killed) {
            CheckAfterKill(round, saved);
            ++kills;
        } else {
            ++clean;
        }
        _out.flush();
    }
    CheckDrained(saved);
    _out << Format(
        "kill test passed: seed {0}, {1} kills of the game ({2} rounds ended by themselves), {3} of the "
        "service; "
        "level {4}, {5} purchases granted once each, the service's copy agrees\n",
        _setup.seed, kills, clean, _serviceKills, Whole(saved, "User.maxlv"), _bought);
}

}  // namespace zindora::kill
