#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

enum class ImpactStrength { Light, Medium, Heavy };

/// The small services of the device beyond the window: a haptic tap, the clipboard, and the web
/// browser. On a desktop without a rumble device a tap does nothing.
class DeviceServices {
public:
    DeviceServices();
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    void Impact(ImpactStrength strength);

    /// Only web addresses open: a link comes from data that a server may send, and another scheme
    /// could start a program or open a file. Returns whether the browser took it.
    static bool OpenLink(std::string_view url);
    /// True for "http://" and "https://" addresses.
    [[nodiscard]] static bool IsWebLink(std::string_view url);
    /// A new mail in the mail program: only a "mailto:" link whose parts are percent-encoded, so
    /// that nothing in it can name another recipient's field or reach a program as more than one
    /// argument. Like web links it goes to the system's opener directly, never through a shell.
    static bool OpenMail(std::string_view link);
    [[nodiscard]] static bool IsMailLink(std::string_view link);
    /// Where links go instead of the system's opener, for the test tool; empty gives them back.
    static void SetLinkSink(std::function<void(const std::string&)> sink);

    void CopyText(const std::string& text);
    [[nodiscard]] std::optional<std::string> PastedText() const;

private:
    void* _haptic = nullptr;
};

}  // namespace zindora
