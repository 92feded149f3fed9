// The hooks the role record provides: the player filter of derived reward lists, the role facts
// of item checks, tips and cost helpers, and the role's settings flags.
#include "features/role/RoleLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemServices.h"
#include "config/LoadConfigManager.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

RoleLinks& RoleLinks::links() {
    static RoleLinks l;
    return l;
}

void InstallRoleLinks() {
    // Derived reward lists follow the main player's career and sex; camp filtering is off (0).
    LoadConfigManager::currentPlayer = [] {
        LoadConfigManager::PlayerFilter f;
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            f.career = role->CAREER;
            f.sex = uint32_t(role->sex);
        }
        return f;
    };
    common::ItemServices::SetRole([]() -> std::optional<common::ItemServices::RoleFacts> {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return std::nullopt;
        common::ItemServices::RoleFacts f;
        f.sex = role->sex;
        f.CAREER = role->CAREER;
        f.camp = role->camp;
        f.playerid = role->playerid;
        f.ZzCAREER = role->ZzCAREER;
        f.gold = role->gold;
        f.bndyb = role->bndyb;
        f.yb = role->yb;
        f.redyb = role->redyb;
        return f;
    });
    Pad_SystemSetData::links().offlineSellEqp = [] { return PlayerManager::characterInfo && PlayerManager::characterInfo->OfflineSellEqp; };
    Pad_SystemSetData::links().setHaveCustomHead = [](bool on) {
        if (PlayerManager::characterInfo) PlayerManager::characterInfo->HaveCustomHead = on;
    };
    TipServices::Get().roleLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->level) : 0;
    };
    TipServices::Get().combatPower = []() -> int64_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->combpt : 0;
    };
    TipServices::Get().selfStateIds = [] {
        std::vector<int> ids;
        const RoleInfo* role = PlayerManager::characterInfo;
        if (role && role->_selfStates)
            for (const msg_state_par& st : *role->_selfStates) ids.push_back(int(st.id));
        return ids;
    };
    TipServices::Get().vipLevel = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->viplvl) : 0;
    };
    TipServices::Get().openServiceDays = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int(role->OpenServiceDays) : 0;
    };
    UIUtilityHost::CreateRoleTime = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->CreateRoleTime : 0;
    };
    // The divination entry's red dot is the player-function data's rule.
    PadHost::GetCheckDivineRed = [] {
        PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
        return fun && fun->GetCheckDivineRed();
    };
    UIUtilityHost::RoleEnergy = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int64_t(role->Energy) : int64_t(0);
    };
}
