// The role's menu authority: how far along the menu-authority table the player has come.
#include <optional>
#include <string>

#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"

void RoleInfo::SetMenuAuthority() {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetMenuAuthority_Void__Delegate", this);
    const T_base_menu_authorityContainer* table = LoadConfigManager::MenuAuthorityContainer;
    if (!table) return;
    // One walk: a row compares with the value as it stands, so later rows can take further steps.
    for (const T_base_menu_authority& row : table->list) {
        if (row.AUTHORITY_VALUE != MenuAuthorityValue) continue;
        const bool levelOk = row.SHOW_LEVEL < 1 || int32_t(level) > row.SHOW_LEVEL || ZzLevel > row.ZZ_LEVEL;
        bool taskOk = row.TASK_ID.empty();
        if (!taskOk) {
            const std::optional<int32_t> task = common::NumberFormat::ParseInt32(row.TASK_ID);
            taskOk = task && cur_mission_id == *task;
        }
        const bool dayOk = row.OPEN_DAY == 0 || OpenServiceDays >= row.OPEN_DAY;
        if (!levelOk || !taskOk || !dayOk) continue;
        if (const T_base_menu_authority* next = table->dict.Get(std::to_string(row.NEXT_AUTHORITY)))
            MenuAuthorityValue = next->AUTHORITY_VALUE;
    }
}
