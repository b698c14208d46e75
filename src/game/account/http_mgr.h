#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/net/http_request.h"
#include "engine/net/http_result.h"
#include "engine/scene/component.h"

namespace zindora::account {

/// A request in flight that a login may call off. The tag marks one that was aborted on purpose, so
/// that its completion says nothing to the player.
struct TaggedRequest {
    static constexpr const char* kAbortTag = "AbortRequest";

    HttpRequestId id;
    std::string tag;

    [[nodiscard]] bool IsAborted() const { return tag == kAbortTag; }
};

/// The token endpoint's client, on the login's object: one request at a time with one callback
/// slot, and every failure told to the log in its own words. Only the address goes to the log, never
/// the form, which carries the client secret and the guest's device id.
class HttpMgr : public Component {
public:
    using Done = Callback<const HttpResult*>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// A form post; `done` gets the reply for a success status, null for every other outcome. A
    /// later request takes the slot, so an earlier one's completion goes to the later callback.
    HttpRequestId Post(const std::string& url, const std::vector<HttpHeader>& headers, const Form& parameters,
                       Done done);
    /// The same as a plain GET.
    HttpRequestId Git(const std::string& url, Done done);
    void Abort(HttpRequestId request) const;

private:
    HttpRequestId Send(HttpRequest request, Done done);
    void Completed(const HttpResult& result);

    Done _cback;
};

}  // namespace zindora::account
