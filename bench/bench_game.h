#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/drive/driver.h"

namespace zindora {
class Body;
}

namespace zindora::bench {

/// The processor time this thread has used, in seconds: what a frame costs, whatever else the
/// machine is doing.
[[nodiscard]] double ThreadSeconds();

/// Allocations made on this thread since the program started.
[[nodiscard]] std::uint64_t ThreadAllocations();

/// The bytes that `new` holds now, on every thread: the C++ code's heap, ours and the standard
/// library's, without what C libraries take with `malloc`.
[[nodiscard]] std::int64_t HeldByNew();

/// The game offscreen on the drive's virtual clock, in a data folder of its own that goes with it,
/// played into a level and filled with toys of the level's kinds.
class PlayBench {
public:
    explicit PlayBench(std::uint64_t seed);
    ~PlayBench();
    PlayBench(const PlayBench&) = delete;
    PlayBench& operator=(const PlayBench&) = delete;

    /// Runs drive commands; throws `Error` with the failing line.
    void Run(const std::string& script);
    /// Runs one drive command on its own, without the frame a script's next line would wait for.
    void Execute(const std::string& line);
    /// Starts a level and waits until its first wave has landed, with time enough on its clock.
    void StartLevel(int level);
    /// Drops triples of the board's kinds until `pieces` are shown on it; the new ones fall together.
    void FillBoard(int pieces);
    /// One frame of a sixtieth of a second, without drawing.
    void Frame() { _driver->Wait(1.0 / 60.0); }

    /// The pieces shown on the board, and their kinds.
    [[nodiscard]] int Pieces() const;
    [[nodiscard]] int Kinds() const;
    /// The bodies of the pieces that physics moves.
    [[nodiscard]] std::vector<Body*> PieceBodies() const;
    [[nodiscard]] bool PileAsleep() const;

    [[nodiscard]] app::Game& Game() { return _driver->GetGame(); }
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::ostringstream _out;
    std::unique_ptr<app::Driver> _driver;
};

}  // namespace zindora::bench
