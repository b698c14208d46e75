/*
 * Decides whether the rename button is offered and builds the support mail's link, working only on
 * the values passed in. For the link, MailBody writes the labelled lines, PercentEncode turns
 * subject and body into query text, and SupportMailLink joins the parts.
 */
#include "game/settings/settings_rules.h"

#include <array>

namespace zindora::settings {
namespace {

constexpr std::string_view kDefaultNameStart = "Player";
constexpr std::size_t kDefaultNameMinLength = 6;
constexpr std::string_view kLineBreak = "\n";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string MailBody(const SupportMailInfo& info) {
    std::string body;
    const auto line = [&body](std::string_view text) {
        body += text;
        body += kLineBreak;
    };
    line("My Suggestion/Feedback is");
    for (int i = 0; i < 4; ++i) line("");
    line("Please don't delete the information below");
    line("=========");
    line("GameName:" + info.productName);
    line("GameVersion:" + info.appVersion);
    line("Device Model:" + info.deviceModel);
    line("Platform:Android");
    line("OSversion:" + info.osText);
    if (!info.userId.empty()) line("UID:" + info.userId);
    line("Region:" + info.region);
    line("=========");
    line("Please don't delete the information above");
    return body;
}

}  // namespace

bool IsShowReNameBtn(std::string_view name) {
    if (name.empty()) return true;
    // Only the start is compared, and case matters: "Player" (6 bytes) and "Player12" pass, "Play"
    // and "player12" do not.
    return name.size() >= kDefaultNameMinLength && name.starts_with(kDefaultNameStart);
}

std::string PercentEncode(std::string_view text) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that a byte of 0x80 or more cannot become a negative table index below.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
            continue;
        }
        out += '%';
        // High half first, then low: a line break, 0x0A, becomes "%0A", and a two-byte UTF-8
        // letter becomes two such groups.
        out += kHex[c >> 4U];
        out += kHex[c & 0x0FU];
    }
    return out;
}

std::string SupportMailLink(const SupportMailInfo& info) {
    // With "Zindora 3D" and "1.2" this starts "Zindora 3D(1.2)", which is encoded as
    // "Zindora%203D%281.2%29".
    const std::string subject = info.productName + "(" + info.appVersion + ")'s feedback";
    return "mailto:" + info.address + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(MailBody(info));
}

}  // namespace zindora::settings
