#include "server/service_routes.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/secrets.h"
#include "engine/core/strings.h"
#include "server/raw_json.h"
#include "server/web_pages.h"

namespace zindora::server {
namespace {

constexpr std::string_view kClientId = "Zindora3D";
constexpr std::string_view kTimeFormat = "yyyyMMddHHmmss";
constexpr std::string_view kContentPrefix = "/zindora3d/";
constexpr std::string_view kTeamPrefix = "/team/";
constexpr std::string_view kRankingPath = "/ranking/get";
constexpr std::string_view kPassSeasonPath = "/team/GetPassActivity";
constexpr std::string_view kMailPrefix = "/mail/api/v1/app/";
/// Membership is the service's own record, kept in its team tables; an upload cannot make a player
/// a member or a leader.
constexpr std::string_view kServiceOwnedTable = "Team";
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kMaxExternalIdBytes = 512;
constexpr std::array<std::string_view, 4> kProviders = {"guest", "facebook", "google", "apple"};

std::int64_t UnixSeconds(WallTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".mp4") return "video/mp4";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

Reply Page(std::string_view html) {
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = std::string(html);
    return reply;
}

/// Whether a notice of the file is for this request: its time window holds now (0 or nothing is
/// open), and its system and its versions, a comma-separated list, name the sender's when given.
bool NoticeApplies(const Json& notice, std::int64_t now, const std::string& system,
                   const std::string& version) {
    if (!notice.is_object()) return false;
    const auto bound = [&](const char* name) -> std::int64_t {
        const auto found = notice.find(name);
        return found == notice.end() ? 0 : JsonToInt64(*found).value_or(0);
    };
    if (bound("fromTime") != 0 && now < bound("fromTime")) return false;
    if (bound("toTime") != 0 && now >= bound("toTime")) return false;
    const auto text = [&](const char* name) {
        const auto found = notice.find(name);
        return found != notice.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (!text("system").empty() && text("system") != system) return false;
    const std::string versions = text("versions");
    if (versions.empty()) return true;
    const auto list = Split(versions, ',');
    return std::ranges::any_of(list, [&](std::string_view one) { return Trim(one) == version; });
}

}  // namespace

ServiceRoutes::ServiceRoutes(ServiceStore& store, SocialService& social, const PassSchedule& passes,
                             const ServiceSettings& settings, const ServiceClock& clock,
                             std::filesystem::path dataDir)
    : _store(store),
      _social(social),
      _passes(passes),
      _settings(settings),
      _clock(clock),
      _dataDir(std::move(dataDir)) {}

Reply ServiceRoutes::Handle(const Exchange& exchange) {
    const std::string& path = exchange.path;
    const auto only = [&](std::string_view method, auto&& route) {
        return exchange.method == method ? route() : Reply::Refusal(405, "method not allowed");
    };
    if (path == "/connect/token") return only("POST", [&] { return Token(exchange); });
    if (path == "/data") return Data(exchange);
    if (path == "/common/time") return only("GET", [&] { return Time(exchange); });
    if (path == "/notice/api/v1/app/appGetNotice") return only("POST", [&] { return Notices(exchange); });
    if (path == "/eula.html") return only("GET", [&] { return Page(TermsOfUsePage()); });
    if (path == "/pp.html") return only("GET", [&] { return Page(PrivacyPolicyPage()); });
    if (path.starts_with(kContentPrefix)) return only("GET", [&] { return Content(exchange); });
    if (path.starts_with(kTeamPrefix) || path == kRankingPath) {
        const auto user = UserOf(exchange);
        if (!user) return Reply::Refusal(401, "no valid token");
        Reply reply = path == kRankingPath ? only("GET", [&] { return _social.Ranking(exchange, *user); })
                      : path == kPassSeasonPath ? only("GET", [&] { return PassActivity(); })
                                                : _social.Team(exchange, *user);
        reply.user = user;
        return reply;
    }
    if (path.starts_with(kMailPrefix)) {
        const auto user = UserOfBareToken(exchange);
        Reply reply = _social.Mail(exchange, user);
        reply.user = user;
        return reply;
    }
    return Reply::Refusal(404, "not found");
}

Reply ServiceRoutes::Token(const Exchange& exchange) {
    const auto form = ReadForm(exchange.body);
    if (!form) return Reply::Refusal(400, "the body is not a form");
    std::map<std::string, std::string, std::less<>> fields;
    for (const auto& [name, value] : *form) {
        if (!fields.emplace(name, value).second) return Reply::Refusal(400, "a form field is repeated");
    }
    const auto field = [&](std::string_view name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    if (field("grant_type") != "external") return Reply::Refusal(400, "unsupported grant type");
    if (field("client_id") != kClientId || !SameSecret(field("client_secret"), _settings.clientSecret)) {
        return Reply::Refusal(401, "unknown client");
    }
    const std::string provider = field("provider");
    if (std::ranges::find(kProviders, provider) == kProviders.end())
        return Reply::Refusal(400, "unknown provider");
    const std::string external = field("external_token");
    if (external.empty() || external.size() > kMaxExternalIdBytes || HasControlCharacter(external)) {
        return Reply::Refusal(400, "unusable external token");
    }

    const bool guest = provider == "guest";
    // The platform sign-in is simulated: its token is the account name the player typed.
    const LoginIdentity identity{provider, external, guest ? std::string() : external};
    const std::string token = RandomHex(kTokenBytes);
    const std::int64_t user = _store.Login(identity, Sha256Hex(token), UnixSeconds(_clock.Now()));

    Reply reply;
    reply.user = user;
    const std::string quotedToken = QuoteJson(token);
    // Tokens never expire: "expires_in" 0 says no end.
    reply.body = fmt::format(
        R"({{"access_token":{0},"expires_in":0,"token_type":"Bearer","scope":"all.full_access","code":1,"msg":"ok",)"
        R"("data":{{"user":{{"Email":"","DisplayName":{1},"PhotoUrl":"","ProviderId":{2},"UserId":"{3}",)"
        R"("ExternalId":{1}}},"token":{0}}}}})",
        quotedToken, QuoteJson(identity.displayName), QuoteJson(provider), user);
    return reply;
}

std::optional<std::int64_t> ServiceRoutes::UserOf(const Exchange& exchange) {
    const auto header = exchange.Header("authorization");
    if (!header) return std::nullopt;
    const std::string_view value = Trim(*header);
    constexpr std::string_view kScheme = "bearer ";
    if (value.size() <= kScheme.size() || !EqualsIgnoringCase(value.substr(0, kScheme.size()), kScheme)) {
        return std::nullopt;
    }
    return _store.UserOfToken(Sha256Hex(Trim(value.substr(kScheme.size()))));
}

std::optional<std::int64_t> ServiceRoutes::UserOfBareToken(const Exchange& exchange) {
    const auto header = exchange.Header("authorization");
    if (!header || Trim(*header).empty()) return std::nullopt;
    return _store.UserOfToken(Sha256Hex(Trim(*header)));
}

Reply ServiceRoutes::Data(const Exchange& exchange) {
    if (exchange.method != "GET" && exchange.method != "POST" && exchange.method != "DELETE") {
        return Reply::Refusal(405, "method not allowed");
    }
    const auto user = UserOf(exchange);
    if (!user) return Reply::Refusal(401, "no valid token");
    Reply reply;
    if (exchange.method == "POST") {
        reply = Post(*user, exchange);
    } else if (exchange.method == "DELETE") {
        reply = Delete(*user, exchange);
    } else {
        std::string data = "{";
        for (const auto& [name, body] : _store.Documents(*user)) {
            if (data.size() > 1) data.push_back(',');
            data += QuoteJson(name) + ":" + body;
        }
        data.push_back('}');
        reply = Reply::Envelope(1, "ok", data);
    }
    reply.user = user;
    return reply;
}

Reply ServiceRoutes::Post(std::int64_t user, const Exchange& exchange) {
    std::string why;
    auto changes = PlayerDocuments::ReadChanges(exchange.body, why);
    if (!changes) return Reply::Refusal(400, why);
    std::erase_if(*changes,
                  [](const DocumentChange& change) { return change.path.front() == kServiceOwnedTable; });
    _store.Apply(user, *changes);
    Reply reply = Reply::Envelope(1, "ok");
    for (const DocumentChange& change : *changes)
        reply.members.push_back(fmt::format("{}", fmt::join(change.path, ".")));
    return reply;
}

Reply ServiceRoutes::Delete(std::int64_t user, const Exchange& exchange) {
    std::optional<std::string> guest;
    if (!Trim(exchange.body).empty()) {
        std::string why;
        const auto members = ReadRawObject(exchange.body, PlayerDocuments::kMaxNesting, &why);
        if (!members) return Reply::Refusal(400, why);
        for (const RawMember& member : *members) {
            if (member.name != "GuestDeviceid") continue;
            const auto value = TryParseJson(member.value);
            if (!value || !value->is_string()) return Reply::Refusal(400, "GuestDeviceid is not a text");
            guest = value->get<std::string>();
        }
    }
    // An empty device id names no guest.
    if (guest && guest->empty()) guest.reset();
    _store.Erase(user, guest);
    return Reply::Envelope(1, "ok");
}

Reply ServiceRoutes::Time(const Exchange& exchange) const {
    const auto token = exchange.Header("commonservicetoken");
    if (!token || !SameSecret(*token, _settings.commonServiceToken))
        return Reply::Refusal(401, "no valid token");
    if (exchange.Query("format") != kTimeFormat) return Reply::Refusal(400, "unsupported format");
    const DateTime now = DateTime::FromWallTime(_clock.Now());
    return Reply::Envelope(1, "ok", QuoteJson(FormatDateTime(now, kTimeFormat)));
}

Reply ServiceRoutes::PassActivity() const {
    return Reply::Envelope(1, "ok", JsonText(_passes.Answer(UnixSeconds(_clock.Now()))));
}

Reply ServiceRoutes::Notices(const Exchange& exchange) const {
    const auto token = exchange.Header("authorization");
    if (!token || !SameSecret(Trim(*token), _settings.noticeToken))
        return Reply::Refusal(401, "no valid token");
    const auto request = TryParseJson(exchange.body);
    if (!request || !request->is_object()) return Reply::Refusal(400, "the body is not a JSON object");
    const auto text = [&](const char* name) -> std::optional<std::string> {
        const auto found = request->find(name);
        if (found == request->end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    const auto system = text("system");
    const auto version = text("ver");
    if (!system || !version) return Reply::Refusal(400, "system and ver are needed");

    Json notices = Json::array();
    const std::filesystem::path file = _dataDir / "notices.json";
    if (const auto stored = ReadFile(file)) {
        JsonError error;
        const auto all = TryParseJson(*stored, &error);
        if (!all || !all->is_array()) {
            Log::Warning("service: {} is not a JSON array: {}", file.string(), error.Describe());
            return Reply::Refusal(500, "the notices cannot be read");
        }
        const std::int64_t now = UnixSeconds(_clock.Now());
        for (const Json& notice : *all) {
            if (NoticeApplies(notice, now, *system, *version)) notices.push_back(notice);
        }
    }
    // The notice service's success is 0, not the 1 of the others.
    return Reply::Envelope(0, "success", JsonText(notices));
}

Reply ServiceRoutes::Content(const Exchange& exchange) const {
    const std::string_view relative = std::string_view(exchange.path).substr(kContentPrefix.size());
    const auto file = ResolvedPathInside(_dataDir / "content", relative);
    std::error_code error;
    if (!file || relative.find('\0') != std::string_view::npos ||
        !std::filesystem::is_regular_file(*file, error)) {
        return Reply::Refusal(404, "not found");
    }
    Reply reply;
    reply.contentType = ContentType(*file);
    reply.file = *file;
    return reply;
}

}  // namespace zindora::server
