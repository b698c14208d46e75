#include <algorithm>
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "app/drive/driver.h"
#include "app/service_host.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace zindora::app {
namespace {

/// No file of the process may grow past its present size: a phone whose storage is full.
void LimitFileSize(std::uintmax_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Error("cannot limit the size of files");
}

}  // namespace

void Driver::RegisterStorageCommands() {
    _commands["damage"] = [this](const ScriptLine& line) {
        if (line.words.size() != 1) throw Error("damage takes a file of the data folder");
        const auto file = PathInside(_setup.dataDir, line.words[0]);
        if (!file) throw Error("{} is no file of the data folder", line.words[0]);
        // Written over while the game is away, as a crash of the storage would leave it; a file of
        // the local service's while that is away too.
        const std::filesystem::path service = ServiceHost::ServiceFolder(_setup.dataDir);
        const bool ofService =
            std::mismatch(service.begin(), service.end(), file->begin(), file->end()).first == service.end();
        Stop();
        if (ofService) _services.reset();
        std::ofstream(*file, std::ios::binary | std::ios::trunc)
            << "these words were written over the file\n";
        if (ofService) StartServices();
        Start();
    };
    _commands["absent"] = [this](const ScriptLine& line) {
        if (line.words.empty()) throw Error("absent takes saved keys");
        for (const std::string& key : line.words) {
            if (_game->GetEngine().SavedValues().Find(key) != nullptr) throw Error("{} is still saved", key);
        }
    };
    _commands["disk"] = [this](const ScriptLine& line) {
        if (line.words.size() != 1 || (line.words[0] != "full" && line.words[0] != "free"))
            throw Error("disk takes full or free");
        _diskFull = line.words[0] == "full";
        _diskFullReported = false;
        if (!_diskFull) {
            const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            return;
        }
        // The save and its journal may keep what they hold but not grow.
        std::uintmax_t largest = 0;
        for (const char* name : {"saved.db", "saved.db-wal"}) {
            std::error_code missing;
            const auto size = std::filesystem::file_size(_setup.dataDir / name, missing);
            if (!missing) largest = std::max(largest, size);
        }
        LimitFileSize(largest);
    };
}

}  // namespace zindora::app
