#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kill/child_process.h"
#include "kill/saved_files.h"

namespace zindora::kill {

/// What a run is started with.
struct KillSetup {
    std::uint64_t seed = 1;
    int kills = 20;
    /// Where the game's and the service's data folders go; each run begins them afresh.
    std::filesystem::path work;
    /// The folder of `zindora-drive` and `zindora-server`.
    std::filesystem::path programs;
};

/// The kill test: the game plays, buys and uploads in a `zindora-drive` process against a
/// `zindora-server` process, each on a data folder of its own, and is ended with SIGKILL at random
/// moments and started again on the same folder; now and then the service is killed too while it
/// is written to, and started again on its folder and port. The drive prints a ledger line of saved
/// values each time they are on the disk; after each kill the saved values the game left are read
/// and held against that ledger, and the next start against them. A last round lets the game run
/// until the purchases and the upload queues have drained, and holds the service's copy against
/// the game's. The chance comes from the seed alone, the moments of the kills from the clock.
class KillRun {
public:
    KillRun(const KillSetup& setup, std::ostream& out);
    ~KillRun();
    KillRun(const KillRun&) = delete;
    KillRun& operator=(const KillRun&) = delete;

    /// Throws `Error`, naming the seed, the round and the log that shows the fault, at the first one.
    void Run();

private:
    /// What a ledger line stands after, so that a kill can be placed between two of them.
    enum class Mark { Started, Won, BeforeBuy, Bought, Waited, Drained };
    struct Round;

    void StartService();
    void KillService();
    [[nodiscard]] Round Compose(const SavedValues& saved, bool last);
    /// Runs the round's game until the kill; returns whether the process was killed.
    bool Play(Round& round, bool last);
    void ReadLedger(Round& round, std::size_t& readTo);
    void CheckAfterKill(const Round& round, const SavedValues& left);
    void CheckRestart(const Round& round, const SavedValues& before);
    void CheckDrained(const SavedValues& saved);
    [[noreturn]] void Fail(const std::string& what, const std::filesystem::path& log);
    double Uniform(double low, double high);

    KillSetup _setup;
    std::ostream& _out;
    std::mt19937_64 _random;
    std::filesystem::path _gameDir;
    std::filesystem::path _serviceDir;
    int _port = 0;
    int _round = 0;
    std::optional<ChildProcess> _service;
    int _serviceKills = 0;
    int _bought = 0;
};

}  // namespace zindora::kill
