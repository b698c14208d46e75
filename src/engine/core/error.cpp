/*
 * Keeps a count and the latest message of exceptions caught at the engine's boundary, and logs
 * each one.
 */
#include "engine/core/error.h"

#include "engine/core/log.h"

namespace zindora {
namespace {

int faultCount = 0;
std::string lastFault;

// Rethrows to learn the type, so it must run inside a handler; with no exception active, `throw;`
// ends the process.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportFault(std::string_view where) noexcept {
    ++faultCount;
    lastFault = fmt::format("exception in {}: {}", where, DescribeCurrentException());
    Log::Write(LogSeverity::Exception, lastFault);
}

int FaultCount() {
    return faultCount;
}

const std::string& LastFault() {
    return lastFault;
}

}  // namespace zindora
