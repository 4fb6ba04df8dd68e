/*
 * Reads the command line into HostOptions and then either runs a script or starts the terminal
 * game. The exit code is that of the chosen mode, or 2 for a bad command line or a script that
 * can't be opened.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/PromoCommands.h"
#include "app/ScriptRunner.h"
#include "app/TerminalFrontEnd.h"

int main(int argc, char** argv) {
    CLI::App cli{"gymgame: lift, grow, battle. Play in the terminal or run a script headless."};
    cli.require_subcommand(1);
    // Lets the shared options stand after the subcommand too, as in "run test.txt --seed 7".
    cli.fallthrough();
    app::HostOptions options;
    std::string dataDir, contentDir;
    cli.add_option("--data-dir", dataDir, "the save folder (default: the user's data folder)");
    cli.add_option("--seed", options.seed, "random seed");
    cli.add_option("--fps", options.fps, "frames per second of the game clock")->check(CLI::Range(1, 1000));
    cli.add_flag("--engine-log", options.engineLog, "keep the engine log on and print it to stderr");
    cli.add_option("--content", contentDir, "a folder of data tables to use in place of the built-in ones");
    cli.add_option("--ads", options.adsMode, "what the advert stand-in serves at start: video (default), interstitial, none, offline")
        ->check(CLI::IsMember({"video", "interstitial", "none", "offline"}));
    // The check returns an empty string to accept the value and a message to refuse it, as CLI11
    // expects.
    cli.add_option("--promo-server", options.promoServer, "the cross-promotion server, HOST or HOST:PORT (port 2688 unless given)")
        ->check([](const std::string& value) { return app::ParsePromoServer(value) ? "" : "not HOST or HOST:PORT: " + value; });

    std::string scriptPath;
    auto* run = cli.add_subcommand("run", "run a script headless on the manual clock ('-' reads standard input)");
    run->add_option("SCRIPT", scriptPath, "the script")->required();
    auto* play = cli.add_subcommand("play", "play in the terminal in real time");
    (void)play;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help prints and exits 0; a bad option is a bad command line, as a bad script is.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    options.dataDir = dataDir;
    options.contentDir = contentDir;

    if (*run) {
        // A lone dash is tested before any file is opened, so a script file really named - has to
        // be given as ./-.
        if (scriptPath == "-") return app::RunScript(std::cin, options, std::cout, std::cerr);
        std::ifstream script(scriptPath);
        if (!script) {
            std::cerr << "cannot open script '" << scriptPath << "'\n";
            return 2;
        }
        return app::RunScript(script, options, std::cout, std::cerr);
    }
    // Exactly one subcommand is required, so if run was not chosen it must be play.
    return app::PlayInTerminal(options);
}
