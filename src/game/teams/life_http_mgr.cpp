/*
 * Keeps one client on a persistent object and posts claims for single lives through it. I()
 * returns the registered client or adds the component, whose Created registers it and sets the
 * shared time-outs.
 */
#include "game/teams/life_http_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "framework/singletons/g_utils.h"

namespace zindora::teams {
namespace {

constexpr std::string_view kObjectName = "EnergyHttpMgr";

}  // namespace

EnergyHttpMgr& EnergyHttpMgr::I() {
    if (EnergyHttpMgr* made = _instance.Get()) return *made;
    return GUtils::GetDontDestroyObject(kObjectName).GetOrAddComponent<EnergyHttpMgr>();
}

void EnergyHttpMgr::Created() {
    _instance = Ref<EnergyHttpMgr>(this);
    OwnHttpMgr::I().Timeout(TeamHttpMgr::kTimeout);
    OwnHttpMgr::I().ConnectTimeout(TeamHttpMgr::kConnectTimeout);
}

void EnergyHttpMgr::Destroyed() {
    // Clears the reference just when it still names this object, so a newer client stays
    // registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void EnergyHttpMgr::ReceiveEnergy(std::string_view guid) {
    Json body = Json::object();
    body["GUID"] = std::string(guid);
    SendPost("/team/ReceiveLive", body, RECEIVEENERGYKEY,
             [this](const HttpResult* resp) { (void)SendInfo(RECEIVEENERGYKEY, resp); });
}

}  // namespace zindora::teams
