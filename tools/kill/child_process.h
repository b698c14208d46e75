#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zindora::kill {

/// A program of the build run as a process of its own, its output and errors appended to one file,
/// so that the harness can end it as the system would: with SIGKILL, at any instruction.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output);
    /// A process still running is killed: the harness leaves nothing behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// SIGKILL, then waits for it to be gone.
    void Kill();
    /// The exit status once it has ended by itself (128 + the signal when one ended it); nothing while
    /// it runs.
    [[nodiscard]] std::optional<int> Ended();
    /// Waits for it to end by itself.
    int Wait();

private:
    pid_t _id = -1;
    std::optional<int> _status;
};

}  // namespace zindora::kill
