#include "world/player/AutoGameManager.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "session/GameSteps.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "world/player/PlayController.h"

namespace {

constexpr uint16_t kDoMainTask = 39149, kDoDailyTask = 39161;

void CloseAllPanels() {
    if (GameSteps* steps = GameSteps::Current()) steps->CloseAllUIPanel();
}

void PushLater(eAutoGameCommandType type) {
    TimerManager::Main().doOnce(1000, common::Action([type] {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand, type);
    }));
}

}  // namespace

bool AutoGameCommand::CheckTime() const { return engine::Time().realtimeSinceStartup() > ExcuteTime - lead; }

void AutoGameCommand::Excute() {
    switch (CommandType) {
        case eAutoGameCommandType::MainTask: PostUi(kDoMainTask); break;
        case eAutoGameCommandType::LineTalk: PostUi(kDoDailyTask); break;
        case eAutoGameCommandType::NpcTalk:
            if (NpcTalk) NpcTalk();
            break;
        case eAutoGameCommandType::CopyMap:
        case eAutoGameCommandType::CloseAllPanel: CloseAllPanels(); break;
        default:
            // The tutorial, skill, instance, item-tip and task screens press their own
            // buttons once they exist; until then the command only leaves the queue.
            engine::LogDebug("auto-run command " + std::to_string(int(CommandType)) + " has no screen");
            break;
    }
}

std::unique_ptr<AutoGameCommand> CommandFactory::CreateCommand(eAutoGameCommandType type) {
    const int t = int(type);
    if (t < 1 || t > 12) return nullptr;
    auto c = std::make_unique<AutoGameCommand>();
    c->CommandType = type;
    c->ExcuteTime = engine::Time().realtimeSinceStartup() + ExcuteCommandDelay;
    if (type == eAutoGameCommandType::ClickTutorial || type == eAutoGameCommandType::UseItem ||
        type == eAutoGameCommandType::CopyMapUsePet)
        c->lead = 1;
    return c;
}

AutoGameManager::AutoGameManager() {
    GameEvents::AddGameEvent(eGameEventTypes::StartAutoGame, GameCallBack<>::Bind<&AutoGameManager::StartAutoRunGame>(this));
    GameEvents::AddGameEvent(eGameEventTypes::StopAutoGame, GameCallBack<>::Bind<&AutoGameManager::StopAutoRunGame>(this));
    GameEvents::AddGameEvent(eGameEventTypes::PushAutoGameCommand,
                             GameCallBack<eAutoGameCommandType>::Bind<&AutoGameManager::PushAutoRunGameCommand>(this));
}

AutoGameManager::~AutoGameManager() {
    GameEvents::RemoveGameEvent(eGameEventTypes::StartAutoGame, GameCallBack<>::Bind<&AutoGameManager::StartAutoRunGame>(this));
    GameEvents::RemoveGameEvent(eGameEventTypes::StopAutoGame, GameCallBack<>::Bind<&AutoGameManager::StopAutoRunGame>(this));
    GameEvents::RemoveGameEvent(eGameEventTypes::PushAutoGameCommand,
                                GameCallBack<eAutoGameCommandType>::Bind<&AutoGameManager::PushAutoRunGameCommand>(this));
}

void AutoGameManager::StartAutoRunGame() {
    IsAutoRunGame = true;
    HandleMainTask();
}

void AutoGameManager::StopAutoRunGame() {
    IsAutoRunGame = false;
    commands.clear();
}

void AutoGameManager::PushAutoRunGameCommand(eAutoGameCommandType type) {
    if (!IsAutoRunGame) return;
    if (auto c = CommandFactory::CreateCommand(type)) commands.push_back(std::move(c));
}

void AutoGameManager::Update() {
    if (!IsAutoRunGame) return;
    const float now = engine::Time().time();
    if (!commands.empty()) {
        ExcuteCommand();
        awaitTime = now;
        return;
    }
    if (now - awaitTime > kIdleSeconds) {
        awaitTime = now;
        if (!HandleInCopyMapCondition() && !HandleMainTask()) HandleLineTask();
    }
}

void AutoGameManager::ExcuteCommand() {
    if (commands.empty() || !commands.front()->CheckTime()) return;
    std::unique_ptr<AutoGameCommand> c = std::move(commands.front());
    commands.pop_front();
    c->Excute();
    ++executed;
}

bool AutoGameManager::HandleInCopyMapCondition() {
    // The instance data (current instance id) belongs to the instance subsystem; without it
    // the player is taken to be outside any instance.
    return false;
}

bool AutoGameManager::HandleMainTask() {
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !gui->_MainGUIPanel) return true;
    if (!PadBase::ActivePads().empty())
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::CloseAllPanel);
    PushLater(eAutoGameCommandType::MainTask);
    return true;
}

bool AutoGameManager::HandleLineTask() {
    // Whether a line quest is unfinished is the main screen's to say; without it, none is.
    return false;
}
