#pragma once
// The main player's auto-play. Partial: the end of a map change (the task continuation and the
// transfer continuation one second later); the AI subsystem completes it.
class AImgr {
public:
    static constexpr int kTransferContinuationDelayMs = 1000;
    // A map change has finished.
    static void onMapChangeFin();
};
