#include "server/teams/team_service.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/secrets.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "server/rankings/player_query.h"
#include "server/service_time.h"

namespace zindora::server {
namespace {

constexpr std::size_t kMaxTeamName = 24;
constexpr std::size_t kMaxPlayerName = 32;
constexpr std::size_t kMaxDescription = 200;
constexpr std::size_t kMaxChat = 300;
constexpr std::size_t kMaxExtension = 500;
constexpr std::size_t kMaxBadge = 64;
constexpr int kMaxRequiredLevel = 100'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::size_t Characters(std::string_view text) {
    return DecodeUtf8(text).size();
}

/// A name or text as given, trimmed, with control characters taken out, so that no line break or
/// terminal code reaches another player's screen.
std::string Clean(std::string_view text) {
    std::string clean;
    for (const char c : Trim(text)) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
    }
    return clean;
}

std::optional<std::string> TextOf(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::int64_t> NumberOf(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

bool IsBadgeName(std::string_view badge) {
    return !badge.empty() && badge.size() <= kMaxBadge && std::ranges::all_of(badge, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
}

bool IsPassType(std::string_view type) {
    return type == "RoyalPassActivity" || type == "ShortBattlePass";
}

/// "%name%" with LIKE's own characters escaped, so a search for "50%" finds that text only.
std::string ContainsPattern(std::string_view name) {
    std::string pattern = "%";
    for (const char c : name) {
        if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
        pattern.push_back(c);
    }
    pattern.push_back('%');
    return pattern;
}

/// 1 when "AlternateLeaderSort" asks for the lowest level first; -1, the game's, otherwise.
int LeaderOrder(std::string_view sortText) {
    const auto sort = ReadQueryValue(sortText);
    if (sort && sort->is_object() && sort->size() == 1 && sort->contains("User.maxlv") &&
        sort->at("User.maxlv") == 1) {
        return 1;
    }
    return -1;
}

/// The team fields that a leader sets, checked; the reason when one is not acceptable.
std::optional<std::string> ReadTeamFields(const Json& body, TeamRow& team) {
    const auto badge = TextOf(body, "badge");
    const auto type = TextOf(body, "type");
    const auto level = NumberOf(body, "requiredLevel");
    if (!badge || !IsBadgeName(*badge)) return "Badge";
    if (!type || (*type != "Open" && *type != "Close")) return "Type";
    if (!level || *level < 0 || *level > kMaxRequiredLevel) return "RequiredLevel";
    const auto description = body.find("description");
    if (description == body.end() || description->is_null()) {
        team.description.reset();
    } else if (!description->is_string() || Characters(description->get<std::string>()) > kMaxDescription) {
        return "Description";
    } else {
        // Line breaks stay in a description; other control characters do not.
        std::string text;
        for (const char c : description->get<std::string>()) {
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\n') text.push_back(c);
        }
        team.description = text;
    }
    team.badge = *badge;
    team.type = *type;
    team.requiredLevel = static_cast<int>(*level);
    return std::nullopt;
}

}  // namespace

TeamResult TeamResult::Refused(std::string_view why) {
    return {.code = TeamService::kRefusedCode, .msg = std::string(why)};
}

TeamResult TeamResult::With(const Json& data) {
    return {.data = JsonText(data)};
}

Reply TeamResult::ToReply() const {
    return Reply::Envelope(code, msg, data);
}

Json TeamService::TeamJson(const TeamRow& team) {
    return {{"id", team.id},
            {"name", team.name},
            {"created", IsoTime(team.created)},
            {"badge", team.badge},
            {"description", team.description ? Json(*team.description) : Json(nullptr)},
            {"type", team.type},
            {"requiredLevel", team.requiredLevel},
            {"members", team.members},
            {"limit", kMaxMembers}};
}

Json TeamService::EntryJson(const BoardRow& entry) {
    Json json = {{"_t", entry.kind},       {"GUID", entry.guid},         {"Type", entry.type},
                 {"UserId", entry.userId}, {"UserName", entry.userName}, {"Created", IsoTime(entry.created)}};
    if (entry.medal) json["Medal"] = *entry.medal;
    json["Content"] = entry.content;
    json["LifeReceived"] = entry.lifeReceived;
    json["LifeMax"] = entry.lifeMax;
    json["LifeSenders"] = entry.senders;
    json["EndTime"] = entry.endTime ? Json(IsoTime(*entry.endTime)) : Json(nullptr);
    json["Extension"] = entry.extension;
    json["Receivers"] = entry.receivers;
    return json;
}

std::string TeamService::ShownName(const PlayerId& player, std::string_view claimedName) {
    std::string name = Clean(_tables.StoredName(player));
    if (name.empty()) name = Clean(claimedName);
    if (Characters(name) > kMaxPlayerName) name = EncodeUtf8(DecodeUtf8(name).substr(0, kMaxPlayerName));
    return name;
}

void TeamService::EnsureLeader(std::string_view teamId) {
    const auto members = _tables.Members(teamId);
    if (members.empty() || std::ranges::any_of(members, &MemberRow::leader)) return;
    _tables.SetLeader(members.front().userId, true);
}

void TeamService::AddNote(const std::string& teamId, const PlayerId& player, const std::string& name,
                          bool joined, std::int64_t now) {
    _tables.AddEntry({.guid = RandomGuid(),
                      .teamId = teamId,
                      .kind = joined ? "JoinTeamBoard" : "LeaveTeamBoard",
                      .type = joined ? "JoinTeam" : "LeaveTeam",
                      .userId = player,
                      .userName = name,
                      .created = now});
    _tables.PruneNotes(teamId, kKeptNotes);
}

TeamResult TeamService::MyTeam(const PlayerId& player) {
    const auto member = _tables.MemberOf(player);
    if (!member) return {};
    EnsureLeader(member->teamId);
    const auto team = _tables.Team(member->teamId);
    if (!team) return {};
    return TeamResult::With(TeamJson(*team));
}

TeamResult TeamService::FindTeams(const PlayerId& player, const std::optional<std::string>& name) {
    std::optional<std::string> pattern;
    if (name) pattern = ContainsPattern(Trim(*name));
    Json teams = Json::array();
    for (const TeamRow& team : _tables.Teams(_tables.Level(player), kMaxMembers, kListedTeams, pattern))
        teams.push_back(TeamJson(team));
    return TeamResult::With(teams);
}

TeamResult TeamService::Create(const PlayerId& player, const Json& body, std::int64_t now) {
    if (_tables.MemberOf(player)) return TeamResult::Refused("InTeam");
    const std::string name = Clean(TextOf(body, "name").value_or(""));
    if (name.empty() || Characters(name) > kMaxTeamName) return TeamResult::Refused("Name");
    TeamRow team{.name = name, .created = now};
    if (auto problem = ReadTeamFields(body, team)) return TeamResult::Refused(*problem);
    if (_tables.NameTaken(name)) return TeamResult::Refused("NameTaken");
    do {
        team.id = RandomHex(12);
    } while (_tables.Team(team.id));
    _tables.AddTeam(team);
    _tables.AddMember(
        {.userId = player, .teamId = team.id, .name = ShownName(player, ""), .leader = true, .joined = now});
    _tables.RemoveApplicationsOf(player);
    return TeamResult::With(TeamJson(*_tables.Team(team.id)));
}

TeamResult TeamService::Update(const PlayerId& player, const Json& body) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    if (!member->leader) return TeamResult::Refused("NotLeader");
    auto team = _tables.Team(member->teamId);
    if (!team) return TeamResult::Refused("NotFound");
    if (auto problem = ReadTeamFields(body, *team)) return TeamResult::Refused(*problem);
    _tables.UpdateTeam(*team);
    return TeamResult::With(TeamJson(*_tables.Team(team->id)));
}

TeamResult TeamService::Join(const PlayerId& player, std::string_view claimedName, std::string_view teamId,
                             std::int64_t now) {
    if (_tables.MemberOf(player)) return TeamResult::Refused("InTeam");
    const auto team = _tables.Team(teamId);
    if (!team) return TeamResult::Refused("NotFound");
    if (_tables.Level(player) < team->requiredLevel) return TeamResult::Refused("RequiredLevel");
    if (team->members >= kMaxMembers) return TeamResult::Refused("Full");
    const std::string name = ShownName(player, claimedName);
    if (team->type != "Open") {
        // Asking again is answered as the first time; the leader sees one application.
        if (!_tables.ApplicationOf(team->id, player)) {
            _tables.AddApplication({.guid = RandomGuid(),
                                    .teamId = team->id,
                                    .userId = player,
                                    .userName = name,
                                    .created = now});
        }
        return {};
    }
    _tables.AddMember({.userId = player, .teamId = team->id, .name = name, .joined = now});
    _tables.RemoveApplicationsOf(player);
    AddNote(team->id, player, name, true, now);
    // What was on the board before the player came, and their own arrival, is no news to them.
    _tables.SetSeen(player, _tables.LastSeq(team->id));
    return {};
}

void TeamService::RemoveFromTeam(const MemberRow& member, std::string_view sortText, std::int64_t now) {
    _tables.RemoveMember(member.userId);
    auto rest = _tables.Members(member.teamId);
    if (rest.empty()) {
        _tables.RemoveTeam(member.teamId);
        return;
    }
    if (member.leader) {
        // Members come highest level first; the lowest first only when the sort asks for it.
        if (LeaderOrder(sortText) == 1) std::ranges::reverse(rest);
        _tables.SetLeader(rest.front().userId, true);
    }
    const std::string stored = Clean(_tables.StoredName(member.userId));
    AddNote(member.teamId, member.userId, stored.empty() ? member.name : stored, false, now);
}

TeamResult TeamService::Leave(const PlayerId& player, std::string_view sortText, std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    RemoveFromTeam(*member, sortText, now);
    return {};
}

TeamResult TeamService::Kick(const PlayerId& leader, std::string_view userId, std::string_view sortText,
                             std::int64_t now) {
    const auto self = _tables.MemberOf(leader);
    if (!self) return TeamResult::Refused("NotInTeam");
    if (!self->leader) return TeamResult::Refused("NotLeader");
    const auto target = _tables.MemberOf(userId);
    if (!target || target->teamId != self->teamId) return TeamResult::Refused("NotFound");
    if (target->userId == leader) return TeamResult::Refused("Own");
    RemoveFromTeam(*target, sortText, now);
    return {};
}

TeamResult TeamService::Applications(const PlayerId& leader) {
    const auto self = _tables.MemberOf(leader);
    if (!self) return TeamResult::Refused("NotInTeam");
    if (!self->leader) return TeamResult::Refused("NotLeader");
    Json list = Json::array();
    for (const ApplicationRow& application : _tables.Applications(self->teamId)) {
        list.push_back({{"JoinTeamApply",
                         {{"GUID", application.guid},
                          {"TeamId", application.teamId},
                          {"UserId", application.userId},
                          {"UserName", application.userName},
                          {"Created", IsoTime(application.created)}}}});
    }
    return TeamResult::With(list);
}

TeamResult TeamService::Answer(const PlayerId& leader, std::string_view guid, bool agree, std::int64_t now) {
    const auto self = _tables.MemberOf(leader);
    if (!self) return TeamResult::Refused("NotInTeam");
    if (!self->leader) return TeamResult::Refused("NotLeader");
    const auto application = _tables.Application(guid);
    if (!application || application->teamId != self->teamId) return TeamResult::Refused("NotFound");
    if (!agree) {
        _tables.RemoveApplication(application->guid);
        return {};
    }
    if (_tables.MemberOf(application->userId)) {
        _tables.RemoveApplication(application->guid);
        return TeamResult::Refused("InTeam");
    }
    const auto team = _tables.Team(self->teamId);
    if (team->members >= kMaxMembers) return TeamResult::Refused("Full");
    const std::string name = ShownName(application->userId, application->userName);
    _tables.AddMember({.userId = application->userId, .teamId = team->id, .name = name, .joined = now});
    _tables.RemoveApplicationsOf(application->userId);
    AddNote(team->id, application->userId, name, true, now);
    _tables.SetSeen(application->userId, _tables.LastSeq(team->id));
    return {};
}

TeamResult TeamService::Board(const PlayerId& player) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    Json boards = Json::object();
    for (const BoardRow& entry : _tables.Entries(member->teamId, kBoardEntries))
        boards[entry.guid] = EntryJson(entry);
    _tables.SetSeen(player, _tables.LastSeq(member->teamId));
    return TeamResult::With(Json::array({{{"Boards", std::move(boards)}}}));
}

TeamResult TeamService::HasNews(const PlayerId& player) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    // What the player posted themselves is no news to them.
    return TeamResult::With(Json(_tables.HasEntriesAfter(member->teamId, _tables.Seen(player), player)));
}

TeamResult TeamService::Chat(const PlayerId& player, std::string_view claimedName, std::string_view content,
                             std::optional<std::int64_t> medal, std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    const std::string text = Clean(content);
    if (text.empty() || Characters(text) > kMaxChat) return TeamResult::Refused("Content");
    const std::string name = ShownName(player, claimedName);
    _tables.SetMemberName(player, name);
    _tables.AddEntry({.guid = RandomGuid(),
                      .teamId = member->teamId,
                      .kind = "ChatBoard",
                      .type = "Chat",
                      .userId = player,
                      .userName = name,
                      .created = now,
                      .medal = medal,
                      .content = text});
    return {};
}

TeamResult TeamService::Ask(const PlayerId& player, std::string_view claimedName,
                            std::optional<std::int64_t> medal, std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    if (_tables.RunningRequest(player, now)) return TeamResult::Refused("Repeat");
    const std::string name = ShownName(player, claimedName);
    _tables.AddEntry({.guid = RandomGuid(),
                      .teamId = member->teamId,
                      .kind = "RequestingLife",
                      .type = "RequestingLife",
                      .userId = player,
                      .userName = name,
                      .created = now,
                      .medal = medal,
                      .lifeMax = kLivesPerRequest,
                      .endTime = now + kRequestSeconds});
    return {};
}

TeamResult TeamService::Help(const PlayerId& player, std::string_view claimedName, std::string_view guid,
                             std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    const auto entry = _tables.Entry(guid);
    if (!entry || entry->teamId != member->teamId || entry->type != "RequestingLife")
        return TeamResult::Refused("NotFound");
    if (entry->userId == player) return TeamResult::Refused("Own");
    if (!entry->endTime || *entry->endTime <= now) return TeamResult::Refused("Ended");
    if (entry->lifeReceived >= entry->lifeMax) return TeamResult::Refused("Full");
    if (!_tables.AddPerson(entry->seq, player, TeamTables::kHelperRole)) return TeamResult::Refused("Repeat");
    _tables.SetLifeReceived(entry->seq, entry->lifeReceived + 1);
    std::string guidOfLife;
    do {
        guidOfLife = RandomGuid();
    } while (_tables.Life(guidOfLife));
    _tables.AddLife({.guid = guidOfLife,
                     .userId = entry->userId,
                     .requestGuid = entry->guid,
                     .senderId = player,
                     .senderName = ShownName(player, claimedName),
                     .created = now});
    _tables.AddHelp(player);
    return {};
}

TeamResult TeamService::LastRequest(const PlayerId& player, std::int64_t now) {
    const auto entry = _tables.RunningRequest(player, now);
    if (!entry) return {};
    const std::int64_t left = *entry->endTime - now;
    return TeamResult::With(Json{{"guid", entry->guid},
                                 {"type", entry->type},
                                 {"userId", entry->userId},
                                 {"userName", entry->userName},
                                 {"lifeReceived", entry->lifeReceived},
                                 {"lifeMax", entry->lifeMax},
                                 {"lifeSenders", entry->senders},
                                 {"created", IsoTime(entry->created)},
                                 {"endTime", IsoTime(*entry->endTime)},
                                 {"endTimeSpan", left * kTicksPerSecond},
                                 {"canHelp", entry->lifeReceived < entry->lifeMax}});
}

TeamResult TeamService::Lives(const PlayerId& player) {
    if (!_tables.MemberOf(player)) return TeamResult::Refused("NotInTeam");
    Json lives = Json::object();
    for (const LifeRow& life : _tables.WaitingLives(player)) {
        lives[life.guid] = {
            {"GUID", life.guid}, {"SendUserId", life.senderId}, {"SendUserName", life.senderName}};
    }
    return TeamResult::With(Json::array({{{"Lives", std::move(lives)}}}));
}

TeamResult TeamService::Receive(const PlayerId& player, const std::vector<std::string>& guids) {
    if (!_tables.MemberOf(player)) return TeamResult::Refused("NotInTeam");
    if (guids.empty()) return TeamResult::Refused("NotFound");
    std::set<std::string> seen;
    for (const std::string& guid : guids) {
        const auto life = _tables.Life(guid);
        if (!life || life->userId != player) return TeamResult::Refused("NotFound");
        if (life->claimed || !seen.insert(guid).second) return TeamResult::Refused("Repeat");
    }
    for (const std::string& guid : guids) _tables.ClaimLife(guid);
    return {};
}

TeamResult TeamService::Post(const PlayerId& player, std::string_view claimedName,
                             std::optional<std::int64_t> medal, std::string_view type,
                             std::string_view content, std::string_view extension, std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    // Only the pass posts come this way; a note or a life request is the service's to write.
    if (!IsPassType(type)) return TeamResult::Refused("Type");
    const std::string text = Clean(content);
    if (Characters(text) > kMaxChat || extension.size() > kMaxExtension)
        return TeamResult::Refused("Content");
    _tables.AddEntry({.guid = RandomGuid(),
                      .teamId = member->teamId,
                      .kind = "PassBoard",
                      .type = std::string(type),
                      .userId = player,
                      .userName = ShownName(player, claimedName),
                      .created = now,
                      .medal = medal,
                      .content = text,
                      .extension = std::string(extension)});
    return {};
}

TeamResult TeamService::AddReceiver(const PlayerId& player, std::string_view guid) {
    const auto member = _tables.MemberOf(player);
    if (!member) return TeamResult::Refused("NotInTeam");
    const auto entry = _tables.Entry(guid);
    if (!entry || entry->teamId != member->teamId || !IsPassType(entry->type))
        return TeamResult::Refused("NotFound");
    if (entry->userId == player) return TeamResult::Refused("Own");
    if (!_tables.AddPerson(entry->seq, player, TeamTables::kReceiverRole))
        return TeamResult::Refused("Repeat");
    return {};
}

Reply TeamService::Handle(const Exchange& exchange, const PlayerId& player, std::int64_t now) {
    const std::string_view route = std::string_view(exchange.path).substr(std::string_view("/team/").size());
    const bool post = exchange.method == "POST";
    if (!post && exchange.method != "GET") return Reply::Refusal(405, "method not allowed");
    if (!post) {
        if (route == "GetMyTeam") return MyTeam(player).ToReply();
        if (route == "GetTeams") return FindTeams(player, exchange.Query("name")).ToReply();
        if (route == "GetJoinTeamApplies") return Applications(player).ToReply();
        if (route == "GetBoards") return Board(player).ToReply();
        if (route == "CheckNewTeamBoard") return HasNews(player).ToReply();
        if (route == "GetLives") return Lives(player).ToReply();
        if (route == "GetLastRequestingLift") return LastRequest(player, now).ToReply();
        return Reply::Refusal(404, "not found");
    }
    const auto body = TryParseJson(exchange.body);
    if (!body || !body->is_object()) return Reply::Refusal(400, "the body is not a JSON object");
    const auto text = [&](const char* name) { return TextOf(*body, name).value_or(""); };
    const auto medal = NumberOf(*body, "Medal");
    if (route == "CreateTeam") return Create(player, *body, now).ToReply();
    if (route == "UpdateTeam") return Update(player, *body).ToReply();
    if (route == "JoinTeam") {
        // The service compares the one level it keeps; no other field may stand in for it.
        const auto field = TextOf(*body, "RequiredLevelField");
        if (field && *field != "User.maxlv") return TeamResult::Refused("RequiredLevelField").ToReply();
        return Join(player, text("UserName"), text("TeamId"), now).ToReply();
    }
    if (route == "LeaveTeam") return Leave(player, text("AlternateLeaderSort"), now).ToReply();
    if (route == "KickTeam") return Kick(player, text("UserId"), text("AlternateLeaderSort"), now).ToReply();
    if (route == "AgreeJoinTeamApply") return Answer(player, text("GUID"), true, now).ToReply();
    if (route == "RejectJoinTeamApply") return Answer(player, text("GUID"), false, now).ToReply();
    if (route == "Chat") return Chat(player, text("UserName"), text("Content"), medal, now).ToReply();
    if (route == "AskLive") return Ask(player, text("UserName"), medal, now).ToReply();
    if (route == "Help") return Help(player, text("UserName"), text("GUID"), now).ToReply();
    if (route == "CreateTeamBoard") {
        return Post(player, text("UserName"), medal, text("Type"), text("Content"), text("Extension"), now)
            .ToReply();
    }
    if (route == "AddTeamBoardReceiver") return AddReceiver(player, text("GUID")).ToReply();
    if (route == "ReceiveLive") {
        std::vector<std::string> guids;
        const auto one = body->find("GUID");
        const auto many = body->find("GUIDS");
        if ((one == body->end()) == (many == body->end())) return TeamResult::Refused("GUID").ToReply();
        if (one != body->end()) {
            if (!one->is_string()) return TeamResult::Refused("GUID").ToReply();
            guids.push_back(one->get<std::string>());
        } else {
            if (!many->is_array()) return TeamResult::Refused("GUID").ToReply();
            for (const Json& guid : *many) {
                if (!guid.is_string()) return TeamResult::Refused("GUID").ToReply();
                guids.push_back(guid.get<std::string>());
            }
        }
        return Receive(player, guids).ToReply();
    }
    return Reply::Refusal(404, "not found");
}

}  // namespace zindora::server
