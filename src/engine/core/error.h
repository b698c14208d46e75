#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zindora {

/// What our own code throws. The message is one line that a person can act on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Logs and counts the exception being handled. `where` says what was running: "tween", "update".
void ReportFault(std::string_view where) noexcept;

/// Exceptions that have reached the engine in this process. The game plays on; tests and tools fail.
[[nodiscard]] int FaultCount();
[[nodiscard]] const std::string& LastFault();

/// Runs game code so that its failure cannot take the rest of the frame with it.
template <class Work>
void Guarded(std::string_view where, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportFault(where);
    }
}

}  // namespace zindora
