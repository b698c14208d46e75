#include "services/http/server_common_sign.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/rounding.h"
#include "engine/core/secrets.h"
#include "services/server_config.h"

namespace zindora {
namespace {

std::string TextOf(const SignValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::to_string(std::get<std::int64_t>(value));
}

}  // namespace

std::vector<HttpHeader> ServerCommonSign::GetCommonHeaders(bool isEnterToken) {
    std::vector<HttpHeader> headers = {{"Content-Type", "application/json"},
                                       {"clientId", std::string(kClientId)},
                                       {"timestamp", std::to_string(GetLocalTimeStamp())},
                                       {"requestId", RandomGuid()},
                                       {"solt", GetSolt()}};
    if (isEnterToken)
        headers.push_back({"Authorization", DB::Account.Get() != nullptr ? DB::Account->Token.Get() : ""});
    return headers;
}

std::int64_t ServerCommonSign::GetLocalTimeStamp() {
    const double seconds = (DateTime::UtcNow() - DateTime(DateTime::kUnixEpochTicks)).TotalSeconds();
    return RoundToInt64(seconds).value_or(0);
}

std::string ServerCommonSign::GetSolt() {
    const std::string userid = DB::Account.Get() != nullptr ? DB::Account->Userid.Get() : "";
    return userid.empty() ? std::string(kClientId) : userid;
}

bool ServerCommonSign::SignIgnoreHeader(std::string_view key) {
    return key == "Content-Type" || key == "solt" || key == "client_secret" || key == "Authorization";
}

std::string ServerCommonSign::Sign(std::vector<HttpHeader>& headers, const SignParams& param) {
    if (std::ranges::any_of(headers, [](const HttpHeader& header) { return header.name == "sign"; }))
        throw Error("these headers are signed already");
    std::vector<std::pair<std::string, std::string>> signedValues;
    for (const auto& header : headers) {
        if (!SignIgnoreHeader(header.name)) signedValues.emplace_back(header.name, header.value);
    }
    for (const auto& [name, value] : param) signedValues.emplace_back(name, TextOf(value));
    const std::string input =
        ServerConfig::Get().clientSecret + "|" + GetSolt() + "|" + GetDictionaryAsciiValue(signedValues);
    std::string signature = SHA256EncryptString(input);
    headers.push_back({"sign", signature});
    return signature;
}

std::string ServerCommonSign::GetDictionaryAsciiValue(
    const std::vector<std::pair<std::string, std::string>>& paramsMap) {
    std::map<std::string, std::string> ordered;
    for (const auto& [name, value] : paramsMap) {
        if (!ordered.emplace(name, value).second) throw Error("the signed value {} is given twice", name);
    }
    std::string joined;
    bool first = true;
    for (const auto& [name, value] : ordered) {
        if (!first) joined += '|';
        joined += value;
        first = false;
    }
    return joined;
}

std::string ServerCommonSign::SHA256EncryptString(std::string_view data) {
    return Sha256Hex(data);
}

std::string ServerCommonSign::ParamBody(const SignParams& param) {
    Json body = Json::object();
    for (const auto& entry : param) {
        std::visit([&body, &entry](const auto& one) { body[entry.first] = one; }, entry.second);
    }
    return JsonText(body);
}

}  // namespace zindora
