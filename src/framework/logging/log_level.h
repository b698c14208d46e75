#pragma once

#include "engine/core/enum_names.h"

namespace zindora::nuvok {

/// How grave a log message is; a smaller value is graver. A log line shows the name.
ZINDORA_ENUM(LogLevel, None, Exception, Error, Assert, Warning, Info, Debug, Trace, Max);

/// Which messages carry the call stack: `None` gives one only to `Exception`, `Error` and
/// `Assert`; the others give one to every message, `Script` only with frames of our own sources.
ZINDORA_ENUM(LogStackTraceMode, None, Script, All);

}  // namespace zindora::nuvok
