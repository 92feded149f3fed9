// The tab conditions the panel framework asks of the game (from the system-opening table); the
// menu gate of a panel key belongs to the text links, which set it in their own installer.
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_systemopen.h"
#include "core/game/StartupServices.h"
#include "ui/PadHost.h"
#include "config/tables/extras/SystemOpenData.h"

void StartupServices::InstallPanelHooks() {
    PadHost::GetSplitData = [](const std::string& lowerPad, int index) -> const std::vector<int>* {
        const auto* table = LoadConfigManager::systemOpenContainer;
        if (!table || !table->SplitData) return nullptr;
        const ConfigStringDataBase* entry = table->SplitData->GetSplitData(lowerPad, index);
        return entry ? &entry->data : nullptr;
    };
}
