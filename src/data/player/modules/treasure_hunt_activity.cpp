/*
 * Keeps the player's points in a map from team to issue and stores it as text under a key of its
 * own. SaveScore raises one entry and SetAllScores replaces the map; both write the whole field
 * through Asse, and only SaveScore also sends. While Asse is null, a change stays in memory until
 * WriteLocalData runs.
 */
#include "data/player/modules/treasure_hunt_activity.h"

#include <nlohmann/json.hpp>

#include "data/player/i_assemble_db.h"
#include "engine/storage/key_value_store.h"

namespace zindora::player {
namespace {

constexpr const char* kField = "allScores";

}  // namespace

void TreasureHuntActivity::SetAllScores(const Scores& scores) {
    AllScores.Mutable() = scores;
    if (Asse == nullptr) return;
    Json whole;
    AllScores.WriteJson(whole);
    Asse->Write(kField, whole);
}

int TreasureHuntActivity::SaveScore(const std::string& team, const std::string& issue, int points) {
    auto& issues = AllScores.Mutable()[team];
    const auto found = issues.find(issue);
    const int score = found != issues.end() ? found->second + points : points;
    issues.insert_or_assign(issue, score);
    if (Asse != nullptr) {
        Json whole;
        AllScores.WriteJson(whole);
        Asse->Write(kField, whole);
        // The path names a single entry: 20 points added to a stored 30 for team t1 and issue i1
        // send 50 as allScores.t1.i1.
        Asse->Send(std::string(kField) + "." + team + "." + issue, Json(score));
    }
    return score;
}

int TreasureHuntActivity::GetScore(const std::string& team, const std::string& issue) const {
    const auto teamScores = AllScores.Get().find(team);
    if (teamScores == AllScores.Get().end()) return 0;
    const auto found = teamScores->second.find(issue);
    return found != teamScores->second.end() ? found->second : 0;
}

void TreasureHuntActivity::ReadLocalData() {
    const auto text = KeyValueStore::Get().GetString("TreasureHuntActivity.allScores");
    Scores scores;
    // A missing or unreadable text leaves the scores as they were.
    if (text && FromJsonText(*text, scores)) AllScores.Mutable() = std::move(scores);
}

void TreasureHuntActivity::DelLocalData() {
    KeyValueStore::Get().Delete("TreasureHuntActivity.allScores");
}

void TreasureHuntActivity::WriteLocalData() {
    KeyValueStore::Get().SetString("TreasureHuntActivity.allScores", ToJsonText(AllScores.Get()));
}

}  // namespace zindora::player
