/*
 * Runs one game service until SIGINT or SIGTERM arrives. The main thread blocks both signals,
 * builds the service, prints its address and then sleeps in `sigwait`; leaving the block destroys
 * the service.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/game_service.h"

int main(int argc, char** argv) {
    using zindora::server::GameService;
    GameService::Setup setup;
    std::string settings;

    CLI::App cli("Runs the Zindora 3D game service alone on 127.0.0.1, for one or several games",
                 "zindora-server");
    cli.add_option("--data-dir", setup.dataDir,
                   "Where the users, their tables, the notices and the content live")
        ->required();
    cli.add_option("--port", setup.port, "The port to listen on; 0 takes a free one")->required();
    cli.add_option("--settings", settings, "The settings file; DIR/settings.json when left out");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!settings.empty()) setup.settingsFile = settings;

    // The signals are waited for, not handled, so that the service stops on this thread.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Threads inherit the mask when they are created, so this must come before the service is
    // built; a signal that arrives meanwhile stays pending for `sigwait`.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    try {
        const GameService service(setup);
        // The kill test finds this line by its beginning and reads the port up to the comma.
        // `std::endl` flushes it, or it could sit in the buffer throughout the wait.
        std::cout << "zindora-server: " << service.BaseUrl() << ", settings in "
                  << service.SettingsFile().string() << std::endl;
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception& error) {
        std::cerr << "zindora-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
