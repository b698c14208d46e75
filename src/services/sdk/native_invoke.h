#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component_type.h"

namespace zindora::sdk {

/// A JSON object for the platform side, or its null object.
struct NativeObject {
    std::optional<std::string> json;
};

/// One plain argument of a platform call.
using NativeArg = std::variant<bool, int, std::int64_t, double, std::string, NativeObject>;
/// What a platform call returns: nothing, a truth value, a whole number or a text.
using NativeResult = std::variant<std::monostate, bool, std::int64_t, std::string>;

/// The phone's side of the services, reached by class and method name. A phone build implements
/// it over its platform's foreign calls; the desktop fills it with stand-ins. Calls never wait for
/// the service: where one answers, it sends a message to a receiver object (`NativeInvoke::Send`).
class INativePlatform {
public:
    virtual ~INativePlatform() = default;

    /// Calls `method` of `className`: on the object its static "getInstance" returns when
    /// `onInstance`, else the static method itself.
    virtual NativeResult Invoke(std::string_view className, bool onInstance, std::string_view method,
                                const std::vector<NativeArg>& args) = 0;
};

/// The one door between the game's bridges and the platform. The bridges call by name; answers come
/// back as messages with one text argument, addressed to a receiver object by its name, and are
/// delivered on the main thread no earlier than the frame after they were sent.
class NativeInvoke {
public:
    /// The app installs the platform; without one every call does nothing and returns nothing.
    static void SetPlatform(std::shared_ptr<INativePlatform> platform);
    [[nodiscard]] static INativePlatform* Platform();

    static NativeResult CallInstance(std::string_view className, std::string_view method,
                                     std::vector<NativeArg> args = {});
    static NativeResult CallStatic(std::string_view className, std::string_view method,
                                   std::vector<NativeArg> args = {});
    [[nodiscard]] static bool AsBool(const NativeResult& result);
    [[nodiscard]] static std::int64_t AsInt64(const NativeResult& result);
    [[nodiscard]] static std::string AsText(const NativeResult& result);

    /// A parameter dictionary as a platform JSON object; none gives the null object.
    [[nodiscard]] static NativeObject ConvertDictionaryToJsonObject(const Json* dictionary);

    /// The platform's answer to `object`'s handler `message`. Safe from any thread.
    static void Send(std::string object, std::string message, std::string text);
    /// Messages still waiting, and those for receivers that are gone, are dropped (a new game).
    static void Reset();
};

/// The receiver of a bridge's messages: a component on a persistent node named after the bridge,
/// kept across scene loads. Each frame it takes the messages addressed to its node's name.
class NativeReceiver : public Component {
public:
    using Handler = std::function<void(const std::string&)>;

    static void Declare(Declaration<NativeReceiver>& declare);

    /// The receiver object of that name, made on first use.
    static NativeReceiver& Ensure(std::string_view objectName);

    /// Replaces the handler of `message`.
    void On(const std::string& message, Handler handler);
    [[nodiscard]] bool HasHandlers() const { return !_handlers.empty(); }

protected:
    void Update() override;

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace zindora::sdk
