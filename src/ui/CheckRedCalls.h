#pragma once
// The feature-specific red-dot tests that the commands of the red-dot queue call on feature
// data objects. The feature data classes derive from these; the queue asks through them, so a
// data object that is not there answers "no red dot".
class MarketRedCalls {
public:
    virtual ~MarketRedCalls() = default;
    virtual bool CheckMarketRed() = 0;
};

class LoginGiftRedCalls {
public:
    virtual ~LoginGiftRedCalls() = default;
    virtual bool CheckIsRewardRead() = 0;
};

class NewServerRedCalls {
public:
    virtual ~NewServerRedCalls() = default;
    // Whether the server has sent the new-server activity table.
    virtual bool HasActivityData() const = 0;
};

#include <functional>

// The operator activities' manager (the main screen's activity bar) checks its own dots; set
// while it exists.
struct BackstageRedHost {
    static inline std::function<void()> CheckAllSingleRed;
};
