#pragma once

#include <string>
#include <string_view>

namespace zindora::settings {

/// Whether the settings panel offers the rename button: while the player has no name, or still has
/// the generated kind ("Player" and digits), so that it goes once they chose a name of their own.
[[nodiscard]] bool IsShowReNameBtn(std::string_view name);

/// Every byte but the unreserved letters, digits and "-._~" as "%XX": a text that goes into a link's
/// query whatever it holds, so that it can neither end the field nor add another.
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// What the support mail tells the team about the player's game and device.
struct SupportMailInfo {
    std::string address;
    std::string productName;
    std::string appVersion;
    std::string deviceModel;
    std::string osText;
    /// Left out of the body when empty.
    std::string userId;
    std::string region;
};

/// The "mailto:" link of the support mail, its subject and body percent-encoded; the address is a
/// setting and goes in as it stands.
[[nodiscard]] std::string SupportMailLink(const SupportMailInfo& info);

}  // namespace zindora::settings
