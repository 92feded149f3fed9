// Start-up wiring of the world-object managers: the monster messages that arrive through the
// combat handlers reach the map's monster manager.
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/game/GameManager.h"
#include "core/game/StartupServices.h"
#include "platform/SystemSettingController.h"
#include "features/role/RoleInfo.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/FishMgr.h"
#include "world/objects/Mount.h"
#include "world/objects/NpcManager.h"
#include "world/objects/NpcStateLinks.h"
#include "world/objects/PartnerManager.h"
#include "features/activity/SmallEventHandlers.h"
#include "features/boss/BossGraveManagerComponent.h"
#include "features/pvp/PvpData.h"
#include "features/transform/Pad_TransformData.h"
#include "world/objects/ViewHandlers.h"
#include "features/boss/Pad_BossData.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/WorldServices.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/PetsManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/PlayController.h"
#include "world/objects/SummonManager.h"

namespace {

// The boss-fight report: the main player killed a boss shown on the boss lists.
void UserDotFightBoss(const Com::Message::S_MONSTER_DEAD& msg) {
    const RoleInfo* role = PlayerManager::characterInfo;
    const MonsterManager* monsters = MonsterManager::Instance();
    // Kills by anyone other than the main player are ignored. Without role data there is no id to
    // compare with, so nothing is reported.
    if (!role || !monsters || msg.killerid() != role->fighterId) return;
    const MonsterInfo* info = monsters->Find(msg.figherid());
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    // The scene monster table is keyed by text, so id 1203 is looked up as "1203". A monster that
    // the manager does not know, or a table that is not loaded, leaves the row null and ends the
    // report.
    const T_base_scene_monster* row = info && table ? table->dict.Get(std::to_string(info->SceneMonsterID)) : nullptr;
    if (!row) return;
    const int32_t t = row->BOSS_SHOW_TYPE;
    // Only the show types 1, 3 and 4 are reported. A row with 0 or 2, for example, sends no event.
    if (t == 1 || t == 3 || t == 4) PlatformSdkManager::SDKEventPoint("custom_active", "fight_boss", "1");
}

}  // namespace

// Connects the message handlers and the character hooks to the managers of monsters, partners,
// NPCs, graves, other players, pets and summons. Managers are fetched when a message arrives, and
// where Instance() gives null the message has no effect. Run it once, after the hooks that it
// wraps are set.
void StartupServices::InstallObjects() {
    using NetSocket::Handler::CombatDrops;
    // A revived monster is added anew from the data in the message, so the message must carry its
    // full monster data, not just an id.
    CombatDrops::links().monsterRelive = [](const Com::Message::S_MONSTER_RELIVE& msg) {
        if (MonsterManager* m = MonsterManager::Instance()) m->AddMonster(msg.monsterdatamsg(), true);
    };
    CombatDrops::links().monsterDead = [](const Com::Message::S_MONSTER_DEAD& msg) {
        // The report runs before MonsterDie because it looks the monster up in the manager by its
        // id. In the other order it would depend on the record surviving the death handling.
        UserDotFightBoss(msg);
        if (MonsterManager* m = MonsterManager::Instance()) m->MonsterDie(msg.figherid(), msg.killerid());
    };
    // A dead partner is removed, not played dying.
    CombatDrops::links().partnerDead = [](const std::string& id) {
        if (PartnerManager* m = PartnerManager::Instance()) m->OnPartnerLeave(id);
    };
    // Characters with a look ride through their mount part.
    WorldObjectHooks::MakeMount = [](BaseController& bc) { return std::make_unique<Mount>(&bc); };
    // Every world object can fish.
    WorldObjectHooks::MakeFishMgr = [](BaseController& bc) { return std::make_unique<FishMgr>(&bc); };
    NpcStateLinks::instanceNpcState = [](const Com::Message::S_INSTANCE_NPC_STATE& msg) {
        if (NpcManager* m = NpcManager::Instance()) m->SetInstanceNpcState(msg);
    };
    NpcStateLinks::jiaoFeiNpcState = [](const Com::Message::S_JIAOFEI_NPC_STATE& msg) {
        if (NpcManager* m = NpcManager::Instance()) m->SetJiaoFeiNpcState(msg);
    };
    // Dead bosses waiting for their revival stand as graves.
    BossGraveLinks::GetBossReviveTime = [](const T_base_scene_monster& row, int64_t deathTime) {
        return Pad_BossData::GetBossReviveTime(row, deathTime);
    };
    // Adding uses EnsureInstance, which gives a reference and needs no null test. Removing, below,
    // uses Instance and does nothing when there is no grave manager, since there is then no grave
    // to take away.
    BossGraveLinks::AddBossGrave = [](const std::string& id, const T_base_scene_monster& sm, const T_base_monster& m,
                                      int64_t reviveTime, engine::Vector3 pos) {
        BossGraveManagerComponent::EnsureInstance().AddBossGrave(id, sm, m, reviveTime, pos);
    };
    BossGraveLinks::RemoveBossGrave = [](const std::string& id) {
        if (BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance()) graves->RemoveBossGrave(id);
    };
    // Other players: their deaths, revivals, killers' red names and shown buffs.
    FighterRegistryHooks::RemotePlayerDie = [](const std::string& id) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->PlayerDie(id);
    };
    // Revives the other player at the position given in the message, not at the place of death.
    CombatDrops::links().somebodyRevival = [](const Com::Message::S_SOMEBODY_REVIVAL& msg) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->Relive(msg.figherid(), msg.posx(), msg.posy());
    };
    // Keeps the playerDead handler that is set at this moment and runs it first, so the killer's
    // name is handled in addition to it. That handler must be installed before this method runs;
    // one assigned later would replace this wrapper and lose the red-name update.
    CombatDrops::links().playerDead = [died = CombatDrops::links().playerDead](const Com::Message::S_PLAYER_DEAD& msg) {
        if (died) died(msg);
        const RoleInfo* role = PlayerManager::characterInfo;
        // An empty killer id means that there is no fighter to mark. The main player's own id is
        // left out too, because the manager below deals with other players. While role data is
        // missing, any id that is not empty is passed on.
        if (msg.killerfighterid().empty() || (role && msg.killerfighterid() == role->fighterId)) return;
        if (RemotePlayerManager* m = RemotePlayerManager::Instance())
            m->UpdateRemotePalyerRedName(msg.killerfighterid(), msg.redkiller());
    };
    SkillBuffHooks::RemotePlayerBuff = [](const std::string& id, int buffId) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->AddShowBuff(id, buffId);
    };
    NetSocket::Handler::FishingLinks::remoteFishing = [](const Com::Message::S_DO_FISHING& msg) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->OnRemotePlayerFishing(msg.fighterid(), msg.fishing());
    };
    // A hit move that waits for the attacker's hit is queued on the damage process.
    NetSocket::Handler::SSynPath::delayedHitMove = [](const std::string& id, const std::string& atk,
                                                      engine::Vector2 target) {
        // The order of the ids changes here: the hook receives the one being moved first and the
        // attacker second, while the damage process takes the attacker first. Both are strings, so
        // the compiler would not notice a swap. Without a damage process the move is not queued.
        if (DamageProcess* damage = WorldServices::DamageProcess.get()) damage->InitialHitMoveDelayAct(atk, id, 2, target);
    };
    // Newcomers in view that are team mates show their hit points.
    NetSocket::Handler::SSynAroundDataHandler::TeamListHpShow = [] {
        if (HeadTextEffectManager* heads = HeadTextEffectManager::Instance()) heads->SetTeamListHpShow();
    };
    // Stores the id in the PvP data, where a later call overwrites the earlier one.
    NetSocket::Handler::SSynAroundDataHandler::OtherFithtId = [](const std::string& id) {
        PvpData::Instance().OtherFithtId = id;
    };
    // Characters' following figures: baby pets, the magic weapon, NPC followers.
    WorldObjectHooks::MakePetsManager = [](BaseController& bc) { return std::make_unique<PetsManager>(&bc); };
    WorldObjectHooks::HidePets = [](BaseController& bc, bool show) {
        // The pet manager is held as a general component, so it is cast back to PetsManager.
        // Missing components, an empty slot or a part of another type all give null, and the call
        // then does nothing.
        if (auto* pets = bc.components ? dynamic_cast<PetsManager*>(bc.components->petMgr.get()) : nullptr)
            pets->HidePets(show);
    };
    PlotHooks::DefaultPet = [](PlayController& pc) -> BaseController* {
        auto* pets = pc.components ? dynamic_cast<PetsManager*>(pc.components->petMgr.get()) : nullptr;
        // Null means that the player has no pet manager or that the manager has no default pet, so
        // callers must test the result.
        return pets ? pets->GetDefaultPet() : nullptr;
    };
    // One hook serves both directions. The avatarId matters only when on is true; the removal
    // ignores it.
    FighterRegistryHooks::MagicWeapon = [](BaseController& bc, bool on, int avatarId) {
        if (on)
            bc.AddMaigcWeapon(avatarId);
        else
            bc.RemoveMagic();
    };
    EquipModelMgr::ChangeFollowPet = [](const std::string& id, bool add, int style) {
        const SystemSettingController* settings = GameManager::settingController;
        if (RemotePlayerManager* m = RemotePlayerManager::Instance())
            m->ChangeFollowPet(id, add, style, !settings || !settings->dontShowElf());
    };
    // Gives another player's help pets of one type as a list of pairs. An unknown player, a
    // missing manager and an absent result all become an empty list, so callers can loop over it
    // without a test but cannot tell these cases apart.
    EquipModelMgr::RemoteHelpPets = [](const std::string& id, int helpType) {
        const RemotePlayerManager* m = RemotePlayerManager::Instance();
        const RemotePlayerInfo* info = m ? m->Find(id) : nullptr;
        auto pets = info ? info->GetHelpPets(helpType) : std::nullopt;
        return pets ? *pets : std::vector<std::pair<int, int>>{};
    };
    // Other players' summons show as the settings say of their partners.
    SummonController::ShowOtherSummons = [] {
        const SystemSettingController* settings = GameManager::settingController;
        // Without settings, other players' summons are shown; hiding them takes an explicit
        // setting.
        return !settings || settings->ShowOtherPatner();
    };
    // Summons of the worn-transformation kind look like the transformation the player wears.
    SummonController::CurEquipTransformID = [] {
        const Pad_TransformData* data = Pad_TransformData::Get();
        // Without transformation data the id is 0, which stands here for no known transformation.
        return data ? data->CurEquipTransformID : 0;
    };
    // Other players' models: no more than the settings allow to be shown.
    RemotePlayerController::DisplayLimitOf = [] {
        const SystemSettingController* settings = GameManager::settingController;
        // The limit is read anew at each call, so a changed setting counts from the next query.
        // Before the settings exist, the controller's own default limit applies.
        return settings ? settings->unShiedRemotePlayerCount : RemotePlayerController::kDefaultDisplayLimit;
    };
}
