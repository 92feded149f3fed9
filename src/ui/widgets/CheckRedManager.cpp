/*
 * Queues red-dot checks that arrive as game events and runs them one at a time from Update.
 * PushCheckCommand builds a command for the kind and keeps it only if AddToEqeue finds no waiting
 * command that covers it. ExcuteCommand runs the front command, removes it and sets the earliest
 * time for the next.
 */
#include "ui/widgets/CheckRedManager.h"

#include <exception>

#include "common/GameEvents.h"
#include "engine/Log.h"
#include "engine/Clock.h"
#include "hotfix/Hook.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"

CheckRedManager::CheckRedManager() {
    auto listener = std::make_shared<GameCallBack<AppType>>([this](AppType t) { PushCheckCommand(t); });
    GameEvents::AddGameEvent(eGameEventTypes::PushCheckRedCommand, *listener);
    // Kept so that the destructor can remove the very object that was added. shared_ptr<void>
    // remembers how to delete it but not its type, so the destructor must cast back to exactly
    // this type.
    listener_ = listener;
    engine::LogDebug("red-dot queue ready");
}

CheckRedManager::~CheckRedManager() {
    auto* listener = static_cast<GameCallBack<AppType>*>(listener_.get());
    // An exception that left a destructor would end the process, so it is logged here.
    try {
        GameEvents::RemoveGameEvent(eGameEventTypes::PushCheckRedCommand, *listener);
    } catch (const std::exception& e) {
        engine::LogErrorF("red-dot queue listener not removed: {}", e.what());
    }
}

void CheckRedManager::PushCheckCommand(AppType appType) {
    CORV_HOTFIX_HOOK(void, "__CheckRedManager__PushCheckCommand_AppType_Void__Delegate", this, appType);
    std::unique_ptr<CheckRedCommand> cmd = CheckCommandFactory::CreateCommand(appType);
    if (!cmd) return;
    if (_commands.empty()) {
        _commands.push_back(std::move(cmd));
        return;
    }
    if (!AddToEqeue(appType)) _commands.push_back(std::move(cmd));
}

bool CheckRedManager::AddToEqeue(AppType appType) {
    CORV_HOTFIX_HOOK(bool, "__CheckRedManager__AddToEqeue_AppType_Boolean__Delegate", this, appType);
    // By index: a CheckCondition may push again, which appends to the queue.
    for (size_t i = 0; i < _commands.size(); ++i)
        if (_commands[i]->CheckCondition(appType)) return true;
    return false;
}

void CheckRedManager::Update() {
    CORV_HOTFIX_HOOK(void, "__CheckRedManager__Update_Void__Delegate", this);
    if (!_commands.empty()) ExcuteCommand();
}

void CheckRedManager::ExcuteCommand() {
    CORV_HOTFIX_HOOK(void, "__CheckRedManager__ExcuteCommand_Void__Delegate", this);
    // 1000 waiting commands still run; from 1001 on, none runs until the queue has been cleared.
    if (_commands.size() > kMaxCommands) {
        auto clear = [this] { _commands.clear(); };
        if (ExceptionsWarning) {
            ExceptionsWarning("红点异常！", nullptr, clear);
        } else {
            clear();
            engine::LogError("ExceptionsWarning:红点异常！");
        }
        return;
    }
    const float now = engine::Time().time();
    // A command run at 5.00 sets the limit to 5.01: an Update at 5.005 does nothing and one at
    // 5.016 runs the next.
    if (now < _checkTm) return;
    CheckRedCommand* head = _commands.front().get();
    try {
        // The head stays in the queue while it runs, so a push made from inside it is checked
        // against it too.
        head->Excute();
    } catch (const std::exception& e) {
        // A throwing head would otherwise stop every red dot behind it.
        engine::LogErrorF("red-dot command of kind {} failed and is dropped: {}", int(head->appType), e.what());
    } catch (...) {
        engine::LogErrorF("red-dot command of kind {} failed and is dropped", int(head->appType));
    }
    // The head may have pushed more commands; it is still the front.
    if (!_commands.empty() && _commands.front().get() == head) _commands.pop_front();
    // Also reached after a failure, so a throwing command uses up its time slot like any other.
    _checkTm = now + kSpacing;
}
