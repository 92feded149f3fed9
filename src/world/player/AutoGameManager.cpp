/*
 * Runs the quest game for the player through a queue of delayed button presses. A start event or
 * an idle spell makes the manager look for work; it raises push events, the factory turns each
 * pushed type into a command stamped with a due time, and Update runs the front command once that
 * time has passed. Pushes count only while IsAutoRunGame is true, and stopping empties the queue.
 * Two clocks are in use: commands fall due by real time, while the idle wait is measured in game
 * time.
 */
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
    // A dynamic_cast of a null pad gives null, so an absent GUI manager, an absent guide and a pad
    // of another class all end in doing nothing.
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

// Also the gate for CancelDialogTip and AutoGame_CopyMapTalk, which hold back while the guide is
// on screen.
bool TutorialShows() {
    GUIManager* ui = GUIManager::Instance();
    PadBase* pad = ui ? ui->Tutorial() : nullptr;
    return pad && pad->IsShow();
}

// The skill panel's upgrade page takes its automatic upgrade while the panel shows.
void UpgradeShownSkill() {
    // Each link down to the upgrade page can be absent, so the whole chain is tested before the
    // call.
    Pad_NewSkill* skills = Pad_NewSkill::Instance();
    if (!skills || !skills->IsShow() || !skills->ShowSkillControl || !skills->ShowSkillControl->UpSkill) return;
    skills->ShowSkillControl->UpSkill->AutoUpSkillMsg();
}

// The dialog tip's cancel, while it shows and the guide does not.
void CancelDialogTip() {
    // The command has already left the queue when this runs, so a cancel met by a showing guide is
    // dropped, not tried again later.
    if (TutorialShows()) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    UIToolDialogTip* tip = tips ? tips->ToolDialogTip.get() : nullptr;
    if (tip && tip->gameObject()->activeInHierarchy()) tip->OnClickCancel();
}

// Calling an empty std::function throws, so a screen that has not set its action is skipped.
void RunScreen(const std::function<void()>& screen) {
    if (screen) screen();
}

// The type is captured by value because the timer fires after this function has returned. The push
// then passes through CreateCommand, so the command's own delay of 2 seconds starts only when the
// timer fires.
void PushLater(eAutoGameCommandType type) {
    TimerManager::Main().doOnce(1000, common::Action([type] {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand, type);
    }));
}

}  // namespace

// The comparison is strict: a command created at real second 10 has ExcuteTime 12 and is due just
// after 12.
bool AutoGameCommand::CheckTime() const {
    CORV_HOTFIX_HOOK(bool, "__AutoGameCommand__CheckTime_Boolean__Delegate", this);
    return engine::Time().realtimeSinceStartup() > ExcuteTime;
}

// The base command does nothing; each type's class does its own.
void AutoGameCommand::Excute() { CORV_HOTFIX_HOOK(void, "__AutoGameCommand__Excute_Void__Delegate", this); }

void AutoGame_ClickMainTask::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_ClickMainTask__Excute_Void__Delegate", this);
    PostUi(kDoMainTask);
}

// With the factory's delay of 2, a command created at second 10 is due just after 11 instead of
// 12. It must still reach the front of the queue first.
bool AutoGame_ClickTutorial::CheckTime() const {
    CORV_HOTFIX_HOOK(bool, "__AutoGame_ClickTutorial__CheckTime_Boolean__Delegate", this);
    return engine::Time().realtimeSinceStartup() > ExcuteTime - 1;
}

void AutoGame_ClickTutorial::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_ClickTutorial__Excute_Void__Delegate", this);
    PassShownTutorial();
}

bool AutoGame_UseItem::CheckTime() const {
    CORV_HOTFIX_HOOK(bool, "__AutoGame_UseItem__CheckTime_Boolean__Delegate", this);
    return engine::Time().realtimeSinceStartup() > ExcuteTime - 1;
}

void AutoGame_UseItem::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_UseItem__Excute_Void__Delegate", this);
    PressQuickUseTip();
}

void AutoGame_ClikcNpc::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_ClikcNpc__Excute_Void__Delegate", this);
    RunScreen(NpcTalk);
}

void AutoGame_PlotTalk::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_PlotTalk__Excute_Void__Delegate", this);
    RunScreen(PlotTalk);
}

void AutoGame_CopyMap::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_CopyMap__Excute_Void__Delegate", this);
    CloseAllPanels();
}

void AutoGame_SkillUpgrade::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_SkillUpgrade__Excute_Void__Delegate", this);
    UpgradeShownSkill();
}

void AutoGame_CopyMapTalk::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_CopyMapTalk__Excute_Void__Delegate", this);
    // With the guide showing, the command is used up without effect; nothing puts it back in the
    // queue.
    if (!TutorialShows()) RunScreen(CopyMapTalk);
}

bool AutoGame_CopyMapUsePet::CheckTime() const {
    CORV_HOTFIX_HOOK(bool, "__AutoGame_CopyMapUsePet__CheckTime_Boolean__Delegate", this);
    return engine::Time().realtimeSinceStartup() > ExcuteTime - 1;
}

void AutoGame_CopyMapUsePet::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_CopyMapUsePet__Excute_Void__Delegate", this);
    CancelDialogTip();
}

// Unlike LineTalkReward, which runs an action set by a screen, this one posts the daily-task event
// to the main GUI.
void AutoGame_LineTalk::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_LineTalk__Excute_Void__Delegate", this);
    PostUi(kDoDailyTask);
}

void AutoGame_LineTalkReward::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_LineTalkReward__Excute_Void__Delegate", this);
    RunScreen(LineTalkReward);
}

void AutoGame_ClosePanel::Excute() {
    CORV_HOTFIX_HOOK(void, "__AutoGame_ClosePanel__Excute_Void__Delegate", this);
    CloseAllPanels();
}

namespace {
// The command of a type, none for None and values outside 1..12.
std::unique_ptr<AutoGameCommand> NewCommand(eAutoGameCommandType type) {
    using T = eAutoGameCommandType;
    // A new command type needs its case here; without one it falls to default and the push handler
    // queues nothing.
    switch (type) {
        case T::MainTask: return std::make_unique<AutoGame_ClickMainTask>();
        case T::ClickTutorial: return std::make_unique<AutoGame_ClickTutorial>();
        case T::UseItem: return std::make_unique<AutoGame_UseItem>();
        case T::NpcTalk: return std::make_unique<AutoGame_ClikcNpc>();
        case T::PlotTalk: return std::make_unique<AutoGame_PlotTalk>();
        case T::CopyMap: return std::make_unique<AutoGame_CopyMap>();
        case T::SkillUpgrade: return std::make_unique<AutoGame_SkillUpgrade>();
        case T::CopyMapTalk: return std::make_unique<AutoGame_CopyMapTalk>();
        case T::CopyMapUsePet: return std::make_unique<AutoGame_CopyMapUsePet>();
        case T::LineTalk: return std::make_unique<AutoGame_LineTalk>();
        case T::LineTalkReward: return std::make_unique<AutoGame_LineTalkReward>();
        case T::CloseAllPanel: return std::make_unique<AutoGame_ClosePanel>();
        default: return nullptr;
    }
}
}  // namespace

// CommandType and ExcuteTime are stamped here for every class, so a command built elsewhere would
// keep ExcuteTime 0 and be due almost at once. The due time is fixed at creation and does not
// depend on the commands ahead in the queue.
std::unique_ptr<AutoGameCommand> CommandFactory::CreateCommand(eAutoGameCommandType type) {
    CORV_HOTFIX_HOOK(std::unique_ptr<AutoGameCommand>,
                     "__CommandFactory__CreateCommand_eAutoGameCommandType_AutoGameCommand__Delegate", nullptr, type);
    std::unique_ptr<AutoGameCommand> c = NewCommand(type);
    if (!c) return nullptr;
    c->CommandType = type;
    c->ExcuteTime = engine::Time().realtimeSinceStartup() + ExcuteCommandDelay;
    return c;
}

// The events hold bindings to this object, so the destructor must take off the same three with the
// same methods.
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

// The flag goes up before the search because the push handler ignores commands while it is false.
// The result is not used: with no main task to do, line tasks wait for Update's idle branch.
void AutoGameManager::StartAutoRunGame() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__StartAutoRunGame_Void__Delegate", this);
    IsAutoRunGame = true;
    HandleMainTask();
}

// A PushLater timer that fires while the run is stopped adds nothing, because the push handler
// checks the flag.
void AutoGameManager::StopAutoRunGame() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__StopAutoRunGame_Void__Delegate", this);
    IsAutoRunGame = false;
    commands.clear();
}

void AutoGameManager::PushAutoRunGameCommand(eAutoGameCommandType type) {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__PushAutoRunGameCommand_Object_Void__Delegate", this, type);
    if (!IsAutoRunGame) return;
    // Duplicates are kept: the same type pushed twice runs twice.
    if (auto c = CommandFactory::CreateCommand(type)) commands.push_back(std::move(c));
}

void AutoGameManager::Update() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__Update_Void__Delegate", this);
    if (!IsAutoRunGame) return;
    const float now = engine::Time().time();
    if (!commands.empty()) {
        ExcuteCommand();
        // Refreshed on each update while commands wait, so the idle time counts from the last
        // update that found the queue filled. If that was at 100, the next search comes after 108.
        awaitTime = now;
        return;
    }
    if (now - awaitTime > kIdleSeconds) {
        // Set before the search, so one that finds nothing also waits the full idle time before
        // the next. The order is instance, main quest, line quest, and the first that returns true
        // ends it.
        awaitTime = now;
        if (!HandleInCopyMapCondition() && !HandleMainTask()) HandleLineTask();
    }
}

void AutoGameManager::ExcuteCommand() {
    CORV_HOTFIX_HOOK(void, "__AutoGameManager__ExcuteCommand_Void__Delegate", this);
    // Only the front command is tested and at most one runs per call. A quick command pushed
    // behind a slower one therefore waits for it even when its own time has passed.
    if (commands.empty() || !commands.front()->CheckTime()) return;
    // The command is taken out of the queue before it runs, so an Excute that leads to a stop or a
    // push can change the deque without destroying the running command.
    std::unique_ptr<AutoGameCommand> c = std::move(commands.front());
    commands.pop_front();
    c->Excute();
    ++executed;
}

bool AutoGameManager::HandleInCopyMapCondition() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleInCopyMapCondition_Boolean__Delegate", this);
    const CopyMapData* copies = CopyMapData::Get();
    const auto* instances = LoadConfigManager::InstanceContainer;
    // The instance table is keyed by the id as text; an id without a row counts as being outside
    // an instance, and the quest searches go on.
    if (!copies || !instances || !instances->dict.Get(std::to_string(copies->CurrentInstanceID))) return false;
    // In an instance: a player standing idle gets its auto-fight restarted.
    const PlayController* player = PlayController::Instance();
    if (player && player->ObState == ObjectState::Idle)
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
            gui->SetAutoGame(false);
            gui->SetAutoGame(true);
        }
    // True even when the player is busy and nothing was restarted: being in an instance alone
    // keeps the quest searches from running.
    return true;
}

bool AutoGameManager::HandleMainTask() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleMainTask_Boolean__Delegate", this);
    GUIManager* gui = GUIManager::Instance();
    // Without the main panel the answer is true, which also keeps Update from trying the line
    // task. False is kept for having no main task to do.
    if (!gui || !gui->_MainGUIPanel) return true;
    const Pad_MainGUI* main = Pad_MainGUI::Instance();
    if (!main || !main->CheckCurrentMainTask()) return false;
    // The close command is pushed at once and the main task only after the timer, so open pads are
    // closed before the task button is pressed.
    if (!PadBase::ActivePads().empty())
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::CloseAllPanel);
    PushLater(eAutoGameCommandType::MainTask);
    return true;
}

bool AutoGameManager::HandleLineTask() {
    CORV_HOTFIX_HOOK(bool, "__AutoGameManager__HandleLineTask_Boolean__Delegate", this);
    const Pad_MainGUI* main = Pad_MainGUI::Instance();
    // False here ends the search with nothing queued, and Update tries again after another idle
    // spell.
    if (!main || !main->CheckCurrentZhiXianTask()) return false;
    PushLater(eAutoGameCommandType::LineTalk);
    return true;
}
