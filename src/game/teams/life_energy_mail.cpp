/*
 * Brings the lives waiting on the service into the player's mail store and claims them in a batch.
 * GetEnergy fetches and passes the lives to AnalysisEnergy, which adds the missing mails to
 * DB::Mail; ReceiveEnergy later posts the ids of chosen mails and marks them once the reply has
 * code 1. Both need a logged-in player, and the replies arrive through callbacks after the methods
 * have returned.
 */
#include "game/teams/life_energy_mail.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "framework/bus/dispatcher_mgr.h"
#include "services/http/own_http_parsing.h"
#include "services/http/requests_mgr.h"
#include "services/server_config.h"

namespace zindora::teams {
namespace {

std::string Bearer() {
    return "Bearer " + DataManager::I().Token();
}

}  // namespace

int EnergyMail::GetCanReceiveEnergyMaxNum() {
    if (DB::Bag->JudgeUnlimitedEnergy()) return 0;
    // With a cap of 5 and 3 lives held this gives 2; with 7 held the difference is -2 and is
    // raised to 0.
    return std::max(0, DB::Bag->GetMaxEnergyRecover() - DB::Bag->GetProp(PropID::Energy));
}

void EnergyMail::GetEnergy(Callback<> callback) {
    if (!DataManager::I().bLogined()) return;
    const auto http = OwnHttp::CheckRepeatRequestsMgr::I().Creat(
        kGetKey, HttpMethod::Get, ServerConfig::Get().serviceUrl + std::string(kLivesPath),
        Unowned([callback = std::move(callback)](const ResultInfo& info) mutable {
            const auto root = OwnHttp::ParsingServerData::SendListInfo<EnergysInfo>(info);
            // A failed reply and an empty list end alike, without the callback.
            if (!root || root->code != 1 || root->Data.empty()) return;
            AnalysisEnergy(root->Data.front().Lives);
            callback();
        }));
    if (!http) return;
    http->AddHeader("Authorization", Bearer()).AddCustomTimeout(kGetTimeout).Send();
}

void EnergyMail::AnalysisEnergy(const OrderedMap<std::string, EnergysInfo::EnergyInfo>& lives) {
    for (const auto& [key, life] : lives) {
        // Lives are matched by their own GUID, not by the map's key, so fetching the same life
        // again leaves its existing mail untouched.
        if (life.GUID.empty() || DB::Mail->EnergyMails.Contains(life.GUID)) continue;
        DB::Mail->Save(life.GUID, mail::MakeEnergyMail(life));
    }
}

void EnergyMail::ReceiveEnergy(const std::vector<mail::MailPtr>& mails, Callback<bool> callback) {
    if (!DataManager::I().bLogined()) {
        callback(false);
        return;
    }
    // Null mails are skipped; ids "a" and "b" give {"GUIDS":["a","b"]}.
    Json ids = Json::array();
    for (const mail::MailPtr& mail : mails)
        if (mail) ids.push_back(mail->Id);
    Json body = Json::object();
    body["GUIDS"] = std::move(ids);
    const auto http = OwnHttp::CheckRepeatRequestsMgr::I().Creat(
        kReceiveKey, HttpMethod::Post, ServerConfig::Get().serviceUrl + std::string(kReceivePath),
        Unowned([mails, callback = std::move(callback)](const ResultInfo& info) mutable {
            const auto root = OwnHttp::ParsingServerData::SendInfo(info);
            if (!root || root->code != 1) {
                callback(false);
                return;
            }
            // The closure holds its own copy of the list and no `this`, hence the temporary.
            // Marking comes first, so the callback already finds the mails received.
            EnergyMail().Receive(mails);
            callback(true);
        }));
    // A claim in flight already reports to this newest callback.
    if (!http) return;
    http->AddHeader("Authorization", Bearer())
        .AddHeader("Content-Type", "application/json")
        .AddParameter(body.dump())
        .AddCustomTimeout(kReceiveTimeout)
        .Send();
}

}  // namespace zindora::teams
