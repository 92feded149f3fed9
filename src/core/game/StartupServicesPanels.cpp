// The menu opening rule the panel framework asks of the game: the menu gate of a panel key (from
// the menu-authority table) and the tab conditions of a panel (from the system-opening table).
#include <charconv>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_systemopen.h"
#include "core/game/StartupServices.h"
#include "features/role/RoleInfo.h"
#include "ui/PadHost.h"
#include "config/tables/extras/SystemOpenData.h"
#include "world/entity/PlayerManager.h"

namespace {

// The level and transfer level that still block a panel key; -1 for both when nothing does.
// Rows marked IS_APPEAR 1 never gate; the first other row of the key decides.
PadOpenCondition MenuGate(const std::string& padName) {
    PadOpenCondition open;
    const auto* table = LoadConfigManager::MenuAuthorityContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!table || !role) return open;
    const T_base_menu_authority* row = nullptr;
    for (const auto& r : table->list)
        if (r.IS_APPEAR != 1 && r.PAD_MENU == padName) {
            row = &r;
            break;
        }
    if (!row) return open;
    const int task = role->cur_mission_id != 0 ? role->cur_mission_id : role->GameTaskID;
    const bool levelBlocks = row->SHOW_LEVEL >= 0 && int(role->level) < row->SHOW_LEVEL;
    const bool zzBlocks = role->ZzLevel < row->ZZ_LEVEL;
    bool taskBlocks = false;
    if (!row->TASK_ID.empty()) {
        int need = 0;
        const auto [p, ec] = std::from_chars(row->TASK_ID.data(), row->TASK_ID.data() + row->TASK_ID.size(), need);
        if (ec == std::errc()) taskBlocks = task < need || (task == need && row->OPEN_WAY != 1);
    }
    const bool dayBlocks = row->OPEN_DAY != 0 && role->OpenServiceDays < row->OPEN_DAY;
    if (!levelBlocks && !zzBlocks && !taskBlocks && !dayBlocks) return open;
    PadOpenCondition c{row->SHOW_LEVEL, row->ZZ_LEVEL};
    if (levelBlocks) c.transferLevel = -1;
    else if (zzBlocks) c.level = -1;
    return c;
}

}  // namespace

void StartupServices::InstallPanelHooks() {
    PadHost::CheckOpenCondition = [](const std::string& menu) { return MenuGate(menu); };
    PadHost::GetSplitData = [](const std::string& lowerPad, int index) -> const std::vector<int>* {
        const auto* table = LoadConfigManager::systemOpenContainer;
        if (!table || !table->SplitData) return nullptr;
        const ConfigStringDataBase* entry = table->SplitData->GetSplitData(lowerPad, index);
        return entry ? &entry->data : nullptr;
    };
}
