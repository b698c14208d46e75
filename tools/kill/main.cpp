// zindora-kill: the game and its service killed at random moments, many times, and every save
// checked after each start (see docs/quality.md).

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "kill/kill_run.h"

namespace {

/// Beside this program, where the build puts the game's programs too.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The link names the running binary whatever the working directory is. An unreadable link
    // comes back through `error` instead of a throw, as `main` calls this outside its `try`.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    zindora::kill::KillSetup setup;
    // Drawn before the options are parsed, so that `--seed` replaces it.
    setup.seed = std::random_device{}();
    bool keep = false;
    CLI::App cli(
        "Kills Zindora 3D and its service at random moments while it plays, buys and uploads, and "
        "checks that no save is lost",
        "zindora-kill");
    cli.add_option("--seed", setup.seed,
                   "The seed of the kills' chance; a random one, printed, when left out");
    // With 0 the first round is already the last: nothing is killed, and only the drain and its
    // checks run.
    cli.add_option("--kills", setup.kills, "How many times the game is killed")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--work", setup.work,
                   "Where the game's and the service's folders go; a fresh one when left out");
    cli.add_flag("--keep", keep, "Keep the folders after a run that passed");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    setup.programs = ProgramFolder();
    // Taken before `work` is filled in: only a folder made here is removed at the end, and one
    // named by `--work` stays even without `--keep`.
    const bool scratch = setup.work.empty();
    if (scratch) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zindora-kill-XXXXXX").string();
        // `mkdtemp` writes the chosen name over the six X's in place, so the string must be
        // writable and holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "zindora-kill: cannot make a folder to work in\n";
            return 1;
        }
        setup.work = pattern;
    }
    // The game draws offscreen, with no display.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    try {
        // The run ends with this block, and its service process with it, before the folders are
        // removed below.
        zindora::kill::KillRun run(setup, std::cout);
        run.Run();
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "zindora-kill: " << error.what() << '\n';
        // Returning here skips the removal, so the folders that the message points to are still
        // there.
        return 1;
    }
    if (scratch && !keep) std::filesystem::remove_all(setup.work);
    return 0;
}
