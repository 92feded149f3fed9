// Start-up wiring of what the panel framework asks of the game: the menu gate of a panel key
// (from the menu-authority table) and the tab conditions of a panel (from the system-opening
// table).
#include <charconv>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_systemopen.h"
#include "core/game/StartupServices.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/login/CharbuilderManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/GeneralPadManager.h"
#include "resources/AssetBundleManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/SystemOpenData.h"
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
    // Bundle panels come through the game manager's bundle manager: an instance of the panel's
    // template, the bundle closed again once the instance is made (the caller owns the panel).
    ILH::GeneralPadManager::CreatePanel = [](const std::string& path) -> std::optional<ILH::GeneralPadManager::PanelLoad> {
        AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
        AssetBundles::ABLoadInfo* h = bundles ? bundles->CreatePanel(path, "", false, false) : nullptr;
        if (!h) return std::nullopt;
        // A bundle manager that goes away (the return to the update step) never finishes its
        // loads: the wait ends then, without a panel.
        return ILH::GeneralPadManager::PanelLoad{
            [h] { return h->IsDone() || !AssetBundles::AssetBundleManager::Instance(); },
            [h] {
                return h->IsDone() && h->AssetOjbect ? h->AssetOjbect->instance : engine::Ref<engine::GameObject>();
            },
            [h] {
                // An unfinished handle may still be written by its load: it is not given back.
                if (!h->IsDone()) return;
                if (h->AssetOjbect) AssetBundles::LoadedAssetOjbect::Release(h->AssetOjbect);
                AssetBundles::ABLoadInfo::Release(h);
            }};
    };
    // Panels loaded from bundles in the role step go under the panel parent of its UI manager.
    ILH::GeneralPadManager::RoleStepUIRoot = []() -> engine::Ref<engine::Transform> {
        if (!CharbuilderManager::Instance()) return {};
        engine::Ref<engine::GameObject> root = engine::FindObject("UI Root");
        engine::Ref<GUIManager> ui = root ? root->GetComponent<GUIManager>() : engine::Ref<GUIManager>();
        return ui ? ui->UIParent : engine::Ref<engine::Transform>();
    };
}
