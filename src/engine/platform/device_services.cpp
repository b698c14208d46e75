/*
 * Gives the game rumble, links and the clipboard through SDL. The constructor keeps a haptic
 * device only if it can rumble, and a null _haptic makes Impact do nothing. Web and mail links
 * each pass their own check first and then share one way out, which a sink set for the whole
 * process can take over from SDL.
 */
#include "engine/platform/device_services.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL.h>

namespace zindora {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(ImpactStrength strength) {
    switch (strength) {
        case ImpactStrength::Light: return {0.25f, 20};
        case ImpactStrength::Medium: return {0.5f, 35};
        case ImpactStrength::Heavy: return {0.9f, 60};
    }
    // Reached only by a value outside the named ones, which then feels like Medium.
    return {0.5f, 35};
}

}  // namespace

DeviceServices::DeviceServices() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic != nullptr && SDL_HapticRumbleInit(haptic) == 0) {
        _haptic = haptic;
    } else if (haptic != nullptr) {
        SDL_HapticClose(haptic);
    }
}

DeviceServices::~DeviceServices() {
    // The device has to close before the subsystem it belongs to is shut down.
    if (_haptic != nullptr) SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DeviceServices::Impact(ImpactStrength strength) {
    if (_haptic == nullptr) return;
    const Rumble rumble = RumbleOf(strength);
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), rumble.strength, rumble.milliseconds);
}

bool DeviceServices::IsWebLink(std::string_view url) {
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    const bool clean =
        std::ranges::none_of(url, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
    return clean && (startsWith("http://") || startsWith("https://"));
}

namespace {

std::function<void(const std::string&)>& LinkSink() {
    // Built on first use and shared by every DeviceServices. It is empty until SetLinkSink fills
    // it, and setting an empty one later brings SDL back.
    static std::function<void(const std::string&)> sink;
    return sink;
}

bool Hand(std::string_view link) {
    if (LinkSink()) {
        LinkSink()(std::string(link));
        // The sink returns nothing, so handing the link over counts as success.
        return true;
    }
    // SDL starts the desktop's opener with the link as its one argument; no shell reads it.
    return SDL_OpenURL(std::string(link).c_str()) == 0;
}

}  // namespace

bool DeviceServices::OpenLink(std::string_view url) {
    if (!IsWebLink(url)) return false;
    return Hand(url);
}

bool DeviceServices::IsMailLink(std::string_view link) {
    constexpr std::string_view kScheme = "mailto:";
    if (link.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(link[i])) != kScheme[i]) return false;
    // What percent-encoding leaves, and the marks that join an address to its subject and body.
    constexpr std::string_view kMarks = "%@.-_~?&=+";
    return std::ranges::all_of(link.substr(kScheme.size()), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test comes first because isalnum may accept higher bytes in some locales. A
        // space has to arrive as %20.
        return byte < 0x80 && (std::isalnum(byte) != 0 || kMarks.find(c) != std::string_view::npos);
    });
}

bool DeviceServices::OpenMail(std::string_view link) {
    if (!IsMailLink(link)) return false;
    return Hand(link);
}

void DeviceServices::SetLinkSink(std::function<void(const std::string&)> sink) {
    LinkSink() = std::move(sink);
}

void DeviceServices::CopyText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::optional<std::string> DeviceServices::PastedText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::nullopt;
    // SDL hands over memory that the caller must free, so the text is copied first.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace zindora
