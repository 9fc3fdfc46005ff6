/*
 * Parses the arguments, answers --help and --version without starting the game, and otherwise
 * returns the status of app::Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "gorpy: %s\n", e.what());
        // Status 2 marks a bad command line, distinct from 1 for a failure in Run.
        return 2;
    }
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(app::VersionText().c_str());
        return 0;
    }
    try {
        return app::Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorpy: %s\n", e.what());
        return 1;
    }
}
