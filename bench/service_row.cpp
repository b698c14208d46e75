/*
 * Measures whether the local game service answers every post when several signed-in games send all
 * their tables together. A started game supplies the table bodies and the HTTP client; the service
 * runs in this process with its data under that game's folder. The sign-ins come first, since each
 * post carries a token from them, and then the timed rounds follow one another, each waiting for
 * all its results before the next begins.
 */
#include "bench/service_row.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/bench_game.h"
#include "data/player/abs_data_model.h"
#include "data/player/i_assemble_db.h"
#include "data/sync/data_info.h"
#include "data/sync/data_manager.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/net/http_client.h"
#include "server/game_service.h"

namespace zindora::bench {
namespace {

constexpr int kGames = 4;
constexpr int kRounds = 25;
constexpr auto kWaitLimit = std::chrono::seconds(30);

using Clock = std::chrono::steady_clock;

/// What the client delivers, one result a request.
struct Results : Object {
    void Take(const HttpResult& result) { taken.push_back(result); }
    std::vector<HttpResult> taken;
};

/// Sends every request at once and waits for all of their results.
std::vector<HttpResult> Exchange(HttpClient& client, std::vector<HttpRequest> requests) {
    // Moving the requests out leaves the vector's length as it was, so it still tells how many
    // results to expect. No game frame runs meanwhile, so the client has to be updated here. What
    // the wait returns is ignored because only the number of results taken ends the loop, or the
    // time limit, which is checked between waits.
    Results results;
    for (HttpRequest& request : requests) client.Send(std::move(request), {&results, &Results::Take});
    const auto start = Clock::now();
    while (results.taken.size() < requests.size()) {
        if (Clock::now() - start > kWaitLimit) throw Error("the service left requests unanswered");
        static_cast<void>(client.WaitForLoopback(kWaitLimit));
        client.Update();
    }
    return results.taken;
}

// A good HTTP status is not enough: a reply whose body cannot be read as the data layer's envelope
// counts as a failure too.
bool Succeeded(const HttpResult& result) {
    return result.IsSuccess() && DataManager::ReadEnvelope(&result).has_value();
}

}  // namespace

Row ServiceRow() {
    // A started game gives the tables a player uploads, each whole, as the data layer posts them.
    PlayBench play(1);
    play.Run("start _SceneTemplates/Startup\nwait 0.5\n");
    std::vector<std::string> bodies;
    for (const auto& table : DataManager::I().DictCls()) {
        Json data;
        table->GetData().ToJson(data);
        bodies.push_back(DataManager::PostBody(table->GetName(), DataInfo{.data = JsonDoc(data)}));
    }
    // An empty list would post nothing, pass the bar without a test and leave the ratio below
    // dividing by zero.
    if (bodies.empty()) throw Error("the game has no tables");

    server::GameService service({.dataDir = play.Folder() / "bench-service"});
    HttpClient& client = play.Game().GetEngine().Http();
    // Each game signs in under a device token of its own, bench-device-0 to bench-device-3, so the
    // posts come from separate guests.
    std::vector<HttpRequest> logins;
    for (int game = 0; game < kGames; ++game) {
        const std::vector<std::pair<std::string, std::string>> form = {
            {"grant_type", "external"},
            {"scope", "all.full_access"},
            {"client_id", "Zindora3D"},
            {"client_secret", service.Settings().clientSecret},
            {"external_token", fmt::format("bench-device-{}", game)},
            {"provider", "guest"}};
        logins.push_back({.method = HttpMethod::Post,
                          .url = service.BaseUrl() + "/connect/token",
                          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                          .body = FormBody(form)});
    }
    std::vector<std::string> tokens;
    // Results are taken in the order they arrive, which need not be the order sent. That does no
    // harm, as every token posts the same bodies.
    for (const HttpResult& login : Exchange(client, std::move(logins))) {
        if (!login.IsSuccess()) throw Error("a game could not sign in: {}", login.body);
        tokens.push_back(ParseJson(login.body)["data"]["token"].get<std::string>());
    }

    // A refused post is counted and the run goes on, but a failed sign-in or a request left
    // unanswered throws and gives no row at all.
    int failures = 0;
    int posted = 0;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round) {
        std::vector<HttpRequest> posts;
        for (const std::string& token : tokens) {
            for (const std::string& body : bodies) {
                posts.push_back({.method = HttpMethod::Post,
                                 .url = service.BaseUrl() + "/data",
                                 .headers = {{"client-version", "1.0.0"},
                                             {"Content-Type", "application/json"},
                                             {"Authorization", "Bearer " + token}},
                                 .body = body});
            }
        }
        for (const HttpResult& result : Exchange(client, std::move(posts))) {
            ++posted;
            if (!Succeeded(result)) ++failures;
        }
    }
    // The time includes building the requests and checking the replies, but not the sign-ins. With
    // 10 tables a round has 4 * 10 = 40 posts and the run 1000; in 2 s that would be reported as
    // 500 tables a second.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {.what = fmt::format("every table of {} games posting at once", kGames),
            .figure = fmt::format("{} failed", failures),
            .yardstick = fmt::format("{} posts", posted),
            .ratio = static_cast<double>(failures) / posted,
            .bar = "none fails",
            .met = failures == 0,
            .note = fmt::format(
                "{:.0f} tables a second: {} tables each, {} rounds, all of a round in flight together",
                posted / seconds, bodies.size(), kRounds)};
}

}  // namespace zindora::bench
