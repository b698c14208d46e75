#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/design/activity_rows.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"

namespace zindora::festival {

/// The seasonal skins; they travel as their names ("Halloween").
ZINDORA_ENUM(FestivalType, Ordinary = 0, Halloween = 1, Christmas = 2);

/// A festival's date span; both ends belong to it. A bound that does not read empties the span.
class ActivitySpan {
public:
    ActivitySpan(std::string_view start, std::string_view end);

    [[nodiscard]] bool Contain(const DateTime& t) const { return startTime <= t && t <= endTime; }

    DateTime startTime;
    DateTime endTime;
};

/// The seasonal skin of the interface. At boot the first festival whose span holds the local time
/// becomes the current one; interface pieces then look up their point key in the festival's rows
/// and apply what they find. The player can switch the skins off. The switch and the festival of
/// the last boot are mirrored on the device, so that both are known before the player's data is.
/// Features that build themed resource names use `GetCurrentFestivalType`, which is always the
/// ordinary skin, so no feature needs a themed copy of its templates.
class FestivalMgr : public Object, public Singleton<FestivalMgr> {
public:
    static constexpr std::string_view LOADING_LOCALSAVE = "LOADING_LOCALSAVE";
    static constexpr std::string_view LOADING_LOCALNAMESAVE = "LOADING_LOCALNAMESAVE";
    static constexpr std::string_view UPDATE_FESTIVAL = "UPDATE_FESTIVAL";

    /// Picks the festival of now; once a boot, after the design tables.
    void Initialize();

    [[nodiscard]] bool GetShow() const;
    [[nodiscard]] bool isShow() const { return GetShow(); }
    /// The settings' switch: stored for the player and on the device, then every themed piece redraws.
    void isShow(bool show);
    [[nodiscard]] bool HasFestival();
    /// The festival chosen at this boot, or before it the one of the last boot.
    [[nodiscard]] const std::string& GetRealType();
    [[nodiscard]] static std::string GetCurrentFestivalType() {
        return std::string(EnumName(FestivalType::Ordinary));
    }
    /// The single row of the ordinary skin for this key; null for none or several.
    [[nodiscard]] static const cfgFestivalPointInformation* GetPointInfo(std::string_view pointKey);
    /// The same for the current festival.
    [[nodiscard]] const cfgFestivalPointInformation* GetFestivalInfo(std::string_view pointKey);
    [[nodiscard]] std::string GetFestivalNameKey() const;

    static void UpdateLocalShow(bool show);
    static void UpdateLocalName(std::string_view name);
    [[nodiscard]] static bool GetLocalFestivalShow();
    [[nodiscard]] static std::string GetLocalFestivalName();

private:
    [[nodiscard]] static const cfgFestivalPointInformation* FindInfo(std::string_view type,
                                                                     std::string_view pointKey);

    std::string _currentFestivalType;
    /// A copy, since a reload of the tables replaces their rows.
    std::optional<cfgFestival> _currentFestival;
};

}  // namespace zindora::festival
