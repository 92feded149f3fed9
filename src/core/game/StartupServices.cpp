#include "core/game/StartupServices.h"

#include "common/ItemServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_loading_tips.h"
#include "core/game/Loading.h"
#include "features/bag/CServicesBackPack.h"
#include "features/mainui/screen/MainGUILinks.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "world/combat/CombatLinks.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/WorldObjectDump.h"
#include "world/objects/ObjectsDump.h"
#include "world/scene/SceneDump.h"
#include "world/scene/SvrMapConfig.h"

void StartupServices::Install() {
    InstallUiHelpers();
    InstallTips();
    InstallResources();
    InstallEntity();
    InstallPlatform();
    InstallObjects();
    InstallEffects();
    InstallHeads();
    InstallCombat();
    InstallAI();
    InstallSkills();
    InstallCombatLinks();
    InstallMainGUILinks();
    Loading::SetTipSource({.tips =
                               [] {
                                   std::vector<std::string> tips;
                                   if (const auto* t = LoadConfigManager::LoadingTipsContainer)
                                       for (const auto& row : t->list) tips.push_back(row.CONTENT);
                                   return tips;
                               },
                           .roleLevel =
                               [] {
                                   const RoleInfo* role = PlayerManager::characterInfo;
                                   return role ? int(role->level) : 0;
                               }});
    common::ItemServices::SetItems([](std::string_view id) -> std::optional<common::ItemServices::ItemFacts> {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(id);
        if (!row) return std::nullopt;
        return common::ItemServices::ItemFacts{row->TYPE, row->SEX, row->CAREER, row->CAMP};
    });
    common::ItemServices::SetRole([]() -> std::optional<common::ItemServices::RoleFacts> {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return std::nullopt;
        common::ItemServices::RoleFacts f;
        f.sex = role->sex;
        f.CAREER = role->CAREER;
        f.camp = role->camp;
        f.gold = role->gold;
        f.bndyb = role->bndyb;
        f.yb = role->yb;
        f.redyb = role->redyb;
        return f;
    });
    // The partner-info request has no sender yet; it stays unset (a logged miss).
    common::ItemServices::SetBagRequests(
        [](int32_t playerID, int32_t playerBackpackID) { CServicesBackPack::SendSelectItemInfo(playerID, playerBackpackID); },
        nullptr);
    // Every way out of the map step forgets the loaded walk grid, so the next entry reads it again.
    NetSocket::NetworkManager::links().releaseBlockConfigID = [] { SvrMapConfig::Instance().ReleaseBlockConfigID(); };
    SceneDump::Install();
    WorldObjectDump::Install();
    ObjectsDump::Install();
    InstallNetwork();
    InstallPanelHooks();
}
