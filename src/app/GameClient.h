#pragma once
// The process around the engine: clock, paths, input script, screen dumps, and the frame
// loop that runs until quit, the end of the script or the frame/second limit.
#include <memory>

#include "app/ClientOptions.h"

namespace app {

// Exit codes of game_client.
enum ExitCode { kExitOk = 0, kExitScriptFailed = 1, kExitBadUsage = 2 };

class GameClient {
public:
    explicit GameClient(ClientOptions options);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // Runs to the end; returns the process exit code.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
