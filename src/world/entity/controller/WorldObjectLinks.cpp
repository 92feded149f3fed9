// The world objects' reach into the map (flags, ground, walk grid, path reports, scene models and
// effects), the entity manager (local effects), the settings (shown players, other players'
// looks, heads, scene item level, particle limits), the sound and the game constants; the
// fighter registry's services.
#include "world/entity/controller/WorldObjectLinks.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/Const.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "engine/object/GameObject.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "features/team/Pad_TeamData.h"
#include "net/CServicesPlayer.h"
#include "platform/SystemSettingController.h"
#include "ui/UIUtility.h"
#include "world/effects/TimeScaleController.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "platform/PlatformSdkManager.h"
#include "world/effects/particles/ParticleEntityManager.h"

namespace {

WorldObjectConsts ReadConsts() {
    WorldObjectConsts c;
    if (const T_base_general* red = LoadConfigManager::GetGeneralConfig("RedName_1")) c.RedNameLimit = std::atoi(red->VALUE.c_str());
    if (const GameConst* g = GameServices::GameConst) {
        if (g->SwimManBuff()) c.SwimManBuffID = g->SwimManBuff()->SwimBuffID;
        if (g->SwimWomanBuff()) c.SwimWomanBuffID = g->SwimWomanBuff()->SwimBuffID;
        c.FuTouBufflD = g->FuTouBufflD();
        c.SwimParticleName = g->SwimParticleName();
        c.SwimSpacTme = g->SwimSpacTme();
    }
    return c;
}

// Read on every red-name and swim check: built again only after the tables or the game
// constants object have changed.
WorldObjectConsts CachedConsts() {
    static WorldObjectConsts cached;
    static uint32_t tables = 0;
    static const GameConst* consts = nullptr;
    static bool built = false;
    if (!built || tables != LoadConfigManager::tablesChanged || consts != GameServices::GameConst) {
        cached = ReadConsts();
        tables = LoadConfigManager::tablesChanged;
        consts = GameServices::GameConst;
        built = true;
    }
    return cached;
}

void InstallMapLinks() {
    WorldObjectHooks::IsChangingMap = [] { return LoginSession::IsChangingMap; };
    WorldObjectHooks::IsNoMountMap = [] { return LoginSession::IsNoMountMap; };
    WorldObjectHooks::SendMountOperation = [](int state) { CServicesPlayer::SendMountOperation(state); };
    WorldObjectHooks::SendSynPath = [](engine::Vector3 p, int movetype) { CServicesMap::SendSynPath(p.x, p.z, movetype); };
    WorldObjectHooks::RaycastPos = [](engine::Vector3 p) { return TerrainWorldManager::RaycastPos(p); };
    // World units: one cell per world unit, so world / Size at the map scale.
    WorldObjectHooks::IsBlock = [](float x, float z) {
        return Astar::IsBlock(x / float(Astar::Size), z / float(Astar::Size), Astar::Scale);
    };
    // The reconnection names the role only once a map was entered.
    CServicesPlayer::CurrentMapId = []() -> int32_t {
        const MapManager* maps = MapManager::Instance();
        return maps ? maps->currentId : 0;
    };
    // Offline beds: the player's data builds them, the map places them.
    PlayerFunData::Current = [] { return GameDataManager::playerFunData.get(); };
    PlayerFunData::PlaceBeds = [] {
        if (MapManager* maps = MapManager::Instance()) maps->SetBedData();
    };
    // Scene items and scene effects are model and effect entities.
    TerrainLevelItemManager::modelSpawner = [](int32_t modelId, TerrainLevelItemManager::ModelLoaded done) -> int32_t {
        EntityManager* em = GameServices::Entity;
        if (!em) return 0;
        auto data = std::make_shared<ModelData>();
        data->ModelID = modelId;
        data->IsQorxModel = false;
        data->EntityShowType = eEntityModelShowType::UsePosition;
        data->ModelType = eModelType::Char;
        data->LoadAssetSuccessCallBack = [done](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string&) {
            if (done) done(ok, guid, go);
        };
        return em->SpawnModel(data);
    };
    TerrainLevelItemManager::modelDestroyer = [](int32_t guid) {
        if (EntityManager* em = GameServices::Entity) em->DestroyModel(guid);
    };
    TerrainWorldManager::effectSpawner = [](const std::string& name, TerrainWorldManager::EffectLoaded done) -> int32_t {
        EntityManager* em = GameServices::Entity;
        if (!em) return 0;
        auto data = std::make_shared<EffectDate>();
        data->EffectName = name;
        data->EffectType = eParticleEffectType::Scene;
        data->EffectShowPosType = eEntityModelShowType::UsePosition;
        data->LoadSuccessCallBack = [done](int guid, engine::Ref<engine::GameObject> go) {
            if (done) done(guid, go);
        };
        return em->SpawnEffect(data);
    };
    TerrainWorldManager::effectDestroyer = [](int32_t guid) {
        if (EntityManager* em = GameServices::Entity) em->DestroyEffect(guid);
    };
}

void InstallRegistryLinks() {
    WorldObjectHooks::Consts = &CachedConsts;
    // The fighters present, from the map's registry.
    WorldObjectHooks::GetRecipient = [](const std::string& id) -> BaseController* {
        PlayerManager* pm = PlayerManager::Instance();
        return pm ? pm->GetRecipient(id) : nullptr;
    };
    WorldObjectHooks::Fighters = [] {
        PlayerManager* pm = PlayerManager::Instance();
        return pm ? pm->Recipients.Values() : std::vector<BaseController*>{};
    };
    CullingHooks::NpcRemoveSqrDistance = [] { return Const::NpcRemoveSqrDistance(); };
    // The fighter registry's services and what they ask of the server data.
    PlayerManager::InstallServices();
    FighterRegistryHooks::IsTeamMate = [](const std::string& id) { return Pad_TeamData::Instance().IsTeamMate(id); };
    FighterRegistryHooks::ServerId = [] { return int64_t(LoginSession::sid); };
    // The role's battle type tells a cross-server map (not the entered server's switch).
    FighterRegistryHooks::IsInCrossServer = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role && role->IsInCrossServer();
    };
}

// The settings' reach into the registry's heads, the scene items' level and the particle
// limits; the platform's check for a loaded map.
void InstallSettingsReach() {
    Pad_SystemSetData::links().refreshHeads = [](bool show) {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->RefreshHead(show, 0);
    };
    TerrainLevelItemManager::graphicLevel = [] {
        return GameServices::settingController ? GameServices::settingController->GraphicLevel() : 3;
    };
    // An effect's source is a world object: the particle group below reads these of it.
    ParticleEntityManager::SourceOf = [](const EffectDate& r) -> std::optional<ParticleEntityManager::SourceFacts> {
        const BaseController* src = r.Src.get();
        if (!src) return std::nullopt;
        return ParticleEntityManager::SourceFacts{src->GUID, src->ObType == eObjectType::MajorCharacter, src->CacheTrans};
    };
    ParticleEntityManager::SettingsParticleLevel = [] {
        const SystemSettingController* s = GameServices::settingController;
        return s ? s->ShowParticleLevel() : 2;
    };
    ParticleEntityManager::SettingsMaxParticleNum = [] {
        const SystemSettingController* s = GameServices::settingController;
        return s ? s->MaxParticleShowNum() : ParticleEntityManager::MaxParticlePlayers;
    };
    ParticleEntityManager::ShowStateParticle = [] {
        const SystemSettingController* s = GameServices::settingController;
        return s ? s->ShowStateParticle() : true;
    };
    PlatformSdkManager::links().mapLoaded = [] {
        MapManager* mm = MapManager::Instance();
        return mm && mm->currentId != 0;
    };
}

void InstallLookLinks() {
    WorldObjectHooks::RefreshShownPlayers = [] {
        if (SystemSettingController* settings = GameServices::settingController) settings->RefreshPlayerNum(false);
    };
    EquipModelMgr::GetOtherPlayersDisplay = [] {
        OtherPlayersDisplay d;
        if (const SystemSettingController* s = GameServices::settingController) {
            d.ShowOtherWeapon = s->ShowOtherWeapon();
            d.ShowOtherCloth = s->ShowOtherCloth();
            d.ShowOtherWing = s->ShowOtherWing();
            d.ShowOtherPet = s->ShowOtherPet();
        }
        if (const GameConst* g = GameServices::GameConst) {
            const auto& w = g->Shieldingweapons();
            std::copy(w.begin(), w.end(), d.Shieldingweapons.begin());
        }
        return d;
    };
    // Models dressed for a UI view draw in the panel's render order.
    CharacterGene::SetUiRenderQueue = [](engine::Ref<engine::GameObject> go) { UIUtility::SetUiRenderQueue(go); };
    // Refilled in place on each read (the rods' list keeps its room).
    CharacterGene::LookValues = []() -> const ModelLookValues& {
        static ModelLookValues v;
        v.QorxMpdelOutLineWidth = 0;
        v.FishRodID.clear();
        // Without the settings controller no effects go on other players' models.
        const SystemSettingController* settings = GameServices::settingController;
        v.ShowEffectOnModel = settings && settings->ShowEffectOnModel();
        if (const GameConst* g = GameServices::GameConst) {
            v.QorxMpdelOutLineWidth = g->QorxMpdelOutLineWidth();
            v.FishRodID.assign(g->FishRodID().begin(), g->FishRodID().end());
        }
        return v;
    };
    // A swimmer's run sound: the swim sound of the constants' swim entry for its sex.
    AnimatorHelp::AnimatorStateHelp::SwimSoundName = [](int sex) {
        const GameConst* g = GameServices::GameConst;
        const std::optional<SwimInfor>* swim = g ? &(sex == 1 ? g->SwimWomanBuff() : g->SwimManBuff()) : nullptr;
        return swim && *swim ? (*swim)->SwimSoundName : std::string();
    };
    WorldObjectHooks::PlayCacheSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
    };
    StateHooks::StopSimulateTimeScaleCur = [] {
        if (TimeScaleController* t = GameServices::timeScaleController) t->StopSimulateTimeScaleCur();
    };
}

}  // namespace

// What the map reads of the registered world objects and asks of them.
void InstallMapReadsOfWorldObjects() {
    // The map refreshes the player's own look for a new map.
    MapWorldLinks::RefreshEquips = [](const std::string& fighterId) {
        PlayerManager* pm = PlayerManager::Instance();
        if (!pm) return;
        if (BaseController* const* bc = pm->Recipients.Find(fighterId);
            bc && *bc && (*bc)->components && (*bc)->components->equipModelMgr)
            (*bc)->components->equipModelMgr->RefreshEquips();
    };
    // The NPCs and the main character the small maps mark.
    MapWorldLinks::FighterPlaces = [] {
        std::vector<MapWorldLinks::FighterPlace> out;
        const PlayerManager* pm = PlayerManager::Instance();
        if (!pm) return out;
        for (const auto& [id, bc] : pm->Recipients) {
            if (!bc || !bc->CacheTrans) continue;
            const bool npc = bc->ObType == eObjectType::Npc;
            if (!npc && bc->ObType != eObjectType::MajorCharacter) continue;
            out.push_back({id, npc, bc->CacheTrans->gameObject()->activeInHierarchy(), bc->Position()});
        }
        return out;
    };
}

// What the welfare hall reads of the registry's role data and hands to the player's data.
void InstallWelfareReadsOfRole() {
    WelfareHallLinks::offlineBed = [](const Com::Message::S_OFFLINE_BED& msg) {
        if (PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr) fun->SetBedData(&msg);
    };
    Pad_WelFareData::RoleOfflineTimes = []() -> std::optional<Pad_WelFareData::RoleOffline> {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return std::nullopt;
        return Pad_WelFareData::RoleOffline{role->useOffineTm, role->SumExitTime};
    };
}

void InstallWorldObjectLinks() {
    InstallMapLinks();
    InstallRegistryLinks();
    InstallLookLinks();
    InstallSettingsReach();
    InstallMapReadsOfWorldObjects();
    InstallWelfareReadsOfRole();
}
