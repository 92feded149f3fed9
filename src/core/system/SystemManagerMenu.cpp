// The system manager's menu opening rule and its quit prompt.
#include <fmt/format.h>

#include "common/NumberFormat.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr const char* kMenuTableMissing = "菜单权限表为空或则未加载";

// Gives an empty string while no database is set, so the quit prompt can still be built, with
// blank texts.
std::string Lang(std::string_view group, std::string_view key) {
    const DataBase* db = SystemManager::database();
    return db ? db->GetLanguagePark(group, key) : std::string();
}

// Null when the pad or its dialog does not exist, which each caller has to check. The pad keeps
// ownership, so fetch the pointer again for each use instead of storing it.
GameErrorDialog* LoadingDialog() {
    LoadingPad* pad = LoadingPad::Instance();
    if (!pad || !pad->mGameErrorDialog) return nullptr;
    return &*pad->mGameErrorDialog;
}

}  // namespace

// Returns "-1" when the menu is open. Other results are texts saying why it is not: a missing
// table, an unknown id, or the row's own COMING_DES. Callers must compare with "-1", not test for
// an empty string.
std::string SystemManager::IsMenuAuthorityOpened(int32_t id_) {
    CORV_HOTFIX_HOOK(std::string, "__SystemManager__IsMenuAuthorityOpened_Int32_String__Delegate", this, id_);
    const auto* table = LoadConfigManager::MenuAuthorityContainer;
    if (!table) {
        engine::LogError(kMenuTableMissing);
        return kMenuTableMissing;
    }
    const T_base_menu_authority* row = table->dict.Get(std::to_string(id_));
    if (!row) return fmt::format("Id配置有误:{}", id_);

    // Before the first role data every player value reads as a fresh role's.
    static const RoleInfo kNoRole;
    const RoleInfo& role = PlayerManager::characterInfo ? *PlayerManager::characterInfo : kNoRole;

    const bool dayOpen = role.OpenServiceDays >= row->OPEN_DAY;
    bool conditionMet = false;
    // SHOW_LEVEL picks the rule. Below 1 the mission decides, and with an empty TASK_ID only the
    // opening day is left to check; from 1 upwards TASK_ID is ignored. With TASK_ID "120", a
    // current mission of 120 stays closed and 121 opens.
    if (row->SHOW_LEVEL < 1) {
        if (row->TASK_ID.empty()) {
            conditionMet = true;
        } else if (auto task = common::NumberFormat::ParseInt32(row->TASK_ID)) {
            // Strictly greater: the mission itself must be done.
            conditionMet = role.cur_mission_id > *task;
        } else {
            // A broken row keeps its feature closed rather than failing the caller.
            engine::LogErrorF("menu authority {}: TASK_ID \"{}\" is not a whole number", id_, row->TASK_ID);
        }
    } else {
        // A ZZ_LEVEL of zero or less drops the second test. With SHOW_LEVEL 30 and ZZ_LEVEL 2, a
        // role of level 30 also needs a ZzLevel of at least 2.
        conditionMet = int64_t(role.level) >= row->SHOW_LEVEL && (row->ZZ_LEVEL <= 0 || role.ZzLevel >= row->ZZ_LEVEL);
    }
    return dayOpen && conditionMet ? "-1" : row->COMING_DES;
}

void SystemManager::ShowExit() {
    GameErrorDialog* dialog = LoadingDialog();
    if (!dialog) return;
    const GameStepManager* steps = GameStepManager::Current();
    // There is no quit prompt during the login step. When no step manager exists the prompt is
    // still shown.
    if (steps && steps->CurGameStep == eGameStep::LoginStep) return;
    dialog->Show(true);
    dialog->Show(Lang("game", "quitTittle"), Lang("game", "quit2"), Lang("game", "quitSure"), Lang("game", "quitCancel"),
                 false, [] { engine::Device::Quit(); },
                 [] {
                     if (SystemManager::instance) SystemManager::instance->OnClickClose();
                 });
}

void SystemManager::OnClickClose() {
    if (GameErrorDialog* dialog = LoadingDialog()) dialog->Show(false);
}
