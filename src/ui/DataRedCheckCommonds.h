#pragma once
// The red-dot commands whose test is the red-dot rule of one feature data object, the
// challenge and divine commands, the end-of-pass command, the new-server command and the
// command of features without a check of their own. Feature homes define their own commands
// on DataRedCheckCommond and register them with CORV_RED_COMMAND.
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/CheckRedCommand.h"

class PadData_base;

class DataRedCheckCommond : public CheckRedCommand {
public:
    enum class Source : uint8_t {
        Pad,   // a field of PadDataManager
        Game,  // a data object of GameDataManager (GameDataObject)
    };
    enum class Rule : uint8_t {
        Base,     // CheckBaseSingleRed: the level-gated common rule
        Virtual,  // the object's own CheckSingleRed
    };
    DataRedCheckCommond(AppType type, std::string_view field, Source source = Source::Pad, Rule rule = Rule::Base);
    void Excute() override;

    // The data object of `field` for the Source it names; null when there is none.
    PadData_base* Data() const;

    // GameDataManager's data objects by field name ("mailData"); start-up sets it.
    static inline std::function<PadData_base*(std::string_view field)> GameDataObject;

private:
    std::string_view field_;
    Source source_;
    Rule rule_;
};

#define CORV_DATA_RED_COMMAND(Name)                    \
    class Name : public DataRedCheckCommond {          \
    public:                                            \
        Name();                                        \
        bool CheckCondition(AppType tp) override;      \
        void Excute() override;                        \
    };
CORV_DATA_RED_COMMAND(CopyMap_CheckCommond)
CORV_DATA_RED_COMMAND(BuildEquip_CheckCommond)
CORV_DATA_RED_COMMAND(HeroTest_CheckCommond)
CORV_DATA_RED_COMMAND(Card_CheckCommond)
CORV_DATA_RED_COMMAND(ShengZhuang_CheckCommond)
CORV_DATA_RED_COMMAND(DailyCharge_CheckCommond)
CORV_DATA_RED_COMMAND(HolyEquip_CheckCommond)
CORV_DATA_RED_COMMAND(Systemset_CheckCommond)
#undef CORV_DATA_RED_COMMAND

// The challenge tower: CheckChallengeRed of the instance data object.
class Challange_CheckCommond : public CheckRedCommand {
public:
    Challange_CheckCommond();
    bool CheckCondition(AppType tp) override;
    void Excute() override;
};

// The divine feature: GetCheckDivineRed of the player-function data.
class Divine_CheckCommond : public CheckRedCommand {
public:
    Divine_CheckCommond();
    bool CheckCondition(AppType tp) override;
    void Excute() override;
};

// Any feature without a check: never a duplicate, sends nothing.
class Extra_CheckCommond : public CheckRedCommand {
public:
    bool CheckCondition(AppType tp) override;
    void Excute() override;
};

// The end of a pass over the main screen's features: tells it to show the collected dots.
class CheckAllRed_CheckCommond : public CheckRedCommand {
public:
    bool CheckCondition(AppType tp) override;
    void Excute() override;
};

// New-server activities: asks the server for the activity table first.
class NewServer_CheckCommond : public CheckRedCommand {
public:
    NewServer_CheckCommond();
    bool CheckCondition(AppType tp) override;
    void Excute() override;

    // CServicesOpenActivity.SendGetOpenActRankData; start-up sets it.
    static inline std::function<void()> SendGetOpenActRankData;
};
