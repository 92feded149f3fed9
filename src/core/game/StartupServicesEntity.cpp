// The world entities' services: the map-change and mount-map flags, the move and mount reports,
// the ground under a point, the walk grid, the game constants of the looks and the world
// objects, and the model and effect spawners of the scene items.
#include "core/data/Const.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "core/game/StartupServices.h"
#include "core/system/SystemManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "core/data/GameDataManager.h"
#include "features/role/PlayerFunData.h"
#include "features/team/Pad_TeamData.h"
#include "net/CServicesPlayer.h"
#include "net/UpkeepHandlers.h"
#include "platform/SystemSettingController.h"
#include "ui/UIUtility.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "engine/Log.h"
#include "protocol/proto/combat_drop.pb.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/scene/Astar.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldItem.h"
#include "world/scene/TerrainWorldManager.h"

// Fills the hooks through which the entity, scene and network code reach managers they do not
// include themselves. Most are lambdas that fetch their manager when called, so the wiring can run
// before a map or player exists; a missing manager then means null, false, 0, an empty value or no
// action. Spawners hand back an entity guid that the matching destroyer takes later.
void StartupServices::InstallEntity() {
    ShaderEfectManagerN::Create();
    // The flag is read at each call. Storing its present value instead would freeze the answer at
    // what it was during start-up.
    WorldObjectHooks::IsChangingMap = [] { return SystemManager::IsChangingMap; };
    WorldObjectHooks::IsNoMountMap = [] { return SystemManager::IsNoMountMap; };
    WorldObjectHooks::SendMountOperation = [](int state) { CServicesPlayer::SendMountOperation(state); };
    // Only x and z are sent; the height p.y is left out of the report.
    WorldObjectHooks::SendSynPath = [](engine::Vector3 p, int movetype) { CServicesMap::SendSynPath(p.x, p.z, movetype); };
    WorldObjectHooks::RaycastPos = [](engine::Vector3 p) { return TerrainWorldManager::RaycastPos(p); };
    // World units: one cell per world unit, so world / Size at the map scale.
    WorldObjectHooks::IsBlock = [](float x, float z) {
        // The point is divided as float, so its fraction reaches Astar: were Size 2, x = 5 would
        // be passed as 2.5 and not 2.
        return Astar::IsBlock(x / float(Astar::Size), z / float(Astar::Size), Astar::Scale);
    };
    // Ownership of the new part goes to the caller. Its concrete type matters: the auto-play's
    // LocomotorOf casts to Locomotor and treats anything else as no locomotor at all.
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    // Collects the values afresh on each call. Fields whose source is not there yet keep the
    // defaults of WorldObjectConsts, so a caller that stores an early result would keep those
    // defaults.
    WorldObjectHooks::Consts = [] {
        WorldObjectConsts c;
        // atoi reports no error: "300" gives 300, while text without a leading number gives 0 and
        // replaces the default limit.
        if (const T_base_general* red = LoadConfigManager::GetGeneralConfig("RedName_1")) c.RedNameLimit = std::atoi(red->VALUE.c_str());
        if (const GameConst* g = GameManager::GameConst) {
            // The two swim buffs are tested one by one, as either may be absent while the other is
            // set.
            if (g->SwimManBuff()) c.SwimManBuffID = g->SwimManBuff()->SwimBuffID;
            if (g->SwimWomanBuff()) c.SwimWomanBuffID = g->SwimWomanBuff()->SwimBuffID;
            c.FuTouBufflD = g->FuTouBufflD();
            c.SwimParticleName = g->SwimParticleName();
            c.SwimSpacTme = g->SwimSpacTme();
        }
        return c;
    };
    // The fighters present, from the map's registry.
    WorldObjectHooks::GetRecipient = [](const std::string& id) -> BaseController* {
        PlayerManager* pm = PlayerManager::Instance();
        return pm ? pm->GetRecipient(id) : nullptr;
    };
    // The action states and the figure culling find the main player here.
    StateHooks::MainPlayer = []() -> BaseController* { return PlayController::Instance(); };
    // The result says whether p was written. Without a main player it is false and p keeps what
    // the caller had in it, so p must not be read as a position then.
    CullingHooks::MainPlayerPosition = [](engine::Vector3& p) {
        PlayController* pc = PlayController::Instance();
        if (!pc) return false;
        p = pc->Position();
        return true;
    };
    CullingHooks::NpcRemoveSqrDistance = [] { return Const::NpcRemoveSqrDistance(); };
    // The fighter registry's services and what they ask of the map's managers and the server data.
    PlayerManager::InstallServices();
    // Null means either an unknown id or an info record without a controller. The record keeps
    // ownership; the caller only borrows the pointer.
    PlayerManager::FindMonster = [](const std::string& id) -> BaseController* {
        MonsterManager* m = MonsterManager::Instance();
        MonsterInfo* info = m ? m->Find(id) : nullptr;
        return info ? info->controller.get() : nullptr;
    };
    FighterRegistryHooks::RemoteTitles = [](const std::string& id) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        RemotePlayerInfo* info = m ? m->Find(id) : nullptr;
        // The titles are returned by value, so the list stays usable after the player's record
        // changes or goes away. An unknown id gives an empty list, the same as a player without
        // titles.
        return info ? info->titles : std::vector<int32_t>{};
    };
    // Other players' looks: their held record, and the local player's display settings for them.
    EquipModelMgr::GetRemoteLookRecord = [](BaseController& bc) -> std::optional<RemoteLookRecord> {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        const RemotePlayerInfo* info = m ? m->Find(bc.FighterID) : nullptr;
        // Nullopt says there is no remote player under this id. An empty record would instead read
        // as a remote player who wears nothing.
        if (!info) return std::nullopt;
        RemoteLookRecord r;
        // Equipment and fashion are copied element by element into the record, which therefore
        // does not follow later changes of the player's info; ask again after a change of looks.
        r.equips.assign(info->equips.begin(), info->equips.end());
        r.fashion.assign(info->fashions.begin(), info->fashions.end());
        r.starEquipStyle = info->starPrecious;
        // The same flag answers RemoteShownAsMonster for the auto-play, so both agree on which
        // remote players stand for monsters.
        r.isMonster = info->fromArenaMonster;
        return r;
    };
    EquipModelMgr::GetOtherPlayersDisplay = [] {
        OtherPlayersDisplay d;
        // Settings and game constants are filled in independently. If one source is absent, its
        // fields keep their defaults and the other's are still set.
        if (const SystemSettingController* s = GameManager::settingController) {
            d.ShowOtherWeapon = s->ShowOtherWeapon();
            d.ShowOtherCloth = s->ShowOtherCloth();
            d.ShowOtherWing = s->ShowOtherWing();
            d.ShowOtherPet = s->ShowOtherPet();
        }
        if (const GameConst* g = GameManager::GameConst) {
            const auto& w = g->Shieldingweapons();
            // std::copy overwrites existing elements and does not grow the target, so
            // d.Shieldingweapons needs at least as many elements as w: a list of four needs room
            // for four. Elements beyond that keep their defaults.
            std::copy(w.begin(), w.end(), d.Shieldingweapons.begin());
        }
        return d;
    };
    // A player died: the registry plays it (the main player's death or a remote player's).
    NetSocket::Handler::CombatDrops::links().playerDead = [](const Com::Message::S_PLAYER_DEAD& msg) {
        if (PlayerManager* pm = PlayerManager::Instance())
            pm->OnPlayerDie(msg);
        else
            engine::LogWarning("S_PLAYER_DEAD before the map's fighter registry exists: dropped");
    };
    // The small map's walks (a tap, a monster row) are auto-play moves of the main player.
    Pad_Map::AutoMoveTo = [](float x, float z) {
        // The act is handed over as a unique_ptr, so the AI owns it from here. Without a main AI
        // the tap has no effect and no act is built.
        if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActMoveTo>(x, z, 0));
    };
    // The main player's story steps reach the scene's task items and triggers.
    PlotHooks::TerrainTask = [](eTerrainTaskOp op, int taskID, const std::string& name) {
        TerrainWorldManager* t = TerrainWorldManager::Instance();
        if (!t) return;
        // The operation decides which arguments count: taskID for InitItem and CheckSceneTrigger,
        // name for SetShowItem, neither for the rest.
        switch (op) {
            // The name of the scene loaded at this moment goes along with the task id, so a step
            // that runs before a scene change works with the old scene's name.
            case eTerrainTaskOp::InitItem: t->TaskItems->InitItem(taskID, t->loadedSceneName); break;
            case eTerrainTaskOp::CheckSceneTrigger: {
                const MapManager* maps = MapManager::Instance();
                // Map id 0 is passed when no map manager exists; the check is still made.
                if (t->SceneTriggers) t->SceneTriggers->CheckSceneTrigger(taskID, maps ? maps->currentId : 0);
                break;
            }
            // The flag is always false on this path, so the operation cannot be used to turn the
            // named item on.
            case eTerrainTaskOp::SetShowItem: t->TaskItems->SetShowItem(name, false); break;
            case eTerrainTaskOp::SetAllShow: t->TaskItems->SetAllShow(); break;
            // Removal by mission leaves the registry as it is.
            case eTerrainTaskOp::RemoveSceneTrigger: break;
        }
    };
    // Answers false both when there is no main player and when there is one that is not valid, so
    // a handler needs only this one test.
    NetSocket::Handler::Upkeep::links().mainPlayerValid = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->IsValid();
    };
    // Offline beds: the player's data builds them, the map places them.
    PlayerFunData::Current = [] { return GameDataManager::playerFunData.get(); };
    PlayerFunData::PlaceBeds = [] {
        if (MapManager* maps = MapManager::Instance()) maps->SetBedData();
    };
    FighterRegistryHooks::IsTeamMate = [](const std::string& id) { return Pad_TeamData::Instance().IsTeamMate(id); };
    FighterRegistryHooks::ServerId = [] { return int64_t(SystemManager::sid); };
    FighterRegistryHooks::IsInCrossServer = [] { return SystemManager::IsCrossServer; };
    WorldObjectHooks::RefreshShownPlayers = [] {
        if (SystemSettingController* settings = GameManager::settingController) settings->RefreshPlayerNum(false);
    };
    WorldObjectHooks::Fighters = [] {
        PlayerManager* pm = PlayerManager::Instance();
        // Returns a list of its own, so a caller can walk it while fighters join or leave the
        // registry. The pointers in it are borrowed and are not kept alive by the list.
        return pm ? pm->Recipients.Values() : std::vector<BaseController*>{};
    };
    // An effect of the object itself, following its root anchor (or the object).
    WorldObjectHooks::AddLocalParticle = [](BaseController& bc, const std::string& name) {
        EntityManager* em = GameManager::Entity;
        if (!em || name.empty()) return;
        auto data = std::make_shared<EffectDate>();
        data->EffectName = name;
        data->EffectType = eParticleEffectType::Model;
        data->EffectShowPosType = eEntityModelShowType::UseParent;
        data->Parent = bc.GetBindParent("Root");
        // UseParent needs a parent to follow, so the object's own transform steps in when the
        // model has no such anchor. This has to be settled before SpawnEffect receives the data.
        if (!data->Parent) data->Parent = bc.CacheTrans;
        data->Src = engine::Ref<BaseController>(&bc);
        // The guid from SpawnEffect is not passed on, so the caller has no handle to remove the
        // effect with; its end is left to this end type.
        data->ParticleEndType = eParticleEffectEndType::ExistTime;
        em->SpawnEffect(data);
    };
    // Models dressed for a UI view draw in the panel's render order.
    CharacterGene::SetUiRenderQueue = [](engine::Ref<engine::GameObject> go) { UIUtility::SetUiRenderQueue(go); };
    CharacterGene::LookValues = [] {
        ModelLookValues v;
        if (const GameConst* g = GameManager::GameConst) {
            v.QorxMpdelOutLineWidth = g->QorxMpdelOutLineWidth();
            // begin and end come from two separate calls, so FishRodID must return a reference to
            // one and the same container. Returned by value, the iterators would belong to two
            // different temporaries.
            v.FishRodID.assign(g->FishRodID().begin(), g->FishRodID().end());
        }
        return v;
    };
    // Scene items and scene effects are model and effect entities.
    TerrainLevelItemManager::modelSpawner = [](int32_t modelId, TerrainLevelItemManager::ModelLoaded done) -> int32_t {
        EntityManager* em = GameManager::Entity;
        // Guid 0 means nothing was spawned. done is not called in that case, so a caller waiting
        // for it must look at the return value.
        if (!em) return 0;
        auto data = std::make_shared<ModelData>();
        data->ModelID = modelId;
        data->EntityShowType = eEntityModelShowType::None;
        data->ModelType = eModelType::Scene;
        // Fits the four-argument load callback to the three that done takes, leaving the string
        // out. done is captured by value because the load may finish after this function has
        // returned, and tested because the caller may pass none.
        data->LoadAssetSuccessCallBack = [done](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string&) {
            if (done) done(ok, guid, go);
        };
        return em->SpawnModel(data);
    };
    // Takes a guid from modelSpawner. Models and effects are removed through different calls, so
    // an effect's guid belongs in effectDestroyer.
    TerrainLevelItemManager::modelDestroyer = [](int32_t guid) {
        if (EntityManager* em = GameManager::Entity) em->DestroyModel(guid);
    };
    TerrainWorldManager::effectSpawner = [](const std::string& name, TerrainWorldManager::EffectLoaded done) -> int32_t {
        EntityManager* em = GameManager::Entity;
        if (!em) return 0;
        auto data = std::make_shared<EffectDate>();
        data->EffectName = name;
        data->EffectType = eParticleEffectType::Scene;
        // Unlike AddLocalParticle, no parent is set, so the effect does not ride on an object. No
        // position is given here either; done receives the loaded object for whatever the caller
        // still has to do with it.
        data->EffectShowPosType = eEntityModelShowType::UsePosition;
        data->LoadSuccessCallBack = [done](int guid, engine::Ref<engine::GameObject> go) {
            if (done) done(guid, go);
        };
        return em->SpawnEffect(data);
    };
    TerrainWorldManager::effectDestroyer = [](int32_t guid) {
        if (EntityManager* em = GameManager::Entity) em->DestroyEffect(guid);
    };
}
