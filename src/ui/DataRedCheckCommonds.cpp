#include "ui/DataRedCheckCommonds.h"

#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

DataRedCheckCommond::DataRedCheckCommond(AppType type, std::string_view field) : field_(field) { appType = type; }

void DataRedCheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__DataRedCheckCommond__Excute_Void__Delegate", this);
    std::string_view field = field_;
    // The receiver runs the test while it handles the message, against the current object.
    SendTest([field] {
        PadData_base* data = PadDataManager::Get(field);
        return data && data->CheckBaseSingleRed();
    });
}

CopyMap_CheckCommond::CopyMap_CheckCommond() : DataRedCheckCommond(AppType::CopyMap, "_copymapData") {}
BuildEquip_CheckCommond::BuildEquip_CheckCommond() : DataRedCheckCommond(AppType::Forege, "BuildEquip") {}
HeroTest_CheckCommond::HeroTest_CheckCommond() : DataRedCheckCommond(AppType::HeroTest, "HeroTestData") {}
Card_CheckCommond::Card_CheckCommond() : DataRedCheckCommond(AppType::Card, "CardData") {}
ShengZhuang_CheckCommond::ShengZhuang_CheckCommond() : DataRedCheckCommond(AppType::ShengZhuang, "_ShengZhuangData") {}
DailyCharge_CheckCommond::DailyCharge_CheckCommond() : DataRedCheckCommond(AppType::DailyCharge, "DailyChargeData") {}
HolyEquip_CheckCommond::HolyEquip_CheckCommond() : DataRedCheckCommond(AppType::HolyEquip, "HolyEquipData") {}

Challange_CheckCommond::Challange_CheckCommond() { appType = AppType::Challange; }

void Challange_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__Challange_CheckCommond__Excute_Void__Delegate", this);
    SendTest([] {
        auto* data = dynamic_cast<ChallengeRedCalls*>(PadDataManager::Get("_copymapData"));
        return data && data->CheckChallengeRed();
    });
}

Divine_CheckCommond::Divine_CheckCommond() { appType = AppType::Divine; }

void Divine_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__Divine_CheckCommond__Excute_Void__Delegate", this);
    SendTest([] { return PadHost::GetCheckDivineRed && PadHost::GetCheckDivineRed(); });
}

bool Extra_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__Extra_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return false;
}

void Extra_CheckCommond::Excute() { CORV_HOTFIX_HOOK(void, "__Extra_CheckCommond__Excute_Void__Delegate", this); }
