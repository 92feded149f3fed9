// The tab conditions the panel framework asks of the game (from the system-opening table); the
// menu gate of a panel key belongs to the text links, which set it in their own installer.
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"
#include "core/game/StartupServices.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"

void StartupServices::InstallPanelHooks() {
    CORV_HOTFIX_HOOK(void, "__StartupServices__InstallPanelHooks_Void__Delegate", nullptr);
    PadHost::GetSplitData = [](const std::string& lowerPad, int index) -> const std::vector<int>* {
        const auto* table = LoadConfigManager::systemOpenContainer;
        if (!table || !table->SplitData) return nullptr;
        const ConfigStringDataBase* entry = table->SplitData->GetSplitData(lowerPad, index);
        return entry ? &entry->data : nullptr;
    };
}
