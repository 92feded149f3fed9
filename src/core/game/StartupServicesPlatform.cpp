// The settings controller's reach into the UI, the scene and the world objects of the client.
#include <memory>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadData.h"
#include "core/game/GameStepInfo.h"
#include "core/game/GameStepManager.h"
#include "core/game/StartupServices.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/object/GameObject.h"
#include "core/game/LoadingPad.h"
#include "platform/PlatformSdkManager.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "engine/render/Bloom.h"
#include "features/role/RoleInfo.h"
#include "net/UpkeepHandlers.h"
#include "net/NetworkManager.h"
#include "platform/PushMesManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "platform/SystemSettingController.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/update/UpdateManager.h"
#include "world/scene/MapManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/NpcManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/ai/AImgr.h"
#include "world/combat/SkillMgr.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/effects/particles/ParticleEntityManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

using Ctl = SystemSettingController;

// The class adds no fields: each call looks up the manager or camera it needs at that moment, so a
// setting may arrive before a scene, a player or the UI exists. The setters then simply do
// nothing, while the methods with a bool result return false instead. Two instances therefore act
// the same, which InstallPlatform relies on.
class ClientSettingTargets : public Ctl::Targets {
public:
    void HideNpc(bool hide) override {
        if (NpcManager* npcs = NpcManager::Instance()) npcs->ShieldAll(hide);
    }
    const DataBase* Database() override { return SystemManager::database(); }
    void SetCachePanelCount(int n) override {
        if (GUIManager* ui = GUIManager::Instance()) ui->SetCachePanelCount(n);
    }
    // The layer is a bit position, not a mask, and must fit the bits of an int. For layer 3 the
    // bit is 1 << 3 = 8: switching on ORs 8 into the culling mask, switching off clears it, so a
    // mask of 12 becomes 4 and the other layers keep their state. False means that there was no
    // main camera and nothing changed.
    bool SetMainCameraLayer(int layer, bool on) override {
        auto cam = engine::Camera::main();
        if (!cam) return false;
        if (on) cam->cullingMask |= (1 << layer);
        else cam->cullingMask &= ~(1 << layer);
        return true;
    }
    void ControlSceneParticle(int level) override {
        if (auto* t = TerrainWorldManager::Instance()) t->ControlSceneParticle(level);
    }
    void SetFogEndDistance(float f) override {
        if (auto* t = TerrainWorldManager::Instance()) t->ControlFogEndDis(f);
    }
    void SetWaterEffectLevel(int level) override {
        if (auto* t = TerrainWorldManager::Instance()) t->ControlWaterEffect(level);
    }
    void ControlStateEffect(bool on) override {
        if (EntityManager* entities = GameManager::Entity) entities->ShowHideAllStateParticle(on);
    }
    void SetBloom(bool on) override {
        CamerasManager* cameras = CamerasManager::Instance();
        // The camera manager can be there without a bloom effect, so both are tested.
        if (cameras && cameras->Bloom) cameras->Bloom->SetEnabled(on);
    }
    void SetCameraDepth(bool on) override {
        // Unlike the culling mask, the depth mode is replaced as a whole, so switching off leaves
        // no other mode bit standing.
        if (auto cam = engine::Camera::main()) cam->depthTextureMode = on ? engine::DepthTextureDepth : engine::DepthTextureNone;
    }
    void SetCameraHDR(bool on) override {
        if (auto cam = engine::Camera::main()) cam->allowHDR = on;
    }
    void SetCameraMSAA(bool on) override {
        if (auto cam = engine::Camera::main()) cam->allowMSAA = on;
    }
    void UpdateSceneLevelItem(int level) override {
        if (auto* items = TerrainLevelItemManager::Instance()) items->UpdateSceneLvelItem(level);
    }
    bool InMap() override {
        GameStepManager* step = GameStepManager::Current();
        return step && step->CurGameStep == eGameStep::Map;
    }

    // Works in two passes, because each distance is measured from the main character, which has to
    // be found first. Entries are appended and the list is not cleared, so a caller that reuses
    // the vector must empty it. When false is returned nothing has been appended yet.
    bool CollectShownObjects(std::vector<Ctl::ShownObject>& out) override {
        PlayerManager* pm = PlayerManager::Instance();
        if (!pm) return false;
        BaseController* main = nullptr;
        // The search has no early exit: with more than one match the last one in map order would
        // count.
        for (const auto& [id, c] : pm->Recipients)
            if (c && c->ObType == eObjectType::MajorCharacter) main = c;
        if (!main || !main->IsValid()) return false;
        const engine::Vector3 me = main->Position();
        for (const auto& [id, c] : pm->Recipients) {
            if (!c || !c->IsValid()) continue;
            Ctl::ShownKind kind;
            switch (c->ObType) {
                case eObjectType::MajorCharacter: kind = Ctl::ShownKind::MainCharacter; break;
                case eObjectType::RemoteCharacter: kind = Ctl::ShownKind::RemoteCharacter; break;
                case eObjectType::Npc: kind = Ctl::ShownKind::Npc; break;
                case eObjectType::Partner: kind = Ctl::ShownKind::Partner; break;
                case eObjectType::Summon: kind = Ctl::ShownKind::Summon; break;
                // This continue belongs to the for loop, not the switch: objects of other types
                // are left out, and kind is set whenever the push below is reached.
                default: continue;
            }
            const engine::Vector3 p = c->Position();
            // The distance is squared and flat: height is ignored and no root is taken. An object
            // 3 away in x and 4 away in z is stored as 25, not 5, so a range to compare with must
            // be squared as well. The main character itself is listed with 0.
            const float dx = p.x - me.x, dz = p.z - me.z;
            out.push_back({id, kind, dx * dx + dz * dz});
        }
        return true;
    }
    // False means that the id no longer leads to a controller, and then valid and shielded keep
    // whatever the caller had in them. Ids from CollectShownObjects can go stale this way once an
    // object is gone.
    bool ObjectState(const std::string& id, bool& valid, bool& shielded) override {
        PlayerManager* pm = PlayerManager::Instance();
        BaseController* c = pm ? pm->GetRecipient(id) : nullptr;
        if (!c) return false;
        valid = c->IsValid();
        shielded = c->IsShield();
        return true;
    }
    // True needs both a controller for the id and its own agreement to enter the shield state, so
    // a caller should count an object as hidden only on true.
    bool EnterShield(const std::string& id) override {
        PlayerManager* pm = PlayerManager::Instance();
        BaseController* c = pm ? pm->GetRecipient(id) : nullptr;
        return c && c->OnShiedStateEnter();
    }
    void ExitShield(const std::string& id) override {
        PlayerManager* pm = PlayerManager::Instance();
        if (BaseController* c = pm ? pm->GetRecipient(id) : nullptr) c->OnShieldStateExit();
    }
};

}  // namespace

void StartupServices::InstallPlatform() {
    SystemSettingController::InstallTargets(std::make_shared<ClientSettingTargets>());
    // The controller may already exist at this point, so it is handed its targets directly as
    // well. It gets an instance of its own, which does no harm because the class keeps no state.
    if (GameManager::settingController)
        GameManager::settingController->SetTargets(std::make_shared<ClientSettingTargets>());
    // The handlers below capture nothing and read the globals when called. A controller, role or
    // manager that is created or replaced after this installer has run is therefore picked up
    // without linking again.
    PadHost::ControlBloom_Panel = [](bool on) {
        if (GameManager::settingController) GameManager::settingController->ControlBloom_Panel(on);
    };
    auto& sdk = PlatformSdkManager::links();
    sdk.userName = [] { return SystemManager::Username; };
    sdk.serverNumber = [] { return int(SystemManager::sid); };
    // Without a system manager the role id is 0, so 0 has to be read as no role.
    sdk.mainRoleId = [] { return SystemManager::instance ? (long long)SystemManager::instance->cid : 0LL; };
    sdk.mapLoaded = [] {
        MapManager* mm = MapManager::Instance();
        // A map manager whose current id is 0 counts as having no map loaded.
        return mm && mm->currentId != 0;
    };
    sdk.openTextLink = [](const std::string& link) {
        // The dispatcher is tested on each call, not at installation, so the text links may set it
        // later than this installer runs.
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        else engine::LogError("PlatformSdkManager: no text-link dispatcher for " + link);
    };
    sdk.loadingBusy = [] {
        LoadingPad* pad = LoadingPad::Instance();
        return pad && pad->CheckIsLoading();
    };
    sdk.releaseMapCache = [] {
        if (GameManager* gm = GameManager::Instance()) gm->ReleaseMapCacheMemory();
    };
    auto& set = Pad_SystemSetData::links();
    set.offlineSellEqp = [] { return PlayerManager::characterInfo && PlayerManager::characterInfo->OfflineSellEqp; };
    set.setHaveCustomHead = [](bool on) {
        if (PlayerManager::characterInfo) PlayerManager::characterInfo->HaveCustomHead = on;
    };
    set.removeCustomHeadPicture = [] {
        if (PlayerManager::characterInfo && GameDataManager::headData)
            GameDataManager::headData->RemoveHeadData(PlayerManager::characterInfo->playerid);
    };
    set.controller = [] { return GameManager::settingController; };
    set.bag = [] {
        Pad_SystemSetData::BagView v;
        const BagPacks& packs = BagPacks::Instance();
        // Ready follows the role data, not the bag: slots and stacks are filled in either way.
        // Only with ready set does an empty stack list mean an empty bag.
        v.ready = PlayerManager::characterInfo != nullptr;
        v.openSlots = packs.BackpackSize;
        // Each stack pairs its key in the bag with its item id. Selling and using work with
        // entries of the bag, so the two numbers must not be swapped.
        for (const auto& [id, rec] : packs.bag) v.stacks.emplace_back(id, rec.itemid());
        return v;
    };
    set.sellItems = [](const std::vector<std::pair<int32_t, int32_t>>& items) {
        CServicesBackPack::SendSellItems(items);
    };
    set.role = [] {
        Pad_SystemSetData::RoleView v;
        const RoleInfo* r = PlayerManager::characterInfo;
        // Without role data the view goes back with its defaults, before present is set, so the
        // caller has to look at present before the other fields.
        if (!r) return v;
        v.present = true;
        v.career = r->CAREER;
        v.sex = int32_t(r->sex);
        v.level = int32_t(r->level);
        v.vipLevel = r->VipLevel;
        v.hp = r->HP;
        v.maxHp = r->Max_HP;
        v.gold = r->gold;
        // Role data can exist while no main player stands in the world. Dead is therefore filled
        // only together with mainPlayer and says nothing without it.
        if (PlayController* pc = PlayController::Instance()) {
            v.mainPlayer = true;
            v.dead = pc->ObState == ObjectState::Death;
        }
        return v;
    };
    set.itemCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); };
    set.useItem = [](int32_t backpackId) { CServicesBackPack::SendUseItem(backpackId, 1, 0, 1); };
    set.refreshHeads = [](bool show) {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->RefreshHead(show, 0);
    };
    // Head controls draw uploaded pictures from the game data's head store.
    HeadControl::HeadPicture = [](int64_t playerid) -> const std::vector<uint8_t>* {
        // The caller receives the store's own pointer, not a copy of the picture, and null while
        // there is no store.
        return GameDataManager::headData ? GameDataManager::headData->GetHeadData(playerid) : nullptr;
    };
    // Head pictures are kept by global player id: local ids take the entered server's number.
    HeadData::CurrentServer = [] { return int32_t(SystemManager::sid); };
    // The anger skill of auto-play: only while the main player's auto-play runs.
    set.autoPlayAnger = [](int32_t* skillId) {
        PlayController* player = PlayController::Instance();
        AImgr* ai = player ? player->aiMgr() : nullptr;
        if (!ai || !ai->running()) return false;
        // The output is optional: a caller that only wants to know whether auto-play runs may pass
        // null. The id is written only when true is returned.
        if (skillId) *skillId = SkillMgr::GetAngrySkillID();
        return true;
    };
    set.cameraDistance = [](float value) {
        if (FreeLookCam* cam = FreeLookCam::Instance()) cam->CameraSceneDraw(value);
    };
    // The potion use of the settings runs each frame while the main player exists.
    PlayerManagerHooks::FrameServices = [] {
        if (PlayController::Instance()) Pad_SystemSetData::Instance().AutoUsePotion();
    };
    NetSocket::Handler::Upkeep::links().autoSellOn = [] { return Pad_SystemSetData::Instance().AutoSell; };
    NetSocket::Handler::Upkeep::links().checkSell = [] { Pad_SystemSetData::Instance().CheckSell(); };
    NetSocket::NetworkManager::links().initSystemSet = [](bool force) {
        // The caller decides on force, but the second argument is fixed to true, as for a map
        // scene and unlike the login and role scenes below.
        Pad_SystemSetData::Instance().InitSystemSet(force, true);
    };
    // The role scene picks the start-up level; the login and role scenes read the settings,
    // a map applies them in full.
    static int sceneListener = -1;
    // The static id outlives the call, so a second installation takes out the listener of the
    // first. Without this each scene load would run the settings twice. The starting value of -1
    // stands for no listener yet.
    if (sceneListener >= 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener);
    // The branches go by scene name, and a scene with another name leaves the settings alone. In
    // the role scene the show level is set up before the settings are read.
    sceneListener = engine::SceneManager::AddSceneLoadedListener([](engine::Scene scene, engine::LoadSceneMode) {
        const std::string name = scene.name();
        if (name == GameStepInfo::CharbuilderStepName) {
            if (GameManager::settingController) GameManager::settingController->InitSystemShowLevel();
            Pad_SystemSetData::Instance().InitSystemSet(false, false);
        } else if (name == GameStepInfo::LoginStepName) {
            Pad_SystemSetData::Instance().InitSystemSet(false, false);
        } else if (name == GameStepInfo::MapStepName) {
            Pad_SystemSetData::Instance().InitSystemSet(true, true);
        }
    });
    PushMesManager::links().assetIp = [] { return AssetBundles::AssetbundlePath::ServerAssetIp; };
    // Each new resource server address loads the push notices again.
    UpdateManager::GetAssetIpCallBack = [] {
        if (PushMesManager* push = PushMesManager::Instance()) push->LoadPushContent();
    };
    ParticleEntityManager::SettingsParticleLevel = [] {
        const SystemSettingController* s = GameManager::settingController;
        // Without a controller the particle and terrain links answer with fixed values: level 2
        // here, the particle manager's own limit for the count, state effects shown, and graphic
        // level 3. Effects can so be played before the settings exist.
        return s ? s->ShowParticleLevel() : 2;
    };
    ParticleEntityManager::SettingsMaxParticleNum = [] {
        const SystemSettingController* s = GameManager::settingController;
        return s ? s->MaxParticleShowNum() : ParticleEntityManager::MaxParticlePlayers;
    };
    ParticleEntityManager::ShowStateParticle = [] {
        const SystemSettingController* s = GameManager::settingController;
        return s ? s->ShowStateParticle() : true;
    };
    TerrainLevelItemManager::graphicLevel = [] {
        return GameManager::settingController ? GameManager::settingController->GraphicLevel() : 3;
    };
}
