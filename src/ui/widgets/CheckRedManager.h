#pragma once
// The red-dot check queue: whoever wants a feature's red dot evaluated again fires
// PushCheckRedCommand with its kind; the queue keeps at most one waiting command per kind and
// runs one command per step, 0.01 s of game time apart, so evaluations spread over frames.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "hotfix/Hook.h"
#include "ui/AppType.h"

class CheckRedCommand;

class CheckRedManager {
public:
    // Registers PushCheckCommand for PushCheckRedCommand. The game's one manager lives for the
    // process; any other (tests) takes its listener off when it goes.
    CheckRedManager();
    ~CheckRedManager();
    CheckRedManager(const CheckRedManager&) = delete;
    CheckRedManager& operator=(const CheckRedManager&) = delete;

    void PushCheckCommand(AppType appType);
    // True when a waiting command already covers the kind (it adds nothing).
    bool AddToEqeue(AppType appType);
    void Update();
    void ExcuteCommand();

    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__CheckRedManager__Count_Int32__Delegate", this);
        return _commands.size();
    }
    const CheckRedCommand* Head() const {
        CORV_HOTFIX_HOOK(const CheckRedCommand*, "__CheckRedManager__Head_CheckRedCommand__Delegate", this);
        return _commands.empty() ? nullptr : _commands.front().get();
    }

    // GameManager.ExceptionsWarning(text, warning action, clear action); start-up sets it.
    static inline std::function<void(std::string, std::function<void()>, std::function<void()>)> ExceptionsWarning;

    static constexpr size_t kMaxCommands = 1000;
    static constexpr float kSpacing = 0.01f;

private:
    std::deque<std::unique_ptr<CheckRedCommand>> _commands;
    std::shared_ptr<void> listener_;
    float _checkTm = 0;
};
