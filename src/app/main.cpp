/*
 * Turns the command line into Options and hands them to RunWindowedGame, whose result becomes the
 * exit code. A parse error or the version flag ends the run before the game starts, and an
 * exception from the game becomes a message on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/size_option.h"
#include "app/windowed_game.h"
#include "engine/platform/no_display.h"

int main(int argc, char** argv) {
    using namespace zindora::app;
    Options options;
    // Filled in before the options are registered, because capture_default_str takes the value
    // held at that moment for the help text, and parsing leaves it alone when the option is
    // absent.
    options.dataDir = DefaultDataDir();

    CLI::App cli("Zindora 3D: a pile of toys falls on the table; tap them into the tray, three alike fuse.",
                 "zindora");
    cli.add_option("--data-dir", options.dataDir, "Where the saved game and logs live")
        ->capture_default_str();
    cli.add_option("--settings", options.settingsFile,
                   "The servers' addresses and keys; a local service starts when left out")
        ->check(CLI::ExistingFile);
    AddSizeOption(cli, [&](zindora::Vec2 size) { options.size = size; });
    cli.add_option("--level", options.level, "Go straight to this level, for trying it")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--version", options.showVersion, "Print the version and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises its help request as a ParseError too; exit prints the help or the error and
        // returns 0 only for the former.
        return cli.exit(error);
    }
    if (options.showVersion) {
        std::puts(VersionText().c_str());
        return 0;
    }
    try {
        return RunWindowedGame(options);
    } catch (const zindora::NoDisplay& error) {
        // A machine without a screen still plays in a virtual one.
        std::fprintf(stderr,
                     "zindora: %s\nzindora: without a screen, play in a virtual one: xvfb-run -a ./run\n",
                     error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zindora: %s\n", error.what());
        return 1;
    }
}
