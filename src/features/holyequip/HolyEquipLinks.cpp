// The cost helpers read the holy equipment's currency.
#include "features/holyequip/HolyEquipLinks.h"

#include "features/holyequip/Pad_ShengZhuangData.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

void InstallHolyEquipLinks() {
    UIUtilityHost::ShengYuanNum = []() -> int64_t {
        auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        return data ? data->ShengYuanNum : 0;
    };
}
