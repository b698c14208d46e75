#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "game/mail/mail_base.h"
#include "game/teams/life_records.h"

namespace zindora {
struct ResultInfo;
}

namespace zindora::teams {

/// The lives that team mates sent, as the mail box sees them: each waiting life becomes one energy
/// mail, made once per life and kept for good, and a claim in the mail box takes them from the
/// service in one request. The mail box's dialog grants the lives once the service agreed.
class EnergyMail : public mail::MailBase {
public:
    static constexpr std::string_view kGetKey = "Mail_GetEnergy";
    static constexpr std::string_view kReceiveKey = "Mail_ReceiveEnergy";
    static constexpr std::string_view kLivesPath = "/team/GetLives";
    static constexpr std::string_view kReceivePath = "/team/ReceiveLive";
    static constexpr float kGetTimeout = 15.0f;
    static constexpr float kReceiveTimeout = 5.0f;

    /// How many lives the player may still take: none under unlimited energy, else up to the
    /// regeneration cap.
    [[nodiscard]] static int GetCanReceiveEnergyMaxNum();
    /// Fetches the waiting lives into energy mails; `callback` runs only after a fetch that brought
    /// a list.
    void GetEnergy(Callback<> callback);
    /// Makes the energy mails that are missing.
    static void AnalysisEnergy(const OrderedMap<std::string, EnergysInfo::EnergyInfo>& lives);
    /// Claims the mails' lives in one request; all or none are marked received.
    void ReceiveEnergy(const std::vector<mail::MailPtr>& mails, Callback<bool> callback);
};

}  // namespace zindora::teams
