/*
 * Turns a post body into dotted-path changes, and writes one such change into the text of a JSON
 * document. ReadChanges checks names and depth as it goes and gives back no list at all once one
 * member fails. Place rebuilds the object at each level of the path, calling itself with one part
 * fewer, and carries over the value text of the other members. The two share no state.
 */
#include "server/player_documents.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "server/raw_json.h"

namespace zindora::server {
namespace {

/// Stored documents went through the limits once, with room for the path they were placed at.
constexpr int kStoredNesting = 2 * PlayerDocuments::kMaxNesting;

std::optional<std::string> NameProblem(const std::string& name) {
    if (name.empty()) return "a member has an empty name";
    if (name.size() > PlayerDocuments::kMaxNameBytes) return "a member's name is too long";
    if (name.find('\0') != std::string::npos) return "a member's name holds a NUL";
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<DocumentChange>> PlayerDocuments::ReadChanges(std::string_view body,
                                                                        std::string& why) {
    auto members = ReadRawObject(body, kMaxNesting, &why);
    if (!members) return std::nullopt;
    std::vector<DocumentChange> changes;
    changes.reserve(members->size());
    for (const RawMember& member : *members) {
        if (auto problem = NameProblem(member.name)) {
            why = std::move(*problem);
            return std::nullopt;
        }
        DocumentChange change;
        for (const std::string_view part : Split(member.name, '.')) change.path.emplace_back(part);
        // Path parts count as levels beside the value's own: 30 parts with a value of nesting 2
        // make 32 and pass, with nesting 3 they are refused.
        if (static_cast<int>(change.path.size()) + member.nesting > kMaxNesting) {
            why = fmt::format("member {} reaches too deep", change.path.front());
            return std::nullopt;
        }
        change.value = std::string(member.value);
        changes.push_back(std::move(change));
    }
    return changes;
}

std::string PlayerDocuments::Place(std::string_view document, std::span<const std::string> path,
                                   std::string_view value) {
    std::vector<RawMember> members;
    if (IsRawObject(document)) {
        if (auto read = ReadRawObject(document, kStoredNesting)) members = std::move(*read);
    }
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == path.front()) last = i;
    }
    // The last part takes `value` as it is; earlier ones build the inner object first, from the
    // last member of that name. With path a.b and value 5, {"a":{"c":1}} becomes
    // {"a":{"c":1,"b":5}}. `path` needs at least one part, since each level reads its front.
    const std::string placed =
        path.size() == 1 ? std::string(value)
                         : Place(last ? members[*last].value : std::string_view{}, path.subspan(1), value);

    std::string text = "{";
    const auto add = [&](std::string_view name, std::string_view member) {
        if (text.size() > 1) text.push_back(',');
        text += QuoteJson(name);
        text.push_back(':');
        text += member;
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Repeats of the name go, so that every reader finds the one value placed.
        if (members[i].name != path.front())
            add(members[i].name, members[i].value);
        else if (i == *last)
            add(path.front(), placed);
    }
    if (!last) add(path.front(), placed);
    text.push_back('}');
    return text;
}

}  // namespace zindora::server
