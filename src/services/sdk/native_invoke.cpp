/*
 * Passes calls to the installed platform at once and holds its answers in a queue until a later
 * frame. Send appends a message under the mutex; NativeReceiver::Update takes those addressed to
 * its node's name and runs their handlers after the lock is released. The platform pointer and the
 * queue share that one mutex, which is not recursive, so code holding it must not call back into
 * NativeInvoke.
 */
#include "services/sdk/native_invoke.h"

#include <deque>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/hook.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/singletons/g_utils.h"

namespace zindora::sdk {
namespace {

struct Message {
    std::string object;
    std::string message;
    std::string text;
    /// The frame it was sent in; it is delivered in a later one.
    std::int64_t frame = 0;
};

struct State {
    std::mutex mutex;
    std::deque<Message> messages;
    HookPointer<std::shared_ptr<INativePlatform>> platform{"NativeInvoke::platform"};
};

State& Shared() {
    static State state;
    return state;
}

// Before a clock exists the frame is 0, so a message sent then waits until the clock has passed
// frame 0.
std::int64_t FrameNow() {
    return Clock::Exists() ? Clock::Get().Frame() : 0;
}

}  // namespace

ZINDORA_COMPONENT(NativeReceiver);

void NativeInvoke::SetPlatform(std::shared_ptr<INativePlatform> platform) {
    const std::lock_guard lock(Shared().mutex);
    Shared().platform = std::move(platform);
}

// The lock covers the lookup alone. The callers invoke after it is released, so a platform that
// answers with Send from inside Invoke does not lock the mutex twice.
INativePlatform* NativeInvoke::Platform() {
    const std::lock_guard lock(Shared().mutex);
    return Shared().platform.Get().get();
}

NativeResult NativeInvoke::CallInstance(std::string_view className, std::string_view method,
                                        std::vector<NativeArg> args) {
    INativePlatform* platform = Platform();
    if (platform == nullptr) return {};
    return platform->Invoke(className, true, method, args);
}

NativeResult NativeInvoke::CallStatic(std::string_view className, std::string_view method,
                                      std::vector<NativeArg> args) {
    INativePlatform* platform = Platform();
    if (platform == nullptr) return {};
    return platform->Invoke(className, false, method, args);
}

// Reads without converting: the whole number 1 or the text "true" gives false, as does no result.
bool NativeInvoke::AsBool(const NativeResult& result) {
    const bool* value = std::get_if<bool>(&result);
    return value != nullptr && *value;
}

std::int64_t NativeInvoke::AsInt64(const NativeResult& result) {
    const std::int64_t* value = std::get_if<std::int64_t>(&result);
    return value != nullptr ? *value : 0;
}

std::string NativeInvoke::AsText(const NativeResult& result) {
    const std::string* value = std::get_if<std::string>(&result);
    return value != nullptr ? *value : std::string();
}

// A null pointer means no parameters and stays silent; an array or a plain value is logged and
// also becomes the null object.
NativeObject NativeInvoke::ConvertDictionaryToJsonObject(const Json* dictionary) {
    if (dictionary == nullptr) return {};
    if (!dictionary->is_object()) {
        Log::Error("ThinkingAnalytics: unexpected exception: {} is not a dictionary",
                   dictionary->type_name());
        return {};
    }
    return {JsonText(*dictionary)};
}

void NativeInvoke::Send(std::string object, std::string message, std::string text) {
    const std::int64_t frame = FrameNow();
    const std::lock_guard lock(Shared().mutex);
    Shared().messages.push_back({std::move(object), std::move(message), std::move(text), frame});
}

// Only the queue is emptied: the platform and the receivers' handlers stay.
void NativeInvoke::Reset() {
    const std::lock_guard lock(Shared().mutex);
    Shared().messages.clear();
}

void NativeReceiver::Declare([[maybe_unused]] Declaration<NativeReceiver>& declare) {}

NativeReceiver& NativeReceiver::Ensure(std::string_view objectName) {
    return GUtils::GetDontDestroyObject(objectName).GetOrAddComponent<NativeReceiver>();
}

void NativeReceiver::On(const std::string& message, Handler handler) {
    _handlers[message] = std::move(handler);
}

void NativeReceiver::Update() {
    const std::string& name = GetNode().Name();
    const std::int64_t frame = FrameNow();
    std::vector<Message> mine;
    {
        const std::lock_guard lock(Shared().mutex);
        auto& queue = Shared().messages;
        for (auto it = queue.begin(); it != queue.end();) {
            // Strictly earlier: a message sent in frame 10 is passed over by an Update in frame 10
            // and taken in frame 11. The scan runs front to back, so a receiver gets its messages
            // in the order they were queued.
            if (it->object == name && it->frame < frame) {
                mine.push_back(std::move(*it));
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const Message& message : mine) {
        const auto handler = _handlers.find(message.message);
        // The message has already left the queue, so one without a handler is dropped, not kept
        // for a later On.
        if (handler == _handlers.end()) {
            Log::Warning("{} has no handler {}", name, message.message);
            continue;
        }
        // A copy: the handler may replace itself.
        const Handler run = handler->second;
        run(message.text);
    }
}

}  // namespace zindora::sdk
