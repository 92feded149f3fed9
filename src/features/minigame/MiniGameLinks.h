#pragma once
// The hooks the mini-games' data need of the layers above them, set by the mini-game panels'
// installer.
#include <functional>

struct MiniGameLinks {
    // The main player's auto-play stops (the quiz's question list arrives).
    std::function<void()> stopMajorAI;
    static MiniGameLinks& links();
};
