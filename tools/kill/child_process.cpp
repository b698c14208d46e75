/*
 * Starts a program with its output appended to a file and follows it until its exit status is
 * collected. The status is stored once, and from then on the calls answer from it without touching
 * the process id. Destroying the object kills and collects a child whose status is still unknown.
 */
#include "kill/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace zindora::kill {
namespace {

int StatusOf(int waited) {
    if (WIFEXITED(waited)) return WEXITSTATUS(waited);
    // Follows the shell's custom: a child ended by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(waited)) return 128 + WTERMSIG(waited);
    return 1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The descriptor itself closes at `execv`, while the copies made by `dup2` stay open.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw Error("cannot write {}", output.string());
    _id = fork();
    if (_id == 0) {
        // The child: only calls that are safe between fork and exec.
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) dup2(nothing, STDIN_FILENO);
        execv(argv[0], argv.data());
        // Reached only when `execv` fails.
        _exit(127);
    }
    close(file);
    if (_id < 0) throw Error("cannot start {}", arguments.front());
}

ChildProcess::~ChildProcess() {
    if (!_status) Kill();
}

void ChildProcess::Kill() {
    // A collected id may already belong to another process, so it must not be signalled.
    if (_status) return;
    ::kill(_id, SIGKILL);
    Wait();
}

std::optional<int> ChildProcess::Ended() {
    if (_status) return _status;
    int waited = 0;
    if (waitpid(_id, &waited, WNOHANG) == _id) _status = StatusOf(waited);
    return _status;
}

int ChildProcess::Wait() {
    if (_status) return *_status;
    int waited = 0;
    while (waitpid(_id, &waited, 0) < 0) {
        if (errno != EINTR) throw Error("lost the process {}", _id);
    }
    _status = StatusOf(waited);
    return *_status;
}

}  // namespace zindora::kill
