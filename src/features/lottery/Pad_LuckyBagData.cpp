#include "features/lottery/Pad_LuckyBagData.h"

#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_LuckyBagData> kRegistration("LuckyBagData");
}

Pad_LuckyBagData::Pad_LuckyBagData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_LuckyBagData* Pad_LuckyBagData::Get() { return PadDataManager::Get<Pad_LuckyBagData>("LuckyBagData"); }

void Pad_LuckyBagData::CheckShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBagData__CheckShow_Void__Delegate", this);
    PostUi(kShowLuckyBag, IsRunningAt(TimerManager::Main().GetServerSeconds()));
}
