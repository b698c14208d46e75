/*
 * Runs simulated players who chat, send lives and come and go in the teams around a real player.
 * SeedOnce fills the tables at the first start; after that Advance answers due applications and
 * plays the team's overdue actions through ActAtRandom, while Act performs one named action at
 * once. Actions read TeamTables and change things through TeamService, whose refusal turns into an
 * empty result. Chance comes from StreamFor, keyed by seed, subject and step, and the mate_clock
 * table keeps each team's next time and step between calls.
 */
#include "server/mates/team_mates.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/secrets.h"
#include "server/mates/mate_words.h"

namespace zindora::server {
namespace {

using Statement = SqlDatabase::Statement;

// One row for each team: the subject column holds the team's id, next_at the time its next action
// is due and step the number of the last random stream used.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS mate_clock (
    subject TEXT PRIMARY KEY,
    next_at INTEGER NOT NULL,
    step INTEGER NOT NULL);
)";

constexpr int kFirstMateNumber = 100'001;
constexpr int kMinLevel = 30;
constexpr int kMaxLevel = 700;
constexpr int kCatchUpActions = 3;
constexpr int kSeedDays = 30;
constexpr int kSecondsPerDay = 86'400;
/// Of a hundred applications, how many a simulated leader takes.
constexpr int kAcceptPercent = 75;
constexpr std::string_view kPassSentence = "I got the Tovlar Pass!";

/// Mates are made in turn in each script, so the number tells the script.
MateScript ScriptOf(std::string_view userId) {
    // The id must carry the prefix and a number from kFirstMateNumber up, or the cast gives no
    // valid script. Number 100005 is 4 past the first, and 4 % 3 = 1 is Chinese.
    const int number = std::atoi(std::string(userId.substr(TeamMates::kIdPrefix.size())).c_str());
    return static_cast<MateScript>((number - kFirstMateNumber) % 3);
}

// The list must not be empty. Range leaves out its upper bound, so the index stays within the
// list.
template <typename T>
const T& Pick(std::span<const T> from, RandomStream& chance) {
    return from[static_cast<std::size_t>(chance.Range(0, static_cast<int>(from.size())))];
}

template <typename T>
const T& Pick(const std::vector<T>& from, RandomStream& chance) {
    return from[static_cast<std::size_t>(chance.Range(0, static_cast<int>(from.size())))];
}

}  // namespace

TeamMates::TeamMates(TeamTables& tables, TeamService& rules, std::uint64_t seed)
    : _tables(tables), _rules(rules), _seed(seed) {
    _tables.Database().Execute(kSchema);
}

// Hashing seed, subject and step gives a stream that a later run can rebuild without any stored
// generator state. Fifteen hex digits are 60 bits, so the number fits the 64 bits it is read into.
RandomStream TeamMates::StreamFor(std::string_view subject, std::int64_t step) const {
    const std::uint64_t mixed =
        std::stoull(Sha256Hex(fmt::format("{}|{}|{}", _seed, subject, step)).substr(0, 15), nullptr, 16);
    return RandomStream(mixed);
}

void TeamMates::SeedOnce(std::int64_t now) {
    Statement count(_tables.Database(), "SELECT COUNT(*) FROM simulated_players");
    if (count.Step() && count.Int(0) > 0) return;
    // One stream feeds the whole seeding, so adding, dropping or moving a draw below changes the
    // players and teams made after it.
    RandomStream chance = StreamFor("seed", 0);

    struct Mate {
        std::string id;
        int level = 0;
        MateScript script = MateScript::Latin;
        bool placed = false;
    };
    std::vector<Mate> mates;
    Statement addPlayer(_tables.Database(),
                        "INSERT INTO simulated_players(user_id, name, maxlv, sum_star, medal, created) "
                        "VALUES (?, ?, ?, ?, 0, ?)");
    for (int i = 0; i < kPlayers; ++i) {
        const auto script = static_cast<MateScript>(i % 3);
        const auto names = MateWords::Names(script);
        // Names repeat once a script's table is used up, and then a number is added. For i = 75
        // the script is Latin and the index 75 / 3 = 25, which gives round 1 and name 25 % 24 = 1,
        // Oliver, followed by a number from 10 to 99.
        const std::size_t round = static_cast<std::size_t>(i / 3) / names.size();
        std::string name(names[static_cast<std::size_t>(i / 3) % names.size()]);
        if (round > 0) name += fmt::format("{}", chance.Range(10, 100));
        Mate mate{.id = fmt::format("{}{}", kIdPrefix, kFirstMateNumber + i),
                  .level = chance.Range(kMinLevel, kMaxLevel),
                  .script = script};
        addPlayer.Reset();
        // The stars come to at least twice and less than three times the level: level 100 gives
        // 200 to 299.
        addPlayer.Bind(1, mate.id)
            .Bind(2, name)
            .Bind(3, mate.level)
            .Bind(4, mate.level * 2 + chance.Range(0, mate.level))
            .Bind(5, now - chance.Range(kSecondsPerDay, kSeedDays * kSecondsPerDay))
            .Run();
        mates.push_back(std::move(mate));
    }

    int teamNumber = 0;
    for (const MateWords::TeamSeed& seed : MateWords::Teams()) {
        // The running number in the last eight digits keeps ids apart whatever the random part is.
        // Members are initialised in order, so the badge sees the number already raised: the first
        // team gets 2, the seventh 8, the eighth 1.
        TeamRow team{.id = fmt::format("{:016x}{:08x}", chance.NextBits(), teamNumber++),
                     .name = std::string(seed.name),
                     .created = now - chance.Range(kSecondsPerDay, kSeedDays * kSecondsPerDay),
                     .badge = fmt::format("team-icon-{}", teamNumber % 8 + 1),
                     .description = std::string(seed.description),
                     .type = std::string(seed.type),
                     .requiredLevel = seed.requiredLevel,
                     .simulated = true};
        _tables.AddTeam(team);
        // Mates who write in the team's script first, then any who may join.
        int members = 0;
        for (const bool sameScript : {true, false}) {
            for (Mate& mate : mates) {
                if (members == seed.members) break;
                if (mate.placed || mate.level < seed.requiredLevel ||
                    (sameScript && mate.script != seed.script))
                    continue;
                // Being marked keeps a mate out of later teams, and the first one placed in a team
                // becomes its leader.
                mate.placed = true;
                _tables.AddMember({.userId = mate.id,
                                   .teamId = team.id,
                                   .name = _tables.StoredName(mate.id),
                                   .helps = chance.Range(0, 60),
                                   .leader = members == 0,
                                   .joined = team.created + members * 3600});
                ++members;
            }
        }
        // A few lines on the board, so that a team looks lived in from the first visit.
        const auto inTeam = _tables.Members(team.id);
        // The lines are dated three, two and one hours before now, oldest first, and go through
        // the same rule as later chat.
        for (int line = 0; line < 3 && !inTeam.empty(); ++line) {
            const MemberRow& speaker = Pick(inTeam, chance);
            _rules.Chat(speaker.userId, "", Pick(MateWords::Chats(ScriptOf(speaker.userId)), chance),
                        std::nullopt, now - (3 - line) * 3600);
        }
    }
}

std::vector<MemberRow> TeamMates::MatesIn(const std::string& teamId) {
    std::vector<MemberRow> mates;
    for (MemberRow& member : _tables.Members(teamId)) {
        if (IsMate(member.userId)) mates.push_back(std::move(member));
    }
    return mates;
}

// The order is fixed so that a seeded pick finds the same mate at the same index on a repeated
// run.
std::vector<std::string> TeamMates::Teamless() {
    Statement read(
        _tables.Database(),
        "SELECT user_id FROM simulated_players WHERE user_id NOT IN (SELECT user_id FROM team_members) "
        "ORDER BY user_id");
    std::vector<std::string> ids;
    while (read.Step()) ids.push_back(read.Text(0));
    return ids;
}

// Answers only applications that have waited kAnswerSeconds and whose team is led by a mate; a
// team led by a real player is left to that player.
void TeamMates::AnswerApplications(const PlayerId& player, std::int64_t now) {
    for (const ApplicationRow& application : _tables.ApplicationsOf(player)) {
        if (application.created + kAnswerSeconds > now) continue;
        for (const MemberRow& member : _tables.Members(application.teamId)) {
            if (!member.leader || !IsMate(member.userId)) continue;
            // The stream hangs on the applicant and the time of applying, not on the guid, so the
            // verdict stays the same if the answer is tried again. Draws of 0 to 74 accept, 75 to
            // 99 refuse.
            RandomStream chance = StreamFor(fmt::format("{}|{}", application.userId, application.created), 0);
            _rules.Answer(member.userId, application.guid, chance.Range(0, 100) < kAcceptPercent, now);
        }
    }
}

void TeamMates::Advance(const PlayerId& player, std::int64_t now) {
    // Comes first because a player accepted here can already be a member when the next line looks,
    // and one without a team goes no further.
    AnswerApplications(player, now);
    const auto member = _tables.MemberOf(player);
    if (!member) return;
    // Chance follows the team's name, not its random id, so that a run repeats from the seed.
    const auto team = _tables.Team(member->teamId);
    const std::string subject = team ? team->name : member->teamId;
    Statement read(_tables.Database(), "SELECT next_at, step FROM mate_clock WHERE subject = ?");
    read.Bind(1, member->teamId);
    std::int64_t next = 0;
    std::int64_t step = 0;
    if (read.Step()) {
        next = read.Int(0);
        step = read.Int(1);
        // Most requests come between two actions and change nothing.
        if (next > now) return;
    } else {
        // A team without a row draws its first due time from step 0; its actions then use step 1
        // onwards.
        RandomStream chance = StreamFor(subject, 0);
        next = now + chance.Range(kFirstActionMin, kFirstActionMax);
    }
    // Overdue actions are played at the times they were due, up to three in one call. Say next is
    // 1000, now is 50000 and each gap comes out at 600: actions run at 1000, 1600 and 2200, next
    // becomes 2800, and as that is still past, the clock restarts at 50000 plus a new gap.
    for (int done = 0; next <= now && done < kCatchUpActions; ++done) {
        RandomStream chance = StreamFor(subject, ++step);
        // An action is never dated before the player joined, even when the team's clock was due
        // earlier.
        ActAtRandom(*member, chance, std::max(next, member->joined));
        next += chance.Range(kActionGapMin, kActionGapMax);
        // The player may have left the team through a mate's action.
        if (!_tables.MemberOf(player)) break;
    }
    // After a long absence the team picks up from now rather than replaying every missed hour.
    if (next <= now) next = now + StreamFor(subject, ++step).Range(kActionGapMin, kActionGapMax);
    Statement write(_tables.Database(),
                    "INSERT INTO mate_clock(subject, next_at, step) VALUES (?, ?, ?) "
                    "ON CONFLICT(subject) DO UPDATE SET next_at = excluded.next_at, step = excluded.step");
    write.Bind(1, member->teamId).Bind(2, next).Bind(3, step).Run();
}

// Tries the action the roll picks and falls back to chat when it gives nothing; the result is
// false only when chat fails too. Each test also asks that nothing has been done yet, so at most
// one action succeeds. With a roll of 8 and no open request, Help gives nothing, Ask is tried, and
// a mate chats only if that fails as well.
bool TeamMates::ActAtRandom(const MemberRow& player, RandomStream& chance, std::int64_t now) {
    const std::string& team = player.teamId;
    // Out of a hundred: 35 help the player's request (10 of them ask for lives when there is none
    // to help), 12 join, 7 leave, 6 apply to the player's team, 6 post a pass purchase, 2 the leader
    // leaves, 2 the leader removes a mate; whatever cannot happen, and the rest, is a chat.
    const int roll = chance.Range(0, 100);
    std::optional<std::string> done;
    // A team the player founded alone is found by someone first.
    if (MatesIn(team).empty()) done = Join(team, chance, now);
    // A request of the player's is what a team answers first.
    if (!done && roll < 35) done = Help(player.userId, chance, now);
    if (!done && roll < 10) done = Ask(team, chance, now);
    if (!done && roll >= 35 && roll < 47) done = Join(team, chance, now);
    if (!done && roll >= 47 && roll < 54) done = Leave(team, chance, now);
    if (!done && roll >= 54 && roll < 60 && player.leader) done = Apply(team, chance, now);
    if (!done && roll >= 60 && roll < 66) done = Post(team, chance, now);
    if (!done && roll >= 66 && roll < 68 && !player.leader) done = LeaderLeaves(team, now);
    if (!done && roll >= 68 && roll < 70) {
        const auto mates = MatesIn(team);
        const auto target = std::ranges::find_if(mates, [](const MemberRow& m) { return !m.leader; });
        if (target != mates.end()) done = LeaderKicks(team, target->userId, now);
    }
    if (!done) done = Chat(team, chance, now);
    return done.has_value();
}

std::optional<std::string> TeamMates::Chat(const std::string& teamId, RandomStream& chance,
                                           std::int64_t now) {
    const auto mates = MatesIn(teamId);
    if (mates.empty()) return std::nullopt;
    const MemberRow& speaker = Pick(mates, chance);
    const std::string_view line = Pick(MateWords::Chats(ScriptOf(speaker.userId)), chance);
    if (!_rules.Chat(speaker.userId, "", line, std::nullopt, now).Ok()) return std::nullopt;
    return fmt::format("{} said {}", speaker.name, line);
}

std::optional<std::string> TeamMates::Help(const PlayerId& player, RandomStream& chance, std::int64_t now) {
    const auto member = _tables.MemberOf(player);
    const auto request = _tables.RunningRequest(player, now);
    if (!member || !request || request->lifeReceived >= request->lifeMax) return std::nullopt;
    std::vector<MemberRow> helpers;
    for (MemberRow& mate : MatesIn(member->teamId)) {
        // Mates who already sent a life to this request are left out, so the pick falls on someone
        // who has not helped yet.
        if (std::ranges::find(request->senders, mate.userId) == request->senders.end())
            helpers.push_back(std::move(mate));
    }
    if (helpers.empty()) return std::nullopt;
    const MemberRow& helper = Pick(helpers, chance);
    if (!_rules.Help(helper.userId, "", request->guid, now).Ok()) return std::nullopt;
    return fmt::format("{} sent a life", helper.name);
}

std::optional<std::string> TeamMates::Join(const std::string& teamId, RandomStream& chance,
                                           std::int64_t now) {
    const auto team = _tables.Team(teamId);
    const auto free = Teamless();
    if (!team || free.empty() || team->members >= TeamService::kMaxMembers) return std::nullopt;
    const std::string& mate = Pick(free, chance);
    // The mate is drawn before the level is looked at and there is no second pick, so the join can
    // fail even when another free mate would qualify.
    if (_tables.Level(mate) < team->requiredLevel) return std::nullopt;
    const std::string name = _tables.StoredName(mate);
    if (!_rules.Join(mate, "", teamId, now).Ok()) return std::nullopt;
    if (team->type != "Open") {
        // A closed team led by a mate takes the newcomer itself; one the player leads waits for them.
        const auto application = _tables.ApplicationOf(teamId, mate);
        const auto members = _tables.Members(teamId);
        const auto leader = std::ranges::find_if(members, &MemberRow::leader);
        // An application left waiting counts as success too, so ActAtRandom does not add a chat on
        // top.
        if (!application || leader == members.end() || !IsMate(leader->userId))
            return fmt::format("{} applied", name);
        if (!_rules.Answer(leader->userId, application->guid, true, now).Ok()) return std::nullopt;
    }
    return fmt::format("{} joined", name);
}

std::optional<std::string> TeamMates::Leave(const std::string& teamId, RandomStream& chance,
                                            std::int64_t now) {
    std::vector<MemberRow> leavers;
    for (MemberRow& mate : MatesIn(teamId)) {
        // The leader is kept back here; a leader's departure goes through LeaderLeaves.
        if (!mate.leader) leavers.push_back(std::move(mate));
    }
    if (leavers.empty()) return std::nullopt;
    const MemberRow& leaver = Pick(leavers, chance);
    if (!_rules.Leave(leaver.userId, "", now).Ok()) return std::nullopt;
    return fmt::format("{} left", leaver.name);
}

std::optional<std::string> TeamMates::Ask(const std::string& teamId, RandomStream& chance, std::int64_t now) {
    std::vector<MemberRow> askers;
    for (MemberRow& mate : MatesIn(teamId)) {
        if (!_tables.RunningRequest(mate.userId, now)) askers.push_back(std::move(mate));
    }
    if (askers.empty()) return std::nullopt;
    const MemberRow& asker = Pick(askers, chance);
    if (!_rules.Ask(asker.userId, "", std::nullopt, now).Ok()) return std::nullopt;
    return fmt::format("{} asked for lives", asker.name);
}

std::optional<std::string> TeamMates::Apply(const std::string& teamId, RandomStream& chance,
                                            std::int64_t now) {
    const auto team = _tables.Team(teamId);
    const auto free = Teamless();
    // An open team takes newcomers at once, so there would be no application to leave waiting for
    // the leader.
    if (!team || team->type == "Open" || free.empty()) return std::nullopt;
    const std::string& mate = Pick(free, chance);
    if (_tables.ApplicationOf(teamId, mate) || !_rules.Join(mate, "", teamId, now).Ok()) return std::nullopt;
    return fmt::format("{} applied", _tables.StoredName(mate));
}

std::optional<std::string> TeamMates::Post(const std::string& teamId, RandomStream& chance, std::int64_t now,
                                           std::optional<bool> royalPass) {
    const auto mates = MatesIn(teamId);
    if (mates.empty()) return std::nullopt;
    const MemberRow& buyer = Pick(mates, chance);
    // The draw is made even when the caller names the pass, since value_or has its argument
    // evaluated first; without a choice the two passes are equally likely.
    const bool royal = royalPass.value_or(chance.Range(0, 2) == 0);
    const std::string type = royal ? "RoyalPassActivity" : "ShortBattlePass";
    // Doubled braces stand for single ones in the format, so the royal pass gives
    // {'1':'RoyalPassActivity_Send_Team_Reward'}.
    const std::string extension = fmt::format("{{'1':'{}_Send_Team_Reward'}}", type);
    if (!_rules.Post(buyer.userId, "", std::nullopt, type, kPassSentence, extension, now).Ok())
        return std::nullopt;
    return fmt::format("{} bought a pass", buyer.name);
}

std::optional<std::string> TeamMates::LeaderLeaves(const std::string& teamId, std::int64_t now) {
    const auto mates = MatesIn(teamId);
    const auto leader = std::ranges::find_if(mates, &MemberRow::leader);
    if (leader == mates.end()) return std::nullopt;
    if (!_rules.Leave(leader->userId, "{'User.maxlv':-1}", now).Ok()) return std::nullopt;
    return fmt::format("the leader {} left", leader->name);
}

// The target may be a mate, from ActAtRandom, or the player, from Act; whether the kick is allowed
// is left to the rules. Nothing happens unless a mate leads the team.
std::optional<std::string> TeamMates::LeaderKicks(const std::string& teamId, const PlayerId& target,
                                                  std::int64_t now) {
    const auto mates = MatesIn(teamId);
    const auto leader = std::ranges::find_if(mates, &MemberRow::leader);
    if (leader == mates.end()) return std::nullopt;
    if (!_rules.Kick(leader->userId, target, "{'User.maxlv':-1}", now).Ok()) return std::nullopt;
    return fmt::format("the leader {} removed {}", leader->name, target);
}

// Unlike AnswerApplications it neither waits nor draws: the first application the rules let a mate
// leader answer gets the caller's verdict, and the rest stay as they are.
std::optional<std::string> TeamMates::AnswerOne(const PlayerId& player, bool agree, std::int64_t now) {
    for (const ApplicationRow& application : _tables.ApplicationsOf(player)) {
        for (const MemberRow& member : _tables.Members(application.teamId)) {
            if (!member.leader || !IsMate(member.userId)) continue;
            if (_rules.Answer(member.userId, application.guid, agree, now).Ok())
                return fmt::format("{} {} the application", member.name, agree ? "accepted" : "refused");
        }
    }
    return std::nullopt;
}

std::string TeamMates::Act(std::string_view action, const PlayerId& player, std::int64_t now) {
    // The time serves as the step, so the same action for the same player at the same time draws
    // the same stream.
    RandomStream chance = StreamFor(fmt::format("{}|{}", player, action), now);
    // Handled before the team lookup, because a player who is still applying may be in no team,
    // which the check below refuses.
    if (action == "accept" || action == "refuse") {
        if (auto done = AnswerOne(player, action == "accept", now)) return *done;
        throw Error("player {} has no application that a simulated leader can answer", player);
    }
    const auto member = _tables.MemberOf(player);
    if (!member) throw Error("player {} is in no team, so no mates can {}", player, action);
    const std::string& team = member->teamId;
    std::optional<std::string> done;
    if (action == "chat") {
        done = Chat(team, chance, now);
    } else if (action == "help") {
        done = Help(player, chance, now);
    } else if (action == "join") {
        done = Join(team, chance, now);
    } else if (action == "leave") {
        done = Leave(team, chance, now);
    } else if (action == "ask") {
        done = Ask(team, chance, now);
    } else if (action == "apply") {
        done = Apply(team, chance, now);
    } else if (action == "post") {
        done = Post(team, chance, now);
    } else if (action == "postroyal" || action == "postshort") {
        // One pass or the other, for a test that follows its own pass.
        done = Post(team, chance, now, action == "postroyal");
    } else if (action == "leaderleave") {
        done = LeaderLeaves(team, now);
    } else if (action == "kick") {
        done = LeaderKicks(team, player, now);
    } else {
        throw Error(
            "{} is no mate action: chat, help, join, leave, ask, apply, accept, refuse, post, "
            "leaderleave or kick",
            action);
    }
    // An empty result covers both a missing candidate and a refusal by the rules, so the message
    // does not tell them apart.
    if (!done) throw Error("no mate of player {} can {} now", player, action);
    return *done;
}

}  // namespace zindora::server
