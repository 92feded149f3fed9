#pragma once
// The auto-run driver: plays the main and line quests by itself by pressing, after a short
// delay, the buttons a player would press. It exists when the game manager's CanAutoRunGame
// is set; StartAutoGame and StopAutoGame switch it, PushAutoGameCommand queues a command, and
// an empty queue for 8 seconds of game time makes it look for the next thing to do.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

enum class eAutoGameCommandType : int32_t {
    None = 0, MainTask = 1, ClickTutorial = 2, UseItem = 3, NpcTalk = 4, PlotTalk = 5, CopyMap = 6,
    SkillUpgrade = 7, CopyMapTalk = 8, CopyMapUsePet = 9, LineTalk = 10, LineTalkReward = 11, CloseAllPanel = 12
};

class AutoGameCommand {
public:
    virtual ~AutoGameCommand() = default;
    eAutoGameCommandType CommandType = eAutoGameCommandType::None;
    double ExcuteTime = 0;  // real seconds since start
    // Due once real time is past ExcuteTime (the quick commands: a second before it).
    virtual bool CheckTime() const;
    virtual void Excute();
    // The screens above this layer press their own buttons; each home sets its own:
    // NpcTalk presses the NPC dialog's OK and PlotTalk taps its background while the dialog
    // shows; CopyMapTalk enters the shown instance panel's map; LineTalkReward follows the green
    // go buttons of the shown task panel's line or daily tab.
    static inline std::function<void()> NpcTalk;
    static inline std::function<void()> PlotTalk;
    static inline std::function<void()> CopyMapTalk;
    static inline std::function<void()> LineTalkReward;
};

// One command class a type. The quick ones (tutorial, item tip, pet dialog) are due a second
// earlier.
class AutoGame_ClickMainTask : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_ClickTutorial : public AutoGameCommand {
public:
    bool CheckTime() const override;
    void Excute() override;
};
class AutoGame_UseItem : public AutoGameCommand {
public:
    bool CheckTime() const override;
    void Excute() override;
};
class AutoGame_ClikcNpc : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_PlotTalk : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_CopyMap : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_SkillUpgrade : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_CopyMapTalk : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_CopyMapUsePet : public AutoGameCommand {
public:
    bool CheckTime() const override;
    void Excute() override;
};
class AutoGame_LineTalk : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_LineTalkReward : public AutoGameCommand {
public:
    void Excute() override;
};
class AutoGame_ClosePanel : public AutoGameCommand {
public:
    void Excute() override;
};

class CommandFactory {
public:
    static constexpr double ExcuteCommandDelay = 2;
    // A command due after the delay; none for None and values outside 1..12.
    static std::unique_ptr<AutoGameCommand> CreateCommand(eAutoGameCommandType type);
};

class AutoGameManager {
public:
    static constexpr float kIdleSeconds = 8;

    AutoGameManager();
    ~AutoGameManager();

    bool IsAutoRunGame = false;
    std::deque<std::unique_ptr<AutoGameCommand>> commands;
    float awaitTime = 0;

    void StartAutoRunGame();
    void StopAutoRunGame();
    void PushAutoRunGameCommand(eAutoGameCommandType type);
    void Update();
    void ExcuteCommand();
    bool HandleInCopyMapCondition();
    bool HandleMainTask();
    bool HandleLineTask();
    // How many commands ran (the world dump shows it).
    int executed = 0;
};
