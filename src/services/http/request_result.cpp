#include "services/http/request_result.h"

namespace zindora {

RequestState StateOf(const HttpResult& result) {
    if (result.IsSuccess()) return RequestState::Success;
    if (result.outcome == HttpOutcome::Aborted) return RequestState::Aborted;
    return RequestState::Fail;
}

}  // namespace zindora
