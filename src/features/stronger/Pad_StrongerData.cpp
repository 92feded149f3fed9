#include "features/stronger/Pad_StrongerData.h"

#include <utility>

#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_StrongerData> kRegistration("_strongerData");
}

Pad_StrongerData::Pad_StrongerData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_StrongerData* Pad_StrongerData::Get() { return PadDataManager::Get<Pad_StrongerData>("_strongerData"); }

void Pad_StrongerData::RefreshAllFightValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_StrongerData__RefreshAllFightValue_Void__Delegate", this);
    FightValues.clear();
    for (const auto& [type, score] : FightValueScorers)
        if (score) FightValues[type] = score();
}

bool Pad_StrongerData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_StrongerData__CheckSingleRed_Boolean__Delegate", this);
    ListRed.clear();
    return firstStrongerRed;
}
