#pragma once

#include <string>

#include "engine/core/math.h"

namespace zindora {

/// What the game asks of the device it runs on.
struct DeviceFacts {
    /// The part of the canvas that no notch or rounded corner hides, in interface units.
    Rect safeArea{};
    /// The system language as spelled in English: "English", "French", "ChineseSimplified".
    std::string language = "English";
    /// Drawable pixels to window points; 2 on a typical HiDPI screen.
    float pixelScale = 1.0f;
};

/// The English name of a language from its ISO 639 code and optional script or region
/// ("zh", "Hant" or "TW"); "Unknown" for a language the game has no name for.
[[nodiscard]] std::string LanguageName(std::string_view code, std::string_view regionOrScript = {});

/// The two-letter region of the device's regional settings, upper-cased ("en_US.UTF-8" gives "US"),
/// or the empty text when they name none ("C", "POSIX", a numeric region).
[[nodiscard]] std::string LocaleRegion();
/// The region of a locale name as `LocaleRegion` reads it.
[[nodiscard]] std::string RegionOfLocale(std::string_view locale);

}  // namespace zindora
