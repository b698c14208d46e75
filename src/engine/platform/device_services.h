#pragma once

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
    bool OpenLink(std::string_view url);
    /// True for "http://" and "https://" addresses.
    [[nodiscard]] static bool IsWebLink(std::string_view url);

    void CopyText(const std::string& text);
    [[nodiscard]] std::optional<std::string> PastedText() const;

private:
    void* _haptic = nullptr;
};

}  // namespace zindora
