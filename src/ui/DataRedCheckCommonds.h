#pragma once
// The red-dot commands whose test is the common red-dot rule of one feature data object, the
// challenge and divine commands, and the command of features without a check of their own.
#include <string_view>

#include "ui/CheckRedCommand.h"

// Tests CheckBaseSingleRed of the data object in registry field `field`.
class DataRedCheckCommond : public CheckRedCommand {
public:
    DataRedCheckCommond(AppType type, std::string_view field);
    void Excute() override;

private:
    std::string_view field_;
};

#define CORV_DATA_RED_COMMAND(Name)      \
    class Name : public DataRedCheckCommond { \
    public:                              \
        Name();                          \
    };
CORV_DATA_RED_COMMAND(CopyMap_CheckCommond)
CORV_DATA_RED_COMMAND(BuildEquip_CheckCommond)
CORV_DATA_RED_COMMAND(HeroTest_CheckCommond)
CORV_DATA_RED_COMMAND(Card_CheckCommond)
CORV_DATA_RED_COMMAND(ShengZhuang_CheckCommond)
CORV_DATA_RED_COMMAND(DailyCharge_CheckCommond)
CORV_DATA_RED_COMMAND(HolyEquip_CheckCommond)
#undef CORV_DATA_RED_COMMAND

// The challenge tower: CheckChallengeRed of the instance data object.
class Challange_CheckCommond : public CheckRedCommand {
public:
    Challange_CheckCommond();
    void Excute() override;
};

// The divine feature: GetCheckDivineRed of the player-function data.
class Divine_CheckCommond : public CheckRedCommand {
public:
    Divine_CheckCommond();
    void Excute() override;
};

// Any feature without a check: never a duplicate, sends nothing.
class Extra_CheckCommond : public CheckRedCommand {
public:
    bool CheckCondition(AppType tp) override;
    void Excute() override;
};
