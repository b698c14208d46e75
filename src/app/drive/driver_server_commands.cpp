#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string_view>
#include <tuple>

#include "app/drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/number_text.h"

namespace zindora::app {

server::GameService& Driver::LocalService() {
    server::GameService* service = _services->Service();
    if (service == nullptr)
        throw Error("the servers come from a settings file; there is no local service to control");
    return *service;
}

int Driver::HeldReplies() const {
    const server::GameService* service = _services->Service();
    return service != nullptr ? service->HeldCount() : 0;
}

void Driver::RegisterServerCommands() {
    _commands["server"] = [this](const ScriptLine& line) {
        const auto& words = line.words;
        if (words.empty()) throw Error("server takes down, up, delay, fail or clock");
        server::GameService& service = LocalService();
        const std::string& what = words[0];
        if ((what == "down" || what == "up") && words.size() == 1) return service.SetDown(what == "down");
        if (what == "delay" && words.size() == 3) {
            const auto seconds = ParseDouble(words[2]);
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
                throw Error("{} is not a number of seconds", words[2]);
            return service.SetDelay(words[1], *seconds);
        }
        if (what == "fail" && (words.size() == 2 || (words.size() == 3 && words[2] == "off")))
            return service.SetFailing(words[1], words.size() == 2);
        if (what == "clock" && words.size() == 2) {
            const auto seconds = ParseDouble(words[1]);
            if (!seconds || !std::isfinite(*seconds)) throw Error("{} is not a number of seconds", words[1]);
            // Away from the device's clock by that much: a player whose clock is wrong.
            return service.SetClock(_device.wall + std::chrono::microseconds(static_cast<std::int64_t>(
                                                       std::llround(*seconds * 1e6))));
        }
        throw Error(
            "server {} is not a control: down, up, delay PATH SECONDS, fail PATH [off], clock SECONDS",
            line.rest);
    };
    _commands["requests"] = [this](const ScriptLine& line) {
        if (!line.words.empty()) throw Error("requests takes no words");
        // Requests in flight together are answered in whatever order the service's threads take
        // them, so a batch is printed in order of what was asked; the posts of one table, which
        // never overlap, keep the order they were answered in.
        auto requests = LocalService().TakeRequests();
        const auto key = [](const server::ServiceRequest& request) {
            std::string_view first;
            if (!request.members.empty()) first = request.members.front();
            return std::make_tuple(std::string_view(request.path), std::string_view(request.method),
                                   first.substr(0, first.find('.')));
        };
        std::stable_sort(requests.begin(), requests.end(),
                         [&](const server::ServiceRequest& a, const server::ServiceRequest& b) {
                             return key(a) < key(b);
                         });
        for (const auto& request : requests) _out << request.Text() << '\n';
    };
}

}  // namespace zindora::app
