// game_client: the headless client. See ClientOptions::Usage for the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/GameClient.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name, so Parse sees only the arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ClientOptions::Parse(args, &error);
    if (!options) {
        std::fprintf(stderr, "game_client: %s\n%s", error.c_str(), app::ClientOptions::Usage());
        return app::kExitBadUsage;
    }
    // Requested help goes to stdout with exit code 0, whereas a bad command line prints it to
    // stderr with code 2.
    if (options->help) {
        std::fputs(app::ClientOptions::Usage(), stdout);
        return app::kExitOk;
    }
    return app::GameClient(std::move(*options)).Run();
}
