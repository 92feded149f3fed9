#include "core/game/StartupServices.h"

#include "common/ItemServices.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_loading_tips.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/ai/AILinks.h"
#include "world/effects/EffectsDump.h"
#include "world/effects/audio/AudioLinks.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/bullets/BulletLinks.h"
#include "world/effects/headwords/HeadsLinks.h"
#include "world/effects/shader/UIEffectLinks.h"
#include "world/effects/timeline/TimelineLinks.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world/objects/ObjectsLinks.h"
#include "world/player/PlayerLinks.h"
#include "world/skills/SkillsLinks.h"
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

// The game manager's own hooks: what the layers below read of the loading screen.
void StartupServices::InstallLoadingReads() {
    Audio::AudioManager::IsLoading = [] {
        Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
    Pad_MainGUI::LoadingShown = [] {
        const LoadingPad* pad = LoadingPad::Instance();
        return pad && pad->CheckIsLoading();
    };
}

// Each home sets the hooks it provides; the order keeps the chains (the objects' death
// handling runs after the registry's, set first) and the shader manager made before the
// settings apply.
void StartupServices::Install() {
    InstallUiHelpers();
    InstallTips();
    InstallResources();
    InstallUIEffectLinks();
    InstallWorldObjectLinks();
    InstallPlatform();
    InstallObjectsLinks();
    InstallTimelineLinks();
    InstallAudioLinks();
    InstallBulletLinks();
    EffectsDump::Install();
    InstallLoadingReads();
    InstallHeadsLinks();
    InstallCombatLinks();
    InstallAILinks();
    InstallSkillsLinks();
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

void StartupServices::InstallWorld() { InstallPlayerLinks(); }
