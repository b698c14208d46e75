#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/net/http_result.h"

namespace zindora {

/// How a built request ended, as both keyed request stacks report it.
ZINDORA_ENUM(RequestState, Success = 0, Aborted = 1, Fail = 2);

/// One outcome of a built request, handed to its caller.
struct ResultInfo {
    std::string Key;
    /// The caller's token, handed back unchanged.
    std::any Tag;
    RequestState State = RequestState::Fail;
    /// As the client delivered it, a failing status included; null after a custom time-out.
    std::shared_ptr<const HttpResult> Response;
};

/// Finished with 200 to 299 or 304 is a success, aborted is aborted, everything else failed.
[[nodiscard]] RequestState StateOf(const HttpResult& result);

}  // namespace zindora
