#include "world/player/AutoGameManager.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "session/GameSteps.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/player/PlayController.h"
#include "world/skills/ui/Pad_NewSkill.h"
#include "world/skills/ui/SkillPages.h"

namespace {

constexpr auto kDoMainTask = MainGuiEvents::DoMainTask;
constexpr auto kDoDailyTask = MainGuiEvents::DoDailyTask;

void CloseAllPanels() {
    if (GameSteps* steps = GameSteps::Current()) steps->CloseAllUIPanel();
}

// The guide's tap of its current step, while the guide panel shows.
void PassShownTutorial() {
    GUIManager* ui = GUIManager::Instance();
    PadBase* pad = ui ? ui->Tutorial() : nullptr;
    if (auto* tutorial = dynamic_cast<Pad_Tutorial*>(pad); tutorial && tutorial->IsShow()) tutorial->PassTutorial();
}

// The button of the bottom-right quick-use tip, while it shows an item.
void PressQuickUseTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* tip = tips ? dynamic_cast<UIToolRightBottonTip*>(tips->ToolRightBottonTip.get()) : nullptr;
    if (tip && tip->gameObject()->activeInHierarchy()) tip->OnClickBtn();
}

bool TutorialShows() {
    GUIManager* ui = GUIManager::Instance();
    PadBase* pad = ui ? ui->Tutorial() : nullptr;
    return pad && pad->IsShow();
}

// The skill panel's upgrade page takes its automatic upgrade while the panel shows.
void UpgradeShownSkill() {
    Pad_NewSkill* skills = Pad_NewSkill::Instance();
    if (!skills || !skills->IsShow() || !skills->ShowSkillControl || !skills->ShowSkillControl->UpSkill) return;
    skills->ShowSkillControl->UpSkill->AutoUpSkillMsg();
}

// The dialog tip's cancel, while it shows and the guide does not.
void CancelDialogTip() {
    if (TutorialShows()) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    UIToolDialogTip* tip = tips ? tips->ToolDialogTip.get() : nullptr;
    if (tip && tip->gameObject()->activeInHierarchy()) tip->OnClickCancel();
}

void RunScreen(const std::function<void()>& screen) {
    if (screen) screen();
}

void PushLater(eAutoGameCommandType type) {
    TimerManager::Main().doOnce(1000, common::Action([type] {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand, type);
    }));
}

}  // namespace

bool AutoGameCommand::CheckTime() const {
    CORV_HOTFIX_HOOK(bool, "__AutoGameCommand__CheckTime_Boolean__Delegate", this);
    return engine::Time().realtimeSinceStartup() > ExcuteTime - lead;
}

void AutoGameCommand::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGameCommand__Excute_Void__Delegate", this);
    switch (CommandType) {
        case eAutoGameCommandType::MainTask: PostUi(kDoMainTask); break;
        case eAutoGameCommandType::LineTalk: PostUi(kDoDailyTask); break;
        case eAutoGameCommandType::ClickTutorial: PassShownTutorial(); break;
        case eAutoGameCommandType::UseItem: PressQuickUseTip(); break;
        case eAutoGameCommandType::NpcTalk: RunScreen(NpcTalk); break;
        case eAutoGameCommandType::PlotTalk: RunScreen(PlotTalk); break;
        case eAutoGameCommandType::SkillUpgrade: UpgradeShownSkill(); break;
        case eAutoGameCommandType::CopyMapTalk:
            if (!TutorialShows()) RunScreen(CopyMapTalk);
            break;
        case eAutoGameCommandType::CopyMapUsePet: CancelDialogTip(); break;
        case eAutoGameCommandType::LineTalkReward: RunScreen(LineTalkReward); break;
        case eAutoGameCommandType::CopyMap:
        case eAutoGameCommandType::CloseAllPanel: CloseAllPanels(); break;
        default: break;
    }
}

std::unique_ptr<AutoGameCommand> CommandFactory::CreateCommand(eAutoGameCommandType type) {
    CORV_HOTFIX_HOOK(std::unique_ptr<AutoGameCommand>,
                     "__CommandFactory__CreateCommand_eAutoGameCommandType_AutoGameCommand__Delegate", nullptr, type);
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
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__StartAutoRunGame_Void__Delegate", this);
    IsAutoRunGame = true;
    HandleMainTask();
}

void AutoGameManager::StopAutoRunGame() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__StopAutoRunGame_Void__Delegate", this);
    IsAutoRunGame = false;
    commands.clear();
}

void AutoGameManager::PushAutoRunGameCommand(eAutoGameCommandType type) {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__PushAutoRunGameCommand_Object_Void__Delegate", this, type);
    if (!IsAutoRunGame) return;
    if (auto c = CommandFactory::CreateCommand(type)) commands.push_back(std::move(c));
}

void AutoGameManager::Update() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__Update_Void__Delegate", this);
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
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__ExcuteCommand_Void__Delegate", this);
    if (commands.empty() || !commands.front()->CheckTime()) return;
    std::unique_ptr<AutoGameCommand> c = std::move(commands.front());
    commands.pop_front();
    c->Excute();
    ++executed;
}

bool AutoGameManager::HandleInCopyMapCondition() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleInCopyMapCondition_Boolean__Delegate", this);
    const CopyMapData* copies = CopyMapData::Get();
    const auto* instances = LoadConfigManager::InstanceContainer;
    if (!copies || !instances || !instances->dict.Get(std::to_string(copies->CurrentInstanceID))) return false;
    // In an instance: a player standing idle gets its auto-fight restarted.
    const PlayController* player = PlayController::Instance();
    if (player && player->ObState == ObjectState::Idle)
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
            gui->SetAutoGame(false);
            gui->SetAutoGame(true);
        }
    return true;
}

bool AutoGameManager::HandleMainTask() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleMainTask_Boolean__Delegate", this);
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !gui->_MainGUIPanel) return true;
    const Pad_MainGUI* main = Pad_MainGUI::Instance();
    if (!main || !main->CheckCurrentMainTask()) return false;
    if (!PadBase::ActivePads().empty())
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::CloseAllPanel);
    PushLater(eAutoGameCommandType::MainTask);
    return true;
}

bool AutoGameManager::HandleLineTask() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleLineTask_Boolean__Delegate", this);
    const Pad_MainGUI* main = Pad_MainGUI::Instance();
    if (!main || !main->CheckCurrentZhiXianTask()) return false;
    PushLater(eAutoGameCommandType::LineTalk);
    return true;
}
