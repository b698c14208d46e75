/*
 * Plays the real game by script for the benchmarks, through a `Driver` that keeps its data in a
 * temporary folder. `StartLevel` brings up a board, `FillBoard` adds pieces to it, and the queries
 * then tell how many there are and whether they sleep. The board is reached anew through
 * `ElementsMgr::I()` at each call and never stored here; with no level, `FillBoard` throws while
 * the counts are 0 and the list of bodies is empty.
 */
#include "bench/bench_game.h"

#include <ctime>
#include <iostream>

#include <fmt/core.h>
#include <stdlib.h>

#include "app/drive/script_line.h"
#include "engine/core/error.h"
#include "engine/physics/physics_world.h"
#include "engine/world3d/body.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"

namespace zindora::bench {
namespace {

constexpr double kLandingSeconds = 20.0;

}  // namespace

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

PlayBench::PlayBench(std::uint64_t seed) {
    // `mkdtemp` writes the folder's real name over the X's, so the string must be writable and
    // holds the path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zindora-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw Error("cannot make a temporary data folder");
    _folder = pattern;
    _driver = std::make_unique<app::Driver>(app::DriveSetup{.dataDir = _folder, .seed = seed}, _out);
}

PlayBench::~PlayBench() {
    // The driver goes before its folder; left to the members' own destruction, it would outlive
    // the files it works on.
    _driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void PlayBench::Run(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream errors;
    if (_driver->Run(lines, errors) != 0) throw Error("the drive failed: {}", errors.str());
}

void PlayBench::Execute(const std::string& line) {
    _driver->Execute(app::ScriptLine::Parse(1, line));
}

void PlayBench::StartLevel(int level, SleepRule rule) {
    // A new player's first start leads into the first level; a start with a save goes home.
    Run("start _SceneTemplates/Startup\nwait 0.1\n");
    // Set before `play`, so that the rule is already in force when the level's pieces arrive.
    Game().GetEngine().Physics().SetSleepRule(rule);
    Run(fmt::format("play {}\n", level));
    // The manager may not exist in the first frames, hence the null test at each turn. Time is
    // counted in game seconds, so the limit is about 1200 frames.
    for (double waited = 0; ElementsMgr::I() == nullptr || !ElementsMgr::I()->IsShown(); waited += 1.0 / 60) {
        if (waited > kLandingSeconds) throw Error("level {} showed no board in {} seconds", level, waited);
        Frame();
    }
    // The level's clock must not run out while a pile settles.
    Run("board time 3600\n");
    // The game's window draws every frame, so its sprites and models are loaded before any drop; the
    // drive draws only for screenshots.
    Game().Draw();
}

void PlayBench::FillBoard(int pieces) {
    ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr) throw Error("no level is being played");
    std::vector<int> kinds;
    for (const auto& [id, shown] : elements->Data().DisplayedElementsId) kinds.push_back(id);
    if (kinds.empty()) throw Error("the board has no pieces to copy");
    std::vector<int> ids;
    // Each id stands for three pieces, and the kinds are taken in turn. With 30 shown and 35
    // wanted, the loop runs at 30 and 33 and adds two ids, so the total may pass `pieces` by up to
    // two.
    for (int shown = Pieces(); shown < pieces; shown += 3) ids.push_back(kinds[ids.size() % kinds.size()]);
    elements->FillElements(ids);
}

int PlayBench::Pieces() const {
    const ElementsMgr* elements = ElementsMgr::I();
    return elements != nullptr ? static_cast<int>(elements->Data().DisplayedElementsTf.size()) : 0;
}

int PlayBench::Kinds() const {
    const ElementsMgr* elements = ElementsMgr::I();
    return elements != nullptr ? static_cast<int>(elements->Data().DisplayedElementsId.size()) : 0;
}

std::vector<Body*> PlayBench::PieceBodies() const {
    std::vector<Body*> bodies;
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr) return bodies;
    for (const auto& [node, element] : elements->Data().DisplayedElementsTf) {
        Body* body = element->Self ? element->Self->GetComponentInChildren<Body>() : nullptr;
        // Bodies that follow their node are left out: physics does not move them, so their sleep
        // says nothing about the pile.
        if (body != nullptr && body->Rigid() != nullptr && !body->Rigid()->FollowsItsNode())
            bodies.push_back(body);
    }
    return bodies;
}

// True also when there are no bodies, so a caller must have filled the board for the answer to
// mean anything.
bool PlayBench::PileAsleep() const {
    for (const Body* body : PieceBodies()) {
        if (!body->Rigid()->IsSleeping()) return false;
    }
    return true;
}

}  // namespace zindora::bench
