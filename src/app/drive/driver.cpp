#include "app/drive/driver.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

#include <unistd.h>

#include "app/drive/play_bot.h"
#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/platform/device_services.h"
#include "engine/platform/memory_use.h"
#include "engine/scene/find_shown.h"
#include "engine/ui/label.h"
#include "engine/world3d/body.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/language/language_manager.h"
#include "framework/logging/engine_log_adaptation.h"
#include "framework/logging/file_log_appender.h"
#include "framework/scenes/scene_mgr.h"
#include "game/boot/scene_loading.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/play_entry.h"

namespace zindora::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
/// A script that waits longer than this for a loopback reply has a service that does not answer.
constexpr std::chrono::milliseconds kLoopbackPatience{30'000};
constexpr double kDefaultUntilSeconds = 10.0;
/// The bot taps about once a second, as a player does, and gives a level this long.
constexpr double kBotTapSeconds = 1.0;
constexpr double kDefaultPlaySeconds = 900.0;
/// How long a won level's sequence may wait on a dialog that the bot does not answer.
constexpr double kSettleSeconds = 10.0;
/// The level-up dialog's button that goes on without the ad.
constexpr std::string_view kLevelUpContinue =
    "Startup/Main Canvas/TopRoot/UseLevelRewardDialog/Content/Buttons/Continue";

/// The device clock that every drive starts from, so that dates in a run repeat too.
DeviceTime StartOfDrive() {
    DeviceTime start;
    start.uptime = 1000.0;
    start.wall = WallTime(std::chrono::seconds(1'798'761'600));  // 2027-01-01 00:00:00 UTC
    return start;
}

double ParseSeconds(const ScriptLine& line, std::size_t index) {
    if (index >= line.words.size()) throw Error("{} needs a number of seconds", line.verb);
    const auto seconds = ParseDouble(line.words[index]);
    if (!seconds || !std::isfinite(*seconds)) throw Error("{} is not a number of seconds", line.words[index]);
    return *seconds;
}

void ExpectWords(const ScriptLine& line, std::size_t count) {
    if (line.words.size() != count) {
        throw Error("{} takes {} word{}, not {}", line.verb, count, count == 1 ? "" : "s", line.words.size());
    }
}

/// The saved value as text, as `get` prints it; nothing when the key has no value.
std::optional<std::string> SavedText(const KeyValueStore& store, std::string_view key) {
    if (auto text = store.GetString(key)) return std::string(*text);
    if (auto number = store.GetInt(key)) return std::to_string(*number);
    if (auto number = store.GetFloat(key)) return FloatText(*number);
    return std::nullopt;
}

/// Keeps the kind of a value the key already has; otherwise a whole number, a number or a text.
void SetSaved(KeyValueStore& store, const std::string& key, const std::string& text) {
    const bool wasString = store.GetString(key).has_value();
    const bool wasFloat = store.GetFloat(key).has_value();
    if (!wasString && !wasFloat) {
        if (const auto number = ParseInt(text)) return store.SetInt(key, *number);
    }
    if (!wasString) {
        if (const auto number = ParseFloat(text)) return store.SetFloat(key, *number);
    }
    store.SetString(key, text);
}

}  // namespace

std::filesystem::path SourceRoot() {
    return std::filesystem::path(BuiltInAssetFolders().back()).parent_path();
}

Driver::Driver(const DriveSetup& setup, std::ostream& out)
    : _setup(setup), _firstDataDir(setup.dataDir), _out(out), _device(StartOfDrive()) {
    RegisterCommands();
    RegisterServerCommands();
    RegisterStorageCommands();
    RegisterBoardCommands();
    RegisterBrushCommand();
    // Links the game opens are written down, never handed to this machine's browser or mail.
    DeviceServices::SetLinkSink([this](const std::string& link) { _links.push_back(link); });
    RegisterAdsCommands();
    RegisterMonkeyCommand();
    RegisterCubeCommand();
    RegisterCoverCommand();
    RegisterWiringCommand();
    StartServices();
    Start();
}

void Driver::StartServices() {
    _services = std::make_unique<ServiceHost>(ServiceHost::Setup{.dataDir = _setup.dataDir,
                                                                 .settingsFile = _setup.settingsFile,
                                                                 .timing = server::ServiceTiming::Driven,
                                                                 .start = _device});
}

Driver::~Driver() {
    Stop();
    DeviceServices::SetLinkSink(nullptr);
    // A look chosen for viewing ends with the script, so that the next one starts with the game's own.
    passes::RoyalPassActivityMgr::SetViewedLook({});
    _services.reset();
}

void Driver::Start() {
    Game::Setup game;
    game.engine.dataDir = _setup.dataDir;
    game.engine.assetFolders = BuiltInAssetFolders();
    if (_setup.assets)
        game.engine.assetFolders.insert(game.engine.assetFolders.begin(), _setup.assets->string());
    game.engine.seed = _setup.seed;
    game.engine.start = _device;
    game.engine.httpTiming = HttpTiming::EngineClock;
    game.engine.audio = AudioOutput::Silent;
    game.width = _setup.width;
    game.height = _setup.height;
    game.firstScene = _setup.firstScene;
    _game = std::make_unique<Game>(game);
    _services->ReportStart();
    _faultsSeen = FaultCount();
}

void Driver::Stop() {
    if (!_game) return;
    _game->GetEngine().Background();
    _game->GetEngine().Quit();
    _game.reset();
}

Vec2 Driver::ScreenPoint(const ScriptLine& line, std::size_t first) const {
    const auto x = ParseFloat(line.words.at(first));
    const auto y = ParseFloat(line.words.at(first + 1));
    if (!x || !y) throw Error("{} {} is not a point of the screen", line.words[first], line.words[first + 1]);
    return _game->GetCanvas().PixelToUi({*x, *y});
}

Node* Driver::FindNode(std::string_view path) const {
    World& world = _game->GetEngine().Tree();
    if (path.find('/') == std::string_view::npos) return world.Find(path);
    if (Node* node = FindShown(world.Root(), path)) return node;
    return FindShown(world.PersistentRoot(), path);
}

std::optional<Vec2> Driver::LevelUpContinue() const {
    const TapProbe probe = _game->Interface().Probe(kLevelUpContinue);
    if (probe.verdict != TapVerdict::Tappable) return std::nullopt;
    return probe.point;
}

Vec2 Driver::TapPoint(const std::string& path) const {
    const TapProbe probe = _game->Interface().Probe(path);
    switch (probe.verdict) {
        case TapVerdict::Tappable: return probe.point;
        case TapVerdict::Covered: throw Error("{} is covered by {}", path, probe.by);
        case TapVerdict::NotTappable: throw Error("{} takes no taps", path);
        case TapVerdict::Hidden: throw Error("{} is not shown", path);
        case TapVerdict::Missing: break;
    }
    throw Error("there is no {}", path);
}

void Driver::Tap(Vec2 point) {
    TouchInput& touches = _game->GetEngine().Touches();
    touches.PointerDown(0, point);
    StepFrame();
    touches.PointerUp(0, point);
    StepFrame();
}

void Driver::PrintScreen() {
    const Canvas& canvas = _game->GetCanvas();
    std::vector<UiNodeView> shown;
    _game->Interface().VisibleNodes(shown);
    for (const UiNodeView& view : shown) {
        const Vec2 a = canvas.UiToPixel(view.rect.min);
        const Vec2 b = canvas.UiToPixel(view.rect.max);
        const Vec2 low = glm::min(a, b);
        const Vec2 high = glm::max(a, b);
        _out << view.path
             << Format(" [{0:F0} {1:F0} {2:F0} {3:F0}]", low.x, low.y, high.x - low.x, high.y - low.y);
        if (!view.text.empty()) _out << " \"" << view.text << '"';
        _out << '\n';
    }
    // The pieces of the 3D half, where they lie, so that two runs can be compared.
    const std::function<void(Node&)> printBodies = [&](Node& node) {
        if (!node.IsActiveInTree()) return;
        if (node.GetComponent<Body>() != nullptr) {
            const Vec3 at = node.Position();
            _out << node.Path() << Format(" at {0:F3} {1:F3} {2:F3}", at.x, at.y, at.z) << '\n';
        }
        for (int i = 0; i < node.ChildCount(); ++i) printBodies(node.Child(i));
    };
    printBodies(_game->GetEngine().Tree().Root());
}

void Driver::StepFrame() {
    HttpClient& http = _game->GetEngine().Http();
    // A reply that the service delays on purpose is settled: it comes once the clock moves on.
    if (http.HasLoopbackInFlight() &&
        !http.WaitForLoopback(kLoopbackPatience, [this] { return HeldReplies(); })) {
        throw Error("the local service sent no reply in {} seconds", kLoopbackPatience.count() / 1000);
    }
    _device.uptime += kFrameSeconds;
    _device.wall += std::chrono::microseconds(static_cast<std::int64_t>(kFrameSeconds * 1e6));
    _services->Follow(_device);
    _game->Frame(_device);
    CheckFaults();
}

void Driver::FollowQuit() {
    if (!_game->GetEngine().QuitRequested()) return;
    // The player left from inside the game; as on a phone, they open it again.
    _out << "the game quit\n";
    Stop();
    Start();
}

void Driver::CheckFaults() {
    if (FaultCount() == _faultsSeen) return;
    _faultsSeen = FaultCount();
    // While the script fills the disk, the game must say so, and that is no failure of the game.
    if (_diskFull && LastFault().find("is the disk full?") != std::string::npos) {
        if (!_diskFullReported) _out << "reported: " << LastFault() << '\n';
        _diskFullReported = true;
        return;
    }
    throw Error("the game failed: {}", LastFault());
}

void Driver::Wait(double seconds) {
    const auto frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9));
    for (long i = 0; i < frames; ++i) StepFrame();
}

void Driver::Execute(const ScriptLine& line) {
    const auto command = _commands.find(line.verb);
    if (command == _commands.end()) throw Error("there is no command {}", line.verb);
    command->second(line);
    CheckFaults();
    FollowQuit();
}

int Driver::Run(std::istream& script, std::ostream& errors) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            const ScriptLine line = ScriptLine::Parse(number, text);
            if (!line.IsEmpty()) Execute(line);
        } catch (const std::exception& error) {
            errors << "line " << number << ": " << error.what() << '\n';
            return 1;
        }
        _out.flush();
    }
    return 0;
}

bool Driver::TapLevelStart() {
    // The level-start dialog, the first special piece's guide and the ice-breaking offer stand
    // before the first tap; the bot starts with what the first offers, reads the guide and leaves
    // the offer as a player who wants only to play would: close, then leave.
    const GameMgr* game = GameMgr::I();
    if (game == nullptr || game->Status() != GameStatus::None) return false;
    for (const std::string_view path :
         {"Startup/Main Canvas/TopRoot/LevelStartDialog/Content/LevelPlay",
          "Startup/Main Canvas/TopRoot/GameGuideDialog/Content/Ok",
          "Startup/Main Canvas/TopRoot/PropIceBreakingGiftDialog/Content/Tip/Yes",
          "Startup/Main Canvas/TopRoot/PropIceBreakingGiftDialog/Close"}) {
        const TapProbe start = _game->Interface().Probe(path);
        if (start.verdict != TapVerdict::Tappable) continue;
        Tap(start.point);
        Wait(kBotTapSeconds - 2 * kFrameSeconds);
        return true;
    }
    return false;
}

void Driver::PlayOut(const ScriptLine& line, bool toWin) {
    if (line.words.size() > 1) throw Error("{} takes perhaps seconds", line.verb);
    const double limit = line.words.size() == 1 ? ParseSeconds(line, 0) : kDefaultPlaySeconds;
    for (double played = 0; played < limit; played += kBotTapSeconds) {
        const GameMgr* game = GameMgr::I();
        if (game == nullptr) throw Error("no level is being played");
        if (game->Status() == GameStatus::Victory || game->Status() == GameStatus::Failure) {
            // A win is played out until its sequence (the stars the clock pays, the fuses' dialogs)
            // has handed over to the result dialogs, as a player sees it end.
            // The last fuse may raise the user level, whose reward the bot takes as it does during
            // play; a dialog of another kind that the sequence waits for is left to the script.
            for (double idle = 0; !game->IsSettled() && idle < kSettleSeconds && played < limit;) {
                if (const auto take = LevelUpContinue()) {
                    Tap(*take);
                    Wait(kBotTapSeconds - 2 * kFrameSeconds);
                    played += kBotTapSeconds;
                    idle = 0;
                } else {
                    Wait(kFrameSeconds);
                    played += kFrameSeconds;
                    idle += kFrameSeconds;
                }
            }
            Wait(kBotTapSeconds);
            const bool won = game->Status() == GameStatus::Victory;
            if (won != toWin) throw Error("the level was {}", won ? "won" : "lost");
            return;
        }
        if (TapLevelStart()) continue;
        const auto tap = game->Status() == GameStatus::Playing
                             ? PlayBot::NextTap(toWin ? PlayBot::Goal::Win : PlayBot::Goal::Lose)
                             : std::nullopt;
        if (tap) {
            Tap(*tap);
            Wait(kBotTapSeconds - 2 * kFrameSeconds);
        } else if (const auto take = LevelUpContinue()) {
            // The bot takes a user level's reward as a player would, and plays on.
            Tap(*take);
            Wait(kBotTapSeconds - 2 * kFrameSeconds);
        } else {
            Wait(kBotTapSeconds);
        }
    }
    throw Error("the level did not end within {} seconds", limit);
}

void Driver::RegisterCommands() {
    _commands["wait"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        const double seconds = ParseSeconds(line, 0);
        if (seconds < 0) throw Error("cannot wait a negative time");
        Wait(seconds);
    };
    _commands["until"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2)
            throw Error("until takes a node and perhaps seconds");
        const double limit = line.words.size() == 2 ? ParseSeconds(line, 1) : kDefaultUntilSeconds;
        const auto found = [&] {
            const Node* node = FindNode(line.words[0]);
            return node != nullptr && node->IsActiveInTree();
        };
        for (double waited = 0; !found(); waited += kFrameSeconds) {
            if (waited >= limit) throw Error("{} did not show within {} seconds", line.words[0], limit);
            StepFrame();
        }
    };
    _commands["tap"] = [this](const ScriptLine& line) {
        if (line.words.size() == 1) return Tap(TapPoint(line.words[0]));
        ExpectWords(line, 2);
        Tap(ScreenPoint(line, 0));
    };
    _commands["type"] = [this](const ScriptLine& line) {
        if (line.rest.empty()) throw Error("type needs the text to type");
        _game->GetEngine().Typing().Type(line.words.size() == 1 ? line.words[0] : line.rest);
        StepFrame();
    };
    _commands["drag"] = [this](const ScriptLine& line) {
        ExpectWords(line, 4);
        Drag(ScreenPoint(line, 0), ScreenPoint(line, 2));
    };
    // `heap` prints what the heap holds and how many nodes and bodies the tree has: a game that
    // plays on in one process must come back to the same figures.
    _commands["heap"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        int nodes = 0;
        int bodies = 0;
        const std::function<void(Node&)> count = [&](Node& node) {
            ++nodes;
            if (node.GetComponent<Body>() != nullptr) ++bodies;
            for (int i = 0; i < node.ChildCount(); ++i) count(node.Child(i));
        };
        World& world = _game->GetEngine().Tree();
        count(world.Root());
        count(world.PersistentRoot());
        const MemoryUse heap = ReadMemoryUse();
        constexpr double kMegabyte = 1024.0 * 1024.0;
        _out << Format("heap {0:F1} MB in use, {1:F1} MB taken, {2} nodes, {3} bodies",
                       static_cast<double>(heap.allocated) / kMegabyte,
                       static_cast<double>(heap.reserved) / kMegabyte, nodes, bodies)
             << '\n';
    };
    _commands["screen"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        PrintScreen();
    };
    _commands["shot"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        _game->Draw();
        _game->GetRenderer().SaveScreenshot(line.words[0]);
    };
    _commands["get"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        _out << SavedText(_game->GetEngine().SavedValues(), line.words[0]).value_or("") << '\n';
    };
    // `committed KEY...` prints "committed KEY=VALUE ..." once every write so far is on the disk: a
    // line that a process killed after it must find again in its saved values.
    _commands["committed"] = [this](const ScriptLine& line) {
        if (line.words.empty()) throw Error("committed takes the keys to print");
        constexpr int kPatienceFrames = 60;
        for (int frame = 0; _game->GetEngine().SavedValues().HasUncommitted(); ++frame) {
            if (frame == kPatienceFrames) throw Error("the saved values did not reach the disk");
            StepFrame();
        }
        const KeyValueStore& store = _game->GetEngine().SavedValues();
        _out << "committed";
        for (const std::string& key : line.words)
            _out << ' ' << key << '=' << SavedText(store, key).value_or("");
        _out << '\n';
    };
    _commands["set"] = [this](const ScriptLine& line) {
        ExpectWords(line, 2);
        SetSaved(_game->GetEngine().SavedValues(), line.words[0], line.words[1]);
    };
    _commands["expect"] = [this](const ScriptLine& line) {
        ExpectWords(line, 2);
        const auto value = SavedText(_game->GetEngine().SavedValues(), line.words[0]);
        if (value != line.words[1]) {
            throw Error("{} is {}, not {}", line.words[0], value ? "\"" + *value + "\"" : "not set",
                        line.words[1]);
        }
    };
    _commands["clock"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        const double seconds = ParseSeconds(line, 0);
        _device.wall += std::chrono::microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
    };
    _commands["background"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        _game->GetEngine().Background();
    };
    _commands["foreground"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        _game->GetEngine().Foreground();
    };
    _commands["restart"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        Stop();
        Start();
    };
    _commands["start"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        Stop();
        _setup.firstScene = line.words[0];
        Start();
    };
    RegisterDeveloperCommands();
    _commands["play"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        const auto level = ParseInt(line.words[0]);
        if (!level || *level < 1) throw Error("{} is not a level", line.words[0]);
        WaitForBoot();
        // A level is started from wherever the last one left the player: what its win or loss
        // opened over it (the showcase of new toys, a reward) is put away first.
        const std::vector<Ref<Node>> open(SceneMgr::ShowingDialogs().begin(),
                                          SceneMgr::ShowingDialogs().end());
        for (const Ref<Node>& dialog : open) {
            if (!dialog) continue;
            SceneMgr::RemoveDialog(*dialog);
            dialog->Destroy();
        }
        if (!open.empty()) StepFrame();
        PlayEntry::PlayLevel(*level);
    };
    _commands["win"] = [this](const ScriptLine& line) { PlayOut(line, true); };
    _commands["lose"] = [this](const ScriptLine& line) { PlayOut(line, false); };
    _commands["taps"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        const auto count = ParseInt(line.words[0]);
        if (!count || *count < 1) throw Error("{} is not a number of taps", line.words[0]);
        double waited = 0;
        for (int made = 0; made < *count;) {
            if (waited >= kDefaultPlaySeconds) throw Error("no tap came within {} seconds", waited);
            const GameMgr* game = GameMgr::I();
            if (game == nullptr) throw Error("no level is being played");
            if (game->Status() == GameStatus::Victory || game->Status() == GameStatus::Failure)
                throw Error("the level ended after {} taps", made);
            if (TapLevelStart()) {
                waited += kBotTapSeconds;
                continue;
            }
            const auto tap =
                game->Status() == GameStatus::Playing ? PlayBot::NextTap(PlayBot::Goal::Win) : std::nullopt;
            waited += kBotTapSeconds;
            if (!tap) {
                Wait(kBotTapSeconds);
                continue;
            }
            Tap(*tap);
            Wait(kBotTapSeconds - 2 * kFrameSeconds);
            ++made;
        }
    };
    _commands["kill"] = [this](const ScriptLine& line) {
        ExpectWords(line, 0);
        _out.flush();
        // Like the system ending the game: no hook runs and nothing more is saved.
        _exit(0);
    };
}

// The boot ends with a jump of its own (home, or the first level through the black fade), which
// would replace a scene that a developer control put in its place.
void Driver::WaitForBoot() {
    const auto booting = [] {
        const Node* scene = SceneMgr::objCurScene.Get();
        return (scene != nullptr && scene->GetComponent<boot::SceneLoading>() != nullptr) ||
               BlackCutDialog::I() != nullptr;
    };
    for (double waited = 0; booting(); waited += kFrameSeconds) {
        if (waited >= kDefaultUntilSeconds) throw Error("the boot did not end within {} seconds", waited);
        StepFrame();
    }
}

void Driver::RegisterDeveloperCommands() {
    // `links` prints the links opened since the last call; `links ENDING...` expects them too, one
    // a word and in order, each ending as its word does (the service's port changes from run to run).
    _commands["links"] = [this](const ScriptLine& line) {
        for (const std::string& link : _links) _out << link << '\n';
        std::vector<std::string> opened;
        opened.swap(_links);
        if (line.words.empty()) return;
        if (opened.size() != line.words.size())
            throw Error("{} links were opened, not {}", opened.size(), line.words.size());
        for (std::size_t i = 0; i < opened.size(); ++i) {
            if (!opened[i].ends_with(line.words[i]))
                throw Error("the link {} does not end as {}", opened[i], line.words[i]);
        }
    };
    _commands["device"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        const std::string& name = line.words[0];
        if (name != "first" && (name.empty() || name.find_first_of("/\\.") != std::string::npos))
            throw Error("{} is not a name for a device", name);
        Stop();
        // Another install of the game on another phone: a data folder of its own, the same servers.
        _setup.dataDir = name == "first" ? _firstDataDir : _firstDataDir / "devices" / name;
        std::filesystem::create_directories(_setup.dataDir);
        ServiceHost::SetGameDataDir(_setup.dataDir);
        Start();
    };
    _commands["assets"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        Stop();
        _setup.assets = SourceRoot() / line.words[0];
        Start();
    };
    // `constant NAME VALUE` gives one of the design constants another value (a JSON value, as the
    // file would hold it) until the next start, for a script that needs one rule moved.
    _commands["constant"] = [this](const ScriptLine& line) {
        ExpectWords(line, 2);
        // The boot loads the design data a few frames in, and would undo a value set before.
        for (double waited = 0; DataCfg::cfgModels.empty(); waited += kFrameSeconds) {
            if (waited >= kDefaultUntilSeconds)
                throw Error("the design data was not loaded within {} seconds", waited);
            StepFrame();
        }
        WaitForBoot();
        const auto value = JsonDoc::Parse(line.words[1]);
        if (!value) throw Error("{} is no JSON value", line.words[1]);
        bool found = false;
        cf_const::VisitConstants([&](const char* name, auto& constant) {
            if (line.words[0] != name) return;
            found = true;
            ReadJson(value->Root(), constant);
        });
        if (!found) throw Error("there is no constant {}", line.words[0]);
    };
    _commands["scene"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2)
            throw Error("scene takes a name and perhaps an alias");
        WaitForBoot();
        if (SceneMgr::LoadScene(line.words[0], line.words.size() == 2 ? line.words[1] : "") == nullptr)
            throw Error("there is no scene {}", line.words[0]);
    };
    _commands["scene3d"] = [this](const ScriptLine& line) {
        ExpectWords(line, 1);
        WaitForBoot();
        SceneMgr::LoadScene3D(line.words[0]);
        if (!SceneMgr::objCurScene3D) throw Error("there is no scene {} with a 3D half", line.words[0]);
    };
    _commands["dialog"] = [](const ScriptLine& line) {
        ExpectWords(line, 1);
        Node& dialog = SceneMgr::AddNodeObject(line.words[0], SceneMgr::tfTopRoot.Get());
        auto* base = dialog.GetComponent<DialogBase>();
        if (base == nullptr) throw Error("{} is no dialog", line.words[0]);
        if (dynamic_cast<DialogShow*>(base) == nullptr) base->Open_();
    };
    // The game always shows the main pass in the current festival's look; this views its pages in
    // another festival's through the real dialogs.
    _commands["passlook"] = [](const ScriptLine& line) {
        ExpectWords(line, 1);
        const std::string& look = line.words[0];
        if (look != "Ordinary" && look != "Halloween" && look != "Christmas")
            throw Error("the main pass has no look {}", look);
        passes::RoyalPassActivityMgr::SetViewedLook(look);
    };
    _commands["current"] = [](const ScriptLine& line) {
        ExpectWords(line, 1);
        const Node* scene = SceneMgr::objCurScene.Get();
        if (SceneMgr::sCurSceneName != line.words[0] || scene == nullptr || scene->Name() != line.words[0]) {
            throw Error("the scene is {}, not {}", scene != nullptr ? scene->Name() : "none", line.words[0]);
        }
    };
    _commands["gone"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2) throw Error("gone takes a node and perhaps seconds");
        const double limit = line.words.size() == 2 ? ParseSeconds(line, 1) : kDefaultUntilSeconds;
        // Gone from the screen: destroyed, or hidden with one of the nodes above it.
        const auto shown = [this, &line] {
            const Node* node = FindNode(line.words[0]);
            return node != nullptr && node->IsActiveInTree();
        };
        for (double waited = 0; shown(); waited += kFrameSeconds) {
            if (waited >= limit) throw Error("{} was still there after {} seconds", line.words[0], limit);
            StepFrame();
        }
    };
    _commands["language"] = [](const ScriptLine& line) {
        ExpectWords(line, 1);
        LanguageManager::Instance().SetLanguage(line.words[0]);
    };
    _commands["text"] = [this](const ScriptLine& line) {
        ExpectWords(line, 2);
        const Node* node = FindNode(line.words[0]);
        const Label* label = node != nullptr ? node->GetComponent<Label>() : nullptr;
        if (label == nullptr) throw Error("there is no label {}", line.words[0]);
        if (label->Text() != line.words[1])
            throw Error("{} reads \"{}\", not \"{}\"", line.words[0], label->Text(), line.words[1]);
    };
    // `unlogged TEXT` is the other way round: this run has written no such line.
    for (const bool wanted : {true, false}) {
        _commands[wanted ? "logged" : "unlogged"] = [wanted](const ScriptLine& line) {
            if (line.rest.empty()) throw Error("{} needs the text to look for", line.verb);
            const nuvok::FileLogAppender* file = nuvok::EngineLogAdaptation::FileAppender();
            if (file == nullptr) throw Error("the game writes no log");
            std::ifstream in(file->File());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const std::string looked = line.words.size() == 1 ? line.words[0] : line.rest;
            const bool found = text.find(looked) != std::string::npos;
            if (found != wanted) {
                throw Error("the log {} {} \"{}\"", file->File().filename().string(),
                            wanted ? "has no" : "has", looked);
            }
        };
    }
}

}  // namespace zindora::app
