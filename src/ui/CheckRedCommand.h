#pragma once
// A queued red-dot check: sends the main screen the test of one feature's dot.
#include <functional>
#include <memory>

#include "ui/AppType.h"

class CheckRedCommand {
public:
    CheckRedCommand() = default;
    virtual ~CheckRedCommand() = default;

    // True for a command of the same feature (the queue drops such duplicates).
    virtual bool CheckCondition(AppType tp);
    virtual void Excute();

    AppType appType = AppType::DefaultCmd;

protected:
    // Sends UI message 39205 (set red point) with appType and test; the receiver runs the test.
    void SendTest(std::function<bool()> test) const;
};
