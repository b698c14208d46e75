#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/drive/script_line.h"
#include "app/game.h"
#include "app/service_host.h"
#include "engine/platform/offscreen_context.h"

namespace zindora::app {

/// What `zindora-drive` is started with.
struct DriveSetup {
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    int width = 720;
    int height = 1280;
    /// Laid over the shipped assets.
    std::optional<std::filesystem::path> assets;
    /// The scene template the game opens with; `start` changes it for the rest of the run.
    std::string firstScene = "_SceneTemplates/Startup";
    /// The servers' addresses and keys; without it a local service on the drive's clock starts.
    std::optional<std::filesystem::path> settingsFile;
};

/// Where the game's sources lie, so that a script names test files the same from anywhere.
[[nodiscard]] std::filesystem::path SourceRoot();

/// The game offscreen on a virtual clock, driven by a script of player actions and checks: our
/// whole-game tests. Time passes only when a command lets it, in frames of a sixtieth of a second,
/// and loopback replies arrive before the clock moves on, so a script repeats exactly. Drawing
/// happens only for screenshots.
class Driver {
    friend class Monkey;

public:
    Driver(const DriveSetup& setup, std::ostream& out);
    ~Driver();

    /// Runs the script to its end. Returns the process's exit status: 0 when every command
    /// succeeded, 1 with a message naming the line otherwise.
    int Run(std::istream& script, std::ostream& errors);

    /// Runs one command; throws `Error` when it fails.
    void Execute(const ScriptLine& line);

    /// Lets `seconds` of game time pass, frame by frame.
    void Wait(double seconds);

    [[nodiscard]] Game& GetGame() { return *_game; }

private:
    using Command = std::function<void(const ScriptLine&)>;

    void Start();
    void Stop();
    /// The local service of the data folder, on the drive's clock (or the servers of `--settings`).
    void StartServices();
    void StepFrame();
    /// Once a command is over: a game that asked to quit is quit and started again. Not between
    /// frames, where a command may still hold what the game owns.
    void FollowQuit();
    /// Runs frames until the boot has left the loading screen and its fade has lifted.
    void WaitForBoot();
    /// A point of the screenshot, in its pixels from the top-left corner, as interface units.
    [[nodiscard]] Vec2 ScreenPoint(const ScriptLine& line, std::size_t first) const;
    /// A node by its path as `screen` prints it, or by its name alone; null when there is none.
    [[nodiscard]] Node* FindNode(std::string_view path) const;
    /// Where a tap on the node lands; throws when it is missing, hidden or covered.
    [[nodiscard]] Vec2 TapPoint(const std::string& path) const;
    /// Where to tap to go on from a level-up's dialog, while one takes taps.
    [[nodiscard]] std::optional<Vec2> LevelUpContinue() const;
    void Tap(Vec2 point);
    /// One finger down at `from`, moved to `to` over a few frames, and up.
    void Drag(Vec2 from, Vec2 to);
    /// Taps the level-start dialog's play button when it stands before a level; whether it did.
    bool TapLevelStart();
    /// Plays the current level by taps until it ends; throws when it ends the other way.
    void PlayOut(const ScriptLine& line, bool toWin);
    void PrintScreen();
    void RegisterCommands();
    /// Controls for checks that a player cannot make: switch scenes and languages, lay test assets
    /// over the shipped ones, read a label or the log.
    void RegisterDeveloperCommands();
    /// `server down|up`, `server delay PATH SECONDS`, `server fail PATH [off]`, `server clock SECONDS`
    /// and `requests`: the local service's controls, which no request can reach.
    void RegisterServerCommands();
    /// `damage FILE`, `disk full` and `disk free`: what befalls a phone's storage; `absent KEY...`:
    /// none of the keys is saved.
    void RegisterStorageCommands();
    /// `board WHAT [N]`: what the play HUD's prop buttons and boosters do to the board (hint,
    /// refresh, freeze, undo, magnet, wand, fill ID, time S) and question blocks, without their counts and
    /// buttons; and `finger N down X Y`, `finger N move X Y`, `finger N up`: several fingers on the screen at
    /// once.
    void RegisterBoardCommands();
    /// `ads ready|none|skip` (what the simulated ad network has), `ads banner on|off` (the banner
    /// as a screen asks for it), `billing ask|ok|cancel|late` (how the simulated purchase sheet is
    /// answered) and `events [NAME...]` (the analytics lines written since the last
    /// call, among which the events named must have come in that order, and none named "-NAME").
    void RegisterAdsCommands();
    /// `brush layer|short|win|lose`: strokes of the brush-stroke game by drags (a full stroke of the
    /// layer in play, a short one of two cells, whole layers until it is won, short strokes until
    /// it is lost), `brush landed|falling` (waits for the layer in play to take strokes, or for the
    /// next to be falling in), `brush status NAME` (where play stands) and `brush clock
    /// running|paused`.
    void RegisterBrushCommand();
    /// `monkey SECONDS [SEED]`: random play that checks the game stays whole and never stuck.
    void RegisterMonkeyCommand();
    /// The cube game played out by the drive's bot.
    void RegisterCubeCommand();
    /// `uncovered NODE...`: each node is shown and nothing of another dialog or layer is drawn over
    /// any part of it, so a player sees all of what they must tap.
    void RegisterCoverCommand();
    /// `hooks`: every hook that a layer declares for a higher one and that the wiring must fill is
    /// filled; the optional ones are printed with what will fill them.
    void RegisterWiringCommand();
    [[nodiscard]] server::GameService& LocalService();
    /// How many replies the local service holds on purpose right now.
    [[nodiscard]] int HeldReplies() const;
    void CheckFaults();

    DriveSetup _setup;
    /// The data folder the drive was started with; `device` switches to others beside the service's.
    std::filesystem::path _firstDataDir;
    std::ostream& _out;
    std::map<std::string, Command, std::less<>> _commands;
    OffscreenContext _context;
    /// Outlives restarts, as a server does.
    std::unique_ptr<ServiceHost> _services;
    std::unique_ptr<Game> _game;
    /// The device's clocks, which only commands move.
    DeviceTime _device;
    /// Where each finger that is down touches.
    std::map<int, Vec2> _fingers;
    /// Links the game opened since the last `links`.
    std::vector<std::string> _links;
    int _faultsSeen = 0;
    bool _diskFull = false;
    /// Once for each time the disk fills, since the game says it again every frame.
    bool _diskFullReported = false;
};

}  // namespace zindora::app
