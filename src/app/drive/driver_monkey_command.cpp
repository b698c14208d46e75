#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/driver.h"
#include "app/drive/play_bot.h"
#include "data/player/db.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/input/text_input_queue.h"
#include "engine/ui/pointer_handlers.h"
#include "game/play/game_mgr.h"

namespace zindora::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
/// Game time that the monkey may wander without a level being played before it looks for one as a
/// player who wants to play would; a level's dialogs, the store and a few adverts fit in it.
constexpr double kWanderSeconds = 240.0;
/// Game time that such a player gets to be back in a level, by taps and by waiting.
constexpr double kSeekSeconds = 180.0;
/// While it seeks, the player puts the phone away this long when nothing on the screen leads on.
constexpr int kAwaySeconds = 20 * 60;

/// Buttons that lead on to a level, most direct first: what a player who only wants to play presses.
constexpr std::array<std::string_view, 16> kOnwards{
    "LevelPlay", "LevelButton", "Next",    "SmallNext", "Retry", "Continue", "Receive", "Claim",
    "Ok",        "Yes",         "Confirm", "Close",     "Back",  "Cancel",   "Skip",    "Home"};

/// Texts a player might type into a field: blanks, long runs, marks and other scripts.
constexpr std::array<std::string_view, 8> kTyped{
    "a",          "Player 1", "   ",      "\"; DROP TABLE user; --",
    "ÑandúÑandú", "测试名字", "../../..", "0123456789012345678901234567890123456789"};

/// How many of the monkey's last actions a failure lists before the screen.
constexpr std::size_t kActionsShown = 60;

/// A failure that already says where the monkey stood.
class MonkeyFailure : public Error {
public:
    using Error::Error;
};

struct Pressable {
    std::string path;
    std::string name;
    Vec2 point{};
};

/// A node takes presses when one of its components hears a click.
bool HearsClicks(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (dynamic_cast<const IPointerClickHandler*>(&node.ComponentAt(i)) != nullptr) return true;
    }
    return false;
}

std::string LastName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool InLevel() {
    const GameMgr* game = GameMgr::I();
    return game != nullptr && game->Status() == GameStatus::Playing;
}

}  // namespace

/// The monkey: a player who presses anything, mostly what can be pressed, puts the game away and
/// back, moves the phone's clock both ways and meets every outcome of the service, the adverts and
/// the payments. Every frame it checks that nothing failed and no count went below zero, and that
/// from wherever it wandered, taps and waiting lead back to a level within a bound.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, double seconds)
        : _driver(driver),
          _random(seed * 0x9E3779B97F4A7C15ULL + 1),
          _seed(seed),
          _seconds(seconds),
          _start(Now()),
          _lastLevel(_start) {}

    void Run() {
        while (Now() - _start < _seconds) {
            const bool inLevel = InLevel();
            if (inLevel && !_wasInLevel) ++_levels;
            _wasInLevel = inLevel;
            if (inLevel) _lastLevel = Now();
            if (Now() - _lastLevel > kWanderSeconds) {
                Seek();
            } else {
                Act();
            }
            _driver.FollowQuit();
        }
        _driver._out << "monkey: " << _made << " actions, " << _levels << " times in play, " << _seeks
                     << " times it looked for one\n";
    }

    /// Lists its last actions and the screen, and names the seed that repeats the run.
    [[noreturn]] void Fail(const std::string& what) {
        _driver._out << "the monkey with seed " << _seed << " failed after "
                     << Format("{0:F1}", Now() - _start) << " s; its last actions:\n";
        for (const std::string& action : _actions) _driver._out << "  " << action << '\n';
        _driver._out << "the screen:\n";
        try {
            _driver.PrintScreen();
        } catch (const std::exception& error) {
            _driver._out << "  (not to be listed: " << error.what() << ")\n";
        }
        throw MonkeyFailure("the monkey failed (repeat it with seed {}): {}", _seed, what);
    }

private:
    void Check() {
        if (DB::Bag.Get() != nullptr) {
            for (const auto& [name, count] : DB::Bag->Prop.Get()) {
                if (count < 0) Fail(fmt::format("the bag holds {} {}", count, name));
            }
        }
        if (DB::User.Get() != nullptr && DB::User->SumStar < 0)
            Fail(fmt::format("the player has {} stars", static_cast<int>(DB::User->SumStar)));
    }

    void Step(double seconds) {
        const auto frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-9));
        for (long i = 0; i < frames; ++i) {
            _driver.StepFrame();
            Check();
        }
    }

    [[nodiscard]] double Now() const { return _driver._device.uptime; }

    int Roll(int below) { return _random.Range(0, below); }
    double Between(double low, double high) { return low + (high - low) * _random.NextDouble(); }

    void Note(std::string action) {
        ++_made;
        if (_actions.size() == kActionsShown) _actions.erase(_actions.begin());
        _actions.push_back(Format("{0:F1} ", Now() - _start) + action);
    }

    void Command(const std::string& text) {
        Note(text);
        _driver.Execute(ScriptLine::Parse(0, text));
        Check();
    }

    std::vector<Pressable> Pressables() const {
        std::vector<UiNodeView> shown;
        _driver._game->Interface().VisibleNodes(shown);
        std::vector<Pressable> found;
        for (const UiNodeView& view : shown) {
            const Node* node = _driver.FindNode(view.path);
            if (node == nullptr || !HearsClicks(*node)) continue;
            const TapProbe probe = _driver._game->Interface().Probe(view.path);
            if (probe.verdict == TapVerdict::Tappable)
                found.push_back({view.path, LastName(view.path), probe.point});
        }
        return found;
    }

    void Press(const Pressable& pressable) {
        Note("tap \"" + pressable.path + '"');
        _driver.Tap(pressable.point);
        Check();
    }

    bool PressAny() {
        const auto pressables = Pressables();
        if (pressables.empty()) return false;
        Press(pressables[static_cast<std::size_t>(Roll(static_cast<int>(pressables.size())))]);
        return true;
    }

    bool PressPiece() {
        const auto pieces = PlayBot::ReachablePoints();
        if (pieces.empty()) return false;
        Note("tap a piece");
        _driver.Tap(pieces[static_cast<std::size_t>(Roll(static_cast<int>(pieces.size())))]);
        Check();
        return true;
    }

    [[nodiscard]] std::string Point() {
        return fmt::format("{} {}", Roll(_driver._setup.width), Roll(_driver._setup.height));
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < 40) {
            if (!PressAny()) Step(0.5);
        } else if (roll < 62) {
            if (!PressPiece() && !PressAny()) Step(0.5);
        } else if (roll < 68) {
            Command("tap " + Point());
        } else if (roll < 73) {
            Command("drag " + Point() + " " + Point());
        } else if (roll < 76) {
            Type();
        } else if (roll < 82) {
            Step(Between(1.0, 8.0));
        } else if (roll < 85) {
            Command("background");
            Step(Between(0.0, 3.0));
            if (Roll(2) == 0) MoveClock();
            Command("foreground");
        } else if (roll < 89) {
            MoveClock();
        } else if (roll < 93) {
            SwitchService();
        } else if (roll < 96) {
            static constexpr std::array<std::string_view, 3> kAds{"ready", "none", "skip"};
            Command(fmt::format("ads {}", kAds[static_cast<std::size_t>(Roll(3))]));
        } else {
            static constexpr std::array<std::string_view, 4> kBilling{"ask", "ok", "cancel", "late"};
            Command(fmt::format("billing {}", kBilling[static_cast<std::size_t>(Roll(4))]));
        }
        // A player looks before the next touch.
        Step(Between(0.1, 1.2));
    }

    void Type() {
        TextInputQueue& typing = _driver._game->GetEngine().Typing();
        const int roll = Roll(4);
        if (roll == 0) {
            Note("backspace");
            typing.Press(EditKey::Backspace);
        } else if (roll == 1) {
            Note("return");
            typing.Press(EditKey::Return);
        } else {
            const std::string_view text =
                kTyped[static_cast<std::size_t>(Roll(static_cast<int>(kTyped.size())))];
            Note("type " + std::string(text));
            typing.Type(std::string(text));
        }
        Step(kFrameSeconds);
    }

    void MoveClock() {
        // Minutes, hours or days, forward mostly, as a phone's clock is set right or wrong.
        static constexpr std::array<int, 4> kScales{60, 3600, 86'400, 7 * 86'400};
        const int scale = kScales[static_cast<std::size_t>(Roll(static_cast<int>(kScales.size())))];
        const int sign = Roll(3) == 0 ? -1 : 1;
        Command(fmt::format("clock {}", sign * (1 + Roll(scale))));
    }

    void SwitchService() {
        switch (Roll(6)) {
            case 0: Command("server down"); break;
            case 1: Command("server up"); break;
            case 2: Command(fmt::format("server delay /data {}", Roll(30))); break;
            case 3: Command(fmt::format("server delay /connect/token {}", Roll(20))); break;
            case 4: Command(fmt::format("server delay /common/time {}", Roll(10))); break;
            default: Command(fmt::format("server clock {}", Roll(2) == 0 ? 0 : Roll(7200) - 3600)); break;
        }
    }

    /// A player who wants to play: the buttons that lead on, then anything, then the phone put away
    /// for a while; fails with the screen when no level is reached in time.
    void Seek() {
        Note("looks for a level");
        ++_seeks;
        const double since = Now();
        int idle = 0;
        while (!InLevel()) {
            _driver.FollowQuit();
            if (Now() - since > kSeekSeconds)
                Fail(fmt::format("no level within {} s of looking, {} s after the last one", kSeekSeconds,
                                 Format("{0:F0}", Now() - _lastLevel)));
            if (_driver.TapLevelStart()) continue;
            const auto pressables = Pressables();
            const Pressable* onward = nullptr;
            for (const std::string_view name : kOnwards) {
                for (const Pressable& pressable : pressables) {
                    if (pressable.name == name) onward = &pressable;
                }
                if (onward != nullptr) break;
            }
            if (onward != nullptr && idle < 3) {
                Press(*onward);
                ++idle;
            } else if (!pressables.empty() && idle < 6) {
                Press(pressables[static_cast<std::size_t>(Roll(static_cast<int>(pressables.size())))]);
                ++idle;
            } else {
                // Nothing on the screen leads on: lives come back and dialogs time out by the clock.
                Command("background");
                Command(fmt::format("clock {}", kAwaySeconds));
                Command("foreground");
                idle = 0;
            }
            Step(1.0);
        }
        _lastLevel = Now();
    }

    Driver& _driver;
    RandomStream _random;
    std::uint64_t _seed;
    double _seconds;
    double _start;
    double _lastLevel;
    std::vector<std::string> _actions;
    int _made = 0;
    int _levels = 0;
    int _seeks = 0;
    bool _wasInLevel = false;
};

void Driver::RegisterMonkeyCommand() {
    // `monkey SECONDS [SEED]`: the seed is the drive's own unless given, so that one script can
    // let several monkeys loose in turn.
    _commands["monkey"] = [this](const ScriptLine& line) {
        if (line.words.empty() || line.words.size() > 2)
            throw Error("monkey takes seconds and perhaps a seed");
        const auto seconds = ParseDouble(line.words[0]);
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
            throw Error("{} is not a number of seconds", line.words[0]);
        std::uint64_t seed = _setup.seed;
        if (line.words.size() == 2) {
            const auto given = ParseInt64(line.words[1]);
            if (!given || *given < 0) throw Error("{} is not a seed", line.words[1]);
            seed = static_cast<std::uint64_t>(*given);
        }
        WaitForBoot();
        // Before anything can go wrong, so that even a crash names its seed.
        _out << "monkey: seed " << seed << ", " << line.words[0] << " s" << std::endl;
        Monkey monkey(*this, seed, *seconds);
        try {
            monkey.Run();
        } catch (const MonkeyFailure&) {
            throw;
        } catch (const std::exception& error) {
            monkey.Fail(error.what());
        }
    };
}

}  // namespace zindora::app
