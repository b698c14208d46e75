#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "game/teams/team_http_mgr.h"

namespace zindora::teams {

/// The life tab's own client: it asks for the team and the waiting lives as the team screens do,
/// and takes one life at a time. Made once for the run on a persistent object; making it shortens
/// the shared request layer's time-outs for the rest of the run, as the team client does.
class EnergyHttpMgr : public ShareHttpMgr {
public:
    static constexpr std::string_view RECEIVEENERGYKEY = "TeamHttp_ReceiveEnergy";

    /// The live client, made on first use.
    [[nodiscard]] static EnergyHttpMgr& I();

    /// Takes one waiting life; the reply is published under `RECEIVEENERGYKEY`.
    void ReceiveEnergy(std::string_view guid);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static inline Ref<EnergyHttpMgr> _instance;
};

}  // namespace zindora::teams
