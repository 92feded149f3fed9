// The hooks the world-object managers provide: the monster, partner and remote-player messages
// of the combat handlers, the parts they make, graves, pets and summons, what the drops and the
// player read of the monsters, what combat and the map read of them, and the world the
// auto-play drives.
#include <optional>
#include <string>

#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "features/activity/TimedInstanceHandlers.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/bag/BagPacks.h"
#include "features/fish/FishHandlers.h"
#include "features/glove/Pad_GloveData.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/LevelData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/marry/ChairManager.h"
#include "features/pet/ToolTipGetPet.h"
#include "features/pvp/PvpData.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "protocol/proto/combat_drop.pb.h"
#include "session/GameServices.h"
#include "ui/PadHost.h"
#include "world/ai/AImgr.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/combat/WorldServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/objects/FishMgr.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/Mount.h"
#include "world/objects/NpcManager.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/PetsManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/objects/ViewHandlers.h"
#include "world/player/DropItemController.h"
#include "world/player/DropItemManager.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"
#include "world/player/WorldManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapWorldLinks.h"

namespace {

// Null when the object has no components or its movement part is not a Locomotor. The movement
// calls of AIWorld test for it, so an order to such an object does nothing.
Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

// Copies the id and the place out of the drop, so the AI keeps no pointer into the drop manager's
// items. No drop becomes an empty optional.
std::optional<AIDropView> View(const dropItem* d) {
    if (!d) return std::nullopt;
    return AIDropView{d->DropID, d->x, d->y};
}

// An unset filter must become an unset function. Wrapped in a lambda it would look set, and
// calling it would throw. The filter is captured by copy, so the result does not depend on the
// caller's object.
DropItemManager::OnPickupFilter Adapt(const OnPickupFilter& f) {
    if (!f) return nullptr;
    return [f](const dropItem& d) { return f(AIDropView{d.DropID, d.x, d.y}); };
}

// The auto-play's view of the game: it turns questions and orders of the AI into calls on the
// player, the managers and the main screen. These are looked up at each call, because a manager
// may be absent or replaced between maps. Something absent gives a neutral answer such as null,
// false, 0 or an empty list. The one thing kept between calls is the last path.
class AIWorld final : public IAIWorld {
public:
    BaseController* MainPlayer() override {
        CORV_HOTFIX_HOOK(BaseController*, "__AIWorld__MainPlayer_BaseController__Delegate", this);
        return PlayController::Instance();
    }
    bool IsAutoGame() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__IsAutoGame_Boolean__Delegate", this);
        const PlayController* p = PlayController::Instance();
        return p && p->IsAutoGame();
    }
    bool JoyStickMoving() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__JoyStickMoving_Boolean__Delegate", this);
        return QorxJoystickInput::IsJoyStickMoving;
    }

    void StopAutoMoveDoAction(BaseController& bc) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__StopAutoMoveDoAction_BaseController_Void__Delegate", this, &bc);
        if (Locomotor* l = LocomotorOf(bc)) l->StopAutoMoveDoAction();
    }
    // With the last message at 1000 and an interval of 200, 1199 is too early and 1200 is due. An
    // object without a locomotor is never due.
    bool MoveMessageDue(BaseController& bc, int32_t now) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__MoveMessageDue_BaseController_Int32_Boolean__Delegate", this, &bc, now);
        const Locomotor* l = LocomotorOf(bc);
        return l && now - l->LastSendMoveMsg() >= l->MoveMsgInterval();
    }
    void ReportReached(BaseController& bc) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__ReportReached_BaseController_Void__Delegate", this, &bc);
        if (Locomotor* l = LocomotorOf(bc)) l->ReportReachPos();
    }
    void MoveTo(BaseController& bc, engine::Vector2 end, std::vector<MapGrid> path) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__MoveTo_BaseController_Object_List_Void__Delegate", this, &bc, end, path);
        Locomotor* l = LocomotorOf(bc);
        if (!l) return;
        // The locomotor walks the path it is handed and keeps it; the last one lives here.
        path_ = std::move(path);
        // Passes the path and no arrival callback; MoveWithArrival does the reverse and leaves the
        // path to the locomotor. The pointer goes to the member and not to the parameter, which
        // ends with this call.
        l->MoveTo(end, nullptr, &path_);
    }

    void MoveWithArrival(BaseController& bc, engine::Vector2 goal, std::function<void()> onReach) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__MoveWithArrival_BaseController_Object_Action_Void__Delegate", this, &bc,
                         goal, onReach);
        if (Locomotor* l = LocomotorOf(bc)) l->MoveTo(goal, std::move(onReach));
    }
    void StopWithoutDone(BaseController& bc) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__StopWithoutDone_BaseController_Void__Delegate", this, &bc);
        if (Locomotor* l = LocomotorOf(bc)) l->StopWithoutDone();
    }
    // A summon moves as its table row says (a summon of no kind known follows).
    int32_t SummonFollowerType(const BaseController* bc) override {
        CORV_HOTFIX_HOOK(int32_t, "__AIWorld__SummonFollowerType_BaseController_Int32__Delegate", this, bc);
        const auto* sc = dynamic_cast<const SummonController*>(bc);
        return sc && sc->info ? int32_t(sc->info->FollowerType) : int32_t(eSummonFollowType::Follow);
    }

    // Walks the records but lists only monsters that have a live controller. The values are a
    // snapshot, while each view's bc points to the live object, so a list should not be kept
    // beyond the moment it was asked for.
    std::vector<AIMonsterView> Monsters() override {
        CORV_HOTFIX_HOOK(std::vector<AIMonsterView>, "__AIWorld__Monsters_List__Delegate", this);
        std::vector<AIMonsterView> out;
        const MonsterManager* m = MonsterManager::Instance();
        if (!m) return out;
        for (const auto& [id, info] : m->MonsterInfos)
            if (MonsterController* mc = m->GetMonsterBcByFighterID(id)) out.push_back(ViewOf(*mc));
        return out;
    }
    std::optional<AIMonsterView> MonsterOf(const BaseController* bc) override {
        CORV_HOTFIX_HOOK(std::optional<AIMonsterView>, "__AIWorld__MonsterOf_BaseController_AIMonsterView__Delegate",
                         this, bc);
        const MonsterManager* m = MonsterManager::Instance();
        if (!m || !bc) return std::nullopt;
        MonsterController* mc = m->GetMonsterBcByFighterID(bc->FighterID);
        // Finding the id is not enough: the controller registered under it must be this very
        // object. Another object that carries the same id gets no view.
        if (!mc || mc != bc) return std::nullopt;
        return ViewOf(*mc);
    }
    std::vector<BaseController*> RemotePlayers() override {
        CORV_HOTFIX_HOOK(std::vector<BaseController*>, "__AIWorld__RemotePlayers_List__Delegate", this);
        std::vector<BaseController*> out;
        // The table may hold an empty Ref, which is left out, so the AI can use the entries
        // without testing them.
        if (const RemotePlayerManager* r = RemotePlayerManager::Instance())
            for (const auto& [id, rp] : r->RemotePlayerControllers)
                if (BaseController* bc = rp.get()) out.push_back(bc);
        return out;
    }
    bool RemoteHasInfo(const BaseController* bc) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__RemoteHasInfo_BaseController_Boolean__Delegate", this, bc);
        return RemoteInfo(bc) != nullptr;
    }
    bool RemoteShownAsMonster(const BaseController* bc) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__RemoteShownAsMonster_BaseController_Boolean__Delegate", this, bc);
        const RemotePlayerInfo* info = RemoteInfo(bc);
        return info && info->isMonster;
    }
    // Level 0 stands for an object that has no remote player record.
    int32_t RemotePlayerLevel(const BaseController* bc) override {
        CORV_HOTFIX_HOOK(int32_t, "__AIWorld__RemotePlayerLevel_BaseController_Int32__Delegate", this, bc);
        const RemotePlayerInfo* info = RemoteInfo(bc);
        return info ? info->level : 0;
    }
    std::vector<BaseController*> Summons() override {
        CORV_HOTFIX_HOOK(std::vector<BaseController*>, "__AIWorld__Summons_List__Delegate", this);
        std::vector<BaseController*> out;
        if (const SummonManager* m = SummonManager::Instance())
            for (const auto& [id, sc] : m->SummonControllers)
                if (BaseController* bc = sc.get()) out.push_back(bc);
        return out;
    }
    std::vector<BaseController*> Partners() override {
        CORV_HOTFIX_HOOK(std::vector<BaseController*>, "__AIWorld__Partners_List__Delegate", this);
        std::vector<BaseController*> out;
        const PartnerManager* p = PartnerManager::Instance();
        if (!p) return out;
        // Partners are reached through their records, which hold the controller. A record whose
        // controller is not there is skipped.
        for (const auto& [id, info] : p->PartnerInfos)
            if (BaseController* bc = info ? info->controller.get() : nullptr) out.push_back(bc);
        return out;
    }

    bool IsAutoPickMap() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__IsAutoPickMap_Boolean__Delegate", this);
        const DropItemManager* d = DropItemManager::Instance();
        return d && d->IsAutoPickMap();
    }
    // The range, the centre and the adapted filter go to the drop manager unchanged. An empty
    // answer means either that no drop fits or that there is no manager; the AI treats the two
    // alike.
    std::optional<AIDropView> GetNearDropItem(int range, engine::Vector3 centre, const OnPickupFilter& f) override {
        CORV_HOTFIX_HOOK(std::optional<AIDropView>, "__AIWorld__GetNearDropItem_Int32_Object_Func_AIDropView__Delegate",
                         this, range, centre, f);
        DropItemManager* d = DropItemManager::Instance();
        return d ? View(d->GetNearDropItem(range, centre, Adapt(f))) : std::nullopt;
    }
    std::optional<AIDropView> GetBestNearDropItem(engine::Vector3 centre) override {
        CORV_HOTFIX_HOOK(std::optional<AIDropView>, "__AIWorld__GetBestNearDropItem_Object_AIDropView__Delegate", this,
                         centre);
        DropItemManager* d = DropItemManager::Instance();
        return d ? View(d->GetBestNearDropItem(centre)) : std::nullopt;
    }
    std::optional<AIDropView> FindNearDropItems(int distance, int maxCnt, const OnPickupFilter& f) override {
        CORV_HOTFIX_HOOK(std::optional<AIDropView>,
                         "__AIWorld__FindNearDropItems_Int32_Int32_Func_AIDropView__Delegate", this, distance, maxCnt,
                         f);
        DropItemManager* d = DropItemManager::Instance();
        return d ? View(d->FindNearDropItems(distance, maxCnt, Adapt(f))) : std::nullopt;
    }
    size_t DropCount() override {
        CORV_HOTFIX_HOOK(size_t, "__AIWorld__DropCount_Int32__Delegate", this);
        const DropItemManager* d = DropItemManager::Instance();
        return d ? d->DropItems.size() : 0;
    }
    int32_t BagEmptyGrids() override {
        CORV_HOTFIX_HOOK(int32_t, "__AIWorld__BagEmptyGrids_Int32__Delegate", this);
        return BagPacks::Instance().GetEmptyGrids();
    }
    bool PickDropItem(const std::string& dropId, engine::Vector3 centre, float range) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__PickDropItem_String_Object_Single_Boolean__Delegate", this, dropId, centre,
                         range);
        DropItemManager* d = DropItemManager::Instance();
        return d && d->PickDropItem(dropId, centre, range);
    }
    bool HasDrop(const std::string& dropId) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__HasDrop_String_Boolean__Delegate", this, dropId);
        DropItemManager* d = DropItemManager::Instance();
        // Lets the AI ask again by id whether a drop it chose earlier still exists, as its own
        // view is a copy.
        return d && d->GetDropItemByDropID(dropId) != nullptr;
    }

    // The instance from the instance data; the shown guide through the instance links.
    int32_t CurrentInstanceID() override {
        // Get() may give null here, which reads as instance 0.
        CORV_HOTFIX_HOOK(int32_t, "__AIWorld__CurrentInstanceID_Int32__Delegate", this);
        const CopyMapData* copy = CopyMapData::Get();
        return copy ? copy->CurrentInstanceID : 0;
    }
    bool InLevel() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__InLevel_Boolean__Delegate", this);
        return GameDataManager::levelData && GameDataManager::levelData->InLevel;
    }
    // The two pointers are filled by the linked function. While no link is set the answer is false
    // and both stay as the caller left them, so they are to be read only after true.
    bool InstanceGuide(const Com::Message::S_SYN_INS_MONS_SEQ*& monsSeq,
                       const Com::Message::S_SYN_INS_MONS_KILL_NUM*& monsNum) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__InstanceGuide_Object_Object_Boolean__Delegate", this, &monsSeq, &monsNum);
        return InstanceLinks::instanceGuide && InstanceLinks::instanceGuide(monsSeq, monsNum);
    }
    // The main screen's own switch and button, so a tap on a gather point sounds like a tap on
    // the button; without a main screen there is no auto-fight to switch off.
    bool MainScreenAutoFight() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__MainScreenAutoFight_Boolean__Delegate", this);
        const Pad_MainGUI* gui = Pad_MainGUI::Instance();
        return gui && gui->isAutoFight();
    }
    void MainScreenClickAutoGame() override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__MainScreenClickAutoGame_Void__Delegate", this);
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->OnClickAutoGame();
    }

    bool MainPlayerGathering() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__MainPlayerGathering_Boolean__Delegate", this);
        const PlayController* p = PlayController::Instance();
        return p && p->ContainsCaiJi;
    }
    bool IsInRange(engine::Vector3 pos, int range) override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__IsInRange_Object_Int32_Boolean__Delegate", this, pos, range);
        PlayController* p = PlayController::Instance();
        return p && p->IsInRange(pos, range);
    }
    // The living cart of the player's side among the monsters.
    BaseController* MajorDartcar() override {
        CORV_HOTFIX_HOOK(BaseController*, "__AIWorld__MajorDartcar_BaseController__Delegate", this);
        const MonsterManager* m = MonsterManager::Instance();
        if (!m) return nullptr;
        // The first match in the table's order is returned. The controller must exist and be
        // valid, and a cart counted as an enemy monster is passed over.
        for (const auto& [id, info] : m->MonsterInfos) {
            MonsterController* mc = m->GetMonsterBcByFighterID(id);
            if (mc && mc->IsValid() && mc->MonsterType == eMonsterType::Dartcar &&
                mc->AllianceType() != ::AllianceType::EnemyMonster)
                return mc;
        }
        return nullptr;
    }
    void ShowSingleItemUseTip(int32_t playerpackId) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__ShowSingleItemUseTip_Int32_Void__Delegate", this, playerpackId);
        BagPacks::Instance().ShowSingleItemUseTip(playerpackId);
    }
    void SendEnterInstance(int32_t instanceId) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__SendEnterInstance_Int32_Void__Delegate", this, instanceId);
        CServicesInstance::SendEnterInstance(instanceId, 0);
    }
    engine::Vector3 GetNearPos(const std::vector<std::string>& pos) override {
        CORV_HOTFIX_HOOK(engine::Vector3, "__AIWorld__GetNearPos_List_Object__Delegate", this, pos);
        PlayController* p = PlayController::Instance();
        // Without a main player the answer is the zero vector, which looks like a real place at
        // the origin.
        return p ? p->GetNearPos(pos) : engine::Vector3{};
    }
    bool FollowingLeader() override {
        CORV_HOTFIX_HOOK(bool, "__AIWorld__FollowingLeader_Boolean__Delegate", this);
        const PlayController* p = PlayController::Instance();
        return p && p->FollowerState();
    }
    void TurnToward(engine::Vector3 worldPos) override {
        CORV_HOTFIX_HOOK(void, "__AIWorld__TurnToward_Object_Void__Delegate", this, worldPos);
        if (PlayController* p = PlayController::Instance()) p->LookAtTargePos(worldPos);
    }

private:
    // Most of the view comes from the controller. wabaofightid is found in the manager's record by
    // fighter id and keeps its default when there is no record.
    static AIMonsterView ViewOf(MonsterController& mc) {
        CORV_HOTFIX_HOOK(AIMonsterView, "__AIWorld__ViewOf_MonsterController_AIMonsterView__Delegate", nullptr, &mc);
        AIMonsterView v;
        v.bc = &mc;
        v.sceneMonsterId = mc.SceneMonsterId;
        v.isCollect = mc.is_collect;
        v.canSelectToAttack = mc.CanSelectToAttack();
        const MonsterManager* m = MonsterManager::Instance();
        if (const MonsterInfo* info = m ? m->Find(mc.FighterID) : nullptr) v.wabaofightid = info->wabaofightid;
        return v;
    }
    // The gate behind the remote player questions. The record found by id must point back to the
    // same controller, so a monster or a replaced object with an equal id is not taken for a
    // player.
    static const RemotePlayerInfo* RemoteInfo(const BaseController* bc) {
        CORV_HOTFIX_HOOK(const RemotePlayerInfo*, "__AIWorld__RemoteInfo_BaseController_Object__Delegate", nullptr, bc);
        RemotePlayerManager* r = RemotePlayerManager::Instance();
        if (!r || !bc) return nullptr;
        const RemotePlayerInfo* info = r->Find(bc->FighterID);
        return info && info->controller.get() == bc ? info : nullptr;
    }

    // The locomotor is handed the address of this member, so it has to outlast the walk. The next
    // MoveTo replaces its content.
    std::vector<MapGrid> path_;
};


// The boss-fight report: the main player killed a boss shown on the boss lists.
void UserDotFightBoss(const Com::Message::S_MONSTER_DEAD& msg) {
    const RoleInfo* role = PlayerManager::characterInfo;
    const MonsterManager* monsters = MonsterManager::Instance();
    if (!role || !monsters || msg.killerid() != role->fighterId) return;
    const MonsterInfo* info = monsters->Find(msg.figherid());
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    // The scene monster table is keyed by text, so the number 42 is looked up as "42".
    const T_base_scene_monster* row = info && table ? table->dict.Get(std::to_string(info->SceneMonsterID)) : nullptr;
    if (!row) return;
    const int32_t t = row->BOSS_SHOW_TYPE;
    // Only these three show types count for the report; a monster of another type ends here
    // silently.
    if (t == 1 || t == 3 || t == 4) PlatformSdkManager::SDKEventPoint("custom_active", "fight_boss", "1");
}


// The registry's and the looks' reads of the monsters and other players; the world of the
// auto-play.
// Another player's held record: the manager's, or for a show copy, which no manager keeps,
// its own.
RemotePlayerInfo* HeldRemoteRecord(const BaseController& bc) {
    RemotePlayerManager* m = RemotePlayerManager::Instance();
    RemotePlayerInfo* info = m ? m->Find(bc.FighterID) : nullptr;
    if (!info && bc.components && bc.components->attr) info = bc.components->attr->RemotePlayerInfo;
    return info;
}

// The hooks hold no manager: each one looks its manager up when it is called. They can therefore
// be set before the managers exist, and they follow a manager that is replaced.
void InstallReads() {
    PlayerManager::FindMonster = [](const std::string& id) -> BaseController* {
        MonsterManager* m = MonsterManager::Instance();
        MonsterInfo* info = m ? m->Find(id) : nullptr;
        // A known monster without a controller gives null just like an unknown id, so the registry
        // gets a live object or nothing.
        return info ? info->controller.get() : nullptr;
    };
    FighterRegistryHooks::RemoteTitles = [](const std::string& id) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        RemotePlayerInfo* info = m ? m->Find(id) : nullptr;
        return info ? info->titles : std::vector<int32_t>{};
    };
    FighterRegistryHooks::IsRemotePlayerInView = [](const std::string& id) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        // Being in view needs both the record and the controller entry. A player known only as
        // data does not count.
        return m && m->RemotePlayerInfos.Find(id) && m->RemotePlayerControllers.Find(id);
    };
    FighterRegistryHooks::RemoteShowBuffs = [](const std::string& id) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        RemotePlayerInfo* info = m ? m->Find(id) : nullptr;
        return info ? info->ShowBuffList : std::vector<int32_t>{};
    };
    EquipModelMgr::SetRemoteUsePets = [](BaseController& bc, const std::vector<std::pair<int, int>>& pets) {
        if (RemotePlayerInfo* info = HeldRemoteRecord(bc)) info->UsePets = pets;
    };
    // Other players' looks: their held record.
    EquipModelMgr::GetRemoteLookRecord = [](BaseController& bc) -> std::optional<RemoteLookRecord> {
        const RemotePlayerInfo* info = HeldRemoteRecord(bc);
        if (!info) return std::nullopt;
        RemoteLookRecord r;
        r.Faker = info->Faker;
        r.equips.assign(info->equips.begin(), info->equips.end());
        r.fashion.assign(info->fashions.begin(), info->fashions.end());
        r.starEquipStyle = info->starPrecious;
        r.isMonster = info->isMonster;
        r.CurrnWingWear = info->CurrnWingWear;
        r.GloveID = info->GloveID;
        // The record holds the tail's id, while the look needs the model that belongs to it, so it
        // is translated through the configuration here.
        r.TailModel = LoadConfigHelper::GetModleByITailLevel(info->TailID);
        r.UsePets.assign(info->UsePets.begin(), info->UsePets.end());
        // On foot, or riding nothing: no mount model.
        if (info->mountState >= 1 && info->UseMountId >= 1 && RemotePlayerManager::MountModelOf)
            r.MountModel = RemotePlayerManager::MountModelOf(info->UseMountId, info->UseMountChangeId);
        return r;
    };
    // The strengthen look of another player follows its worn, strengthened positions.
    PlayerManagerHooks::RemoteStrengthenChainLevel = [](const BaseController& bc) {
        const RemotePlayerInfo* info = HeldRemoteRecord(bc);
        return info ? info->GetStrengthenChainLevel() : 0;
    };
    PlayerHooks::MonsterCount = []() -> int {
        const MonsterManager* m = MonsterManager::Instance();
        // -1 tells a missing manager apart from a map whose monsters are all gone, which gives 0.
        return m ? int(m->Count()) : -1;
    };
    // Gives the place the record names and, if the monster has an object, where that object stands
    // now. hasController says whether the second place may be read.
    DropItemManager::MonsterPlace = [](const std::string& id) -> std::optional<DropItemManager::MonsterWhere> {
        MonsterManager* m = MonsterManager::Instance();
        const MonsterInfo* info = m ? m->Find(id) : nullptr;
        if (!info) return std::nullopt;
        DropItemManager::MonsterWhere w;
        // The record's X and Y are scaled map units and become x and z of the world. The cast to
        // float comes before the division to keep the fraction: with a scale of 100, 250 would
        // give 2.5.
        w.recordPos = engine::Vector3(float(info->posX) / CServicesMap::kScale, 0, float(info->posY) / CServicesMap::kScale);
        if (info->controller) {
            w.hasController = true;
            w.controllerPos = info->controller->Position();
        }
        return w;
    };
}

void InstallAIWorld() {
    // Static because AImgr keeps its address and the hooks below use it long after this function
    // has returned. For the same reason the lambdas need no capture.
    static AIWorld world;
    AImgr::World = &world;
    // Chooses the AI by object type: partner, elf or summon. Other types, and a summon whose
    // follow kind is NoAI, get none and keep whatever followAI they had.
    WorldObjectHooks::MakeFollowerAI = [](BaseController& bc) {
        if (!bc.components) return;
        std::unique_ptr<FollowerAIBase> ai;
        if (bc.ObType == eObjectType::Partner)
            ai = std::make_unique<PartnerFollowerAI>(&bc);
        else if (bc.ObType == eObjectType::Elf)
            ai = std::make_unique<ElfFollowerAI>(&bc);
        else if (bc.ObType == eObjectType::Summon && world.SummonFollowerType(&bc) != int32_t(eSummonFollowType::NoAI))
            ai = std::make_unique<SummonAI>(&bc);
        if (!ai) return;
        // The plain pointer is taken before the move empties ai. InitAI runs after the AI is
        // stored in the components, so code it calls can already reach it there.
        FollowerAIBase* made = ai.get();
        bc.components->followAI = std::move(ai);
        made->InitAI();
    };
    // The skill part reads the main screen's auto-fight switch (the player's auto mode until
    // the main screen exists).
    SkillMgrAutoPlay::links().autoFight = [] { return world.IsAutoGame(); };
}

// Monsters, partners, NPC states and boss graves from the combat and view messages; the mount
// and fishing parts.
void InstallMonsterLinks() {
    using NetSocket::Handler::CombatDrops;
    // A monster controller handles the trigger in its own method. Another kind of object goes to
    // the general check, so the event is not lost for it.
    MonsterAIEvents::MonsterTrigger = [](BaseController& monster, const MonsterAIConditionParam* param,
                                         eMonsterAICheckParamType type) {
        if (auto* mc = dynamic_cast<MonsterController*>(&monster)) mc->TriggerCheckMonsterAICondition(param, type);
        else MonsterAIEvents::TriggerCheck(monster, param, type);
    };
    // Split in the same way as the trigger: the count goes to the monster controller if there is
    // one, else to the general event state.
    MonsterAIEvents::MonsterKillNum = [](BaseController& monster, int32_t num) {
        if (auto* mc = dynamic_cast<MonsterController*>(&monster)) mc->UpdateMonsterKillPlayerNum(num);
        else MonsterAIEvents::SetKillPlayerNum(monster, num);
    };
    AttributeInfo::MonsterShield = [](const MonsterInfo& m) {
        // The order is maximum first and current value second.
        return AttributeInfo::ShieldPoints{m.Max_fhValue, m.CurrentFhValue};
    };
    CombatDrops::links().monsterRelive = [](const Com::Message::S_MONSTER_RELIVE& msg) {
        // A revival goes through the same path as a monster coming into view, with the full data
        // from the message and the second argument true.
        if (MonsterManager* m = MonsterManager::Instance()) m->AddMonster(msg.monsterdatamsg(), true);
    };
    CombatDrops::links().fightBossReport = UserDotFightBoss;
    CombatDrops::links().monsterDead = [](const Com::Message::S_MONSTER_DEAD& msg) {
        // The message does not say which manager holds the dead fighter, so both are told.
        if (MonsterManager* m = MonsterManager::Instance()) m->MonsterDie(msg.figherid(), msg.killerid());
        // An arena opponent shown as a player dies as that player.
        if (RemotePlayerManager* players = RemotePlayerManager::Instance()) players->MonsterPlayerDie(msg);
    };
    // The summon plays its death and stays registered until it leaves the view.
    CombatDrops::links().summonDead = [](const std::string& id, const std::string& atkName) {
        SummonManager* summons = SummonManager::Instance();
        // The summon must have a controller, as its death is played on the object. A message for
        // an id that is not there is logged and dropped.
        if (!summons || !summons->GetController(id)) {
            engine::LogDebug("S_SUMMON_MONSTER_DEAD for an unknown summon " + id);
            return;
        }
        summons->SummonDeath(id, atkName);
    };
    // A dead partner is removed, not played dying.
    CombatDrops::links().partnerDead = [](const std::string& id) {
        if (PartnerManager* m = PartnerManager::Instance()) m->OnPartnerLeave(id);
    };
    // Characters with a look ride through their mount part.
    WorldObjectHooks::MakeMount = [](BaseController& bc) { return std::make_unique<Mount>(&bc); };
    // Every world object can fish.
    WorldObjectHooks::MakeFishMgr = [](BaseController& bc) { return std::make_unique<FishMgr>(&bc); };
    // The UI models hold no fishing rod: the rods are the game constants' (read when asked, as
    // the constants come after the tables).
    PadHost::FishRodID = [] {
        const GameConst* g = GameServices::GameConst;
        // Copies the rods into a list of its own. Before the constants are loaded the list is
        // empty, and a later call gets the real ones.
        return g ? std::vector<int>(g->FishRodID().begin(), g->FishRodID().end()) : std::vector<int>{};
    };
    InstanceLinks::instanceNpcState = [](const Com::Message::S_INSTANCE_NPC_STATE& msg) {
        // A state message is kept by the NPC manager itself. With no manager there is nowhere to
        // keep it, and it is dropped.
        if (NpcManager* m = NpcManager::Instance()) m->SetInstanceNpcState(msg);
    };
    TimedInstanceLinks::jiaoFeiNpcState = [](const Com::Message::S_JIAOFEI_NPC_STATE& msg) {
        if (NpcManager* m = NpcManager::Instance()) m->SetJiaoFeiNpcState(msg);
    };
}

// Other players: their deaths, revivals, killers' red names, shown buffs, fishing and hit moves.
void InstallRemotePlayerLinks() {
    using NetSocket::Handler::CombatDrops;
    // A player's offline bed goes with its sleeping figure among the remote players.
    PlayerFunData::RemoveBedPlayer = [](int32_t cid) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->RemoveRemoteBedPlayer(cid);
    };
    // The swimming-area tests are the movement part's.
    WorldObjectHooks::CheckSwimmingArea = [](BaseController& bc) {
        // The cast turns both a missing component set and another kind of movement part into null,
        // so one test covers the two cases.
        if (auto* loco = dynamic_cast<Locomotor*>(bc.components ? bc.components->locomotor.get() : nullptr))
            loco->CheckSwimmingArea();
    };
    WorldObjectHooks::UpdateSwimmingArea = [](BaseController& bc) {
        if (auto* loco = dynamic_cast<Locomotor*>(bc.components ? bc.components->locomotor.get() : nullptr))
            loco->UpdateSwimmingArea();
    };
    FighterRegistryHooks::RemotePlayerDie = [](const Com::Message::S_PLAYER_DEAD& msg) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->PlayerDie(msg);
    };
    CombatDrops::links().somebodyRevival = [](const Com::Message::S_SOMEBODY_REVIVAL& msg) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->Relive(msg);
    };
    // A player died: the registry plays it (the main player's death or a remote player's), then
    // the killer's red name follows.
    CombatDrops::links().playerDead = [](const Com::Message::S_PLAYER_DEAD& msg) {
        // The registry is needed to play the death. Without it that step is skipped with a
        // warning, but the killer's red name below is still handled.
        if (PlayerManager* pm = PlayerManager::Instance())
            pm->OnPlayerDie(msg);
        else
            engine::LogWarning("S_PLAYER_DEAD before the map's fighter registry exists: dropped");
        const RoleInfo* role = PlayerManager::characterInfo;
        // An empty killer id means there is no player to mark. The main player's own id is skipped
        // because this update is for remote players' records.
        if (msg.killerfighterid().empty() || (role && msg.killerfighterid() == role->fighterId)) return;
        if (RemotePlayerManager* m = RemotePlayerManager::Instance())
            m->UpdateRemotePalyerRedName(msg.killerfighterid(), msg.redkiller());
    };
    SkillBuffHooks::RemotePlayerBuff = [](const std::string& id, int buffId) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->AddShowBuff(id, buffId);
    };
    NetSocket::Handler::FishingLinks::remoteFishing = [](const Com::Message::S_DO_FISHING& msg) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->OnRemotePlayerFishing(msg);
    };
    // A hit move that waits for the attacker's hit is queued on the damage process.
    NetSocket::Handler::SSynPath::delayedHitMove = [](const std::string& id, const std::string& atk,
                                                      engine::Vector2 target) {
        // Mind the order: the link gets the struck fighter first and the attacker second, while
        // the damage process takes the attacker first.
        if (DamageProcess* damage = WorldServices::DamageProcess.get()) damage->InitialHitMoveDelayAct(atk, id, 2, target);
    };
    NetSocket::Handler::SSynAroundDataHandler::OtherFithtId = [](const std::string& id) {
        PvpData::Instance().OtherFithtId = id;
    };
    // The gauntlet setting that hides every other player's gauntlet parts.
    Pad_GloveData::ShowRemoteGlove = [](bool hideAll) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->ShowRemoteGlove(hideAll);
    };
    // The team reads where the leader stands and keeps the players' team records.
    Pad_TeamData::RemotePlayerPosition = [](const std::string& id) -> std::optional<engine::Vector3> {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        const engine::Ref<RemotePlayerController>* found = m ? m->RemotePlayerControllers.Find(id) : nullptr;
        // Find gives a pointer to the stored Ref, so two things can be missing: the entry and the
        // object it refers to. Both give no position.
        if (!found || !*found) return std::nullopt;
        return (*found)->Position();
    };
    // A player can have a record in the manager's table and another in the view table, and both
    // are brought up to date. The match is on the record's own fighterId and stops at the first
    // hit in each table.
    Pad_TeamData::SetRemoteTeam = [](const std::string& id, int32_t teamId, const Com::Message::TeamLeaderMsg* leader) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        if (!m) return;
        const auto apply = [&](RemotePlayerInfo& info) {
            info.teamid = uint32_t(teamId);
            // The leader message belongs to the caller, so the record gets a copy of its own. A
            // null leader clears the one stored before.
            info.TeamLeaderMsg = leader ? std::make_shared<Com::Message::TeamLeaderMsg>(*leader) : nullptr;
        };
        for (auto& [key, info] : m->RemotePlayerInfos)
            if (info && info->fighterId == id) {
                apply(*info);
                break;
            }
        for (auto& [key, info] : m->DicViewInfo)
            if (info.fighterId == id) {
                apply(info);
                break;
            }
    };
}

// Characters' following figures: baby pets, the magic weapon, NPC followers; summons and the
// shown count of other players.
void InstallFollowerLinks() {
    // Accepts a summon, a partner or null. Null passes both casts and unlinks the current partner,
    // with true as the answer. Another kind of object gives false and leaves the master as it was.
    WorldObjectHooks::ScriptLinkPartner = [](BaseController& master, BaseController* linked) {
        if (auto* summon = dynamic_cast<SummonController*>(linked)) {
            master.SetPartner(summon);
            return true;
        }
        auto* partner = dynamic_cast<PartnerController*>(linked);
        if (linked && !partner) return false;
        master.SetPartner(partner);
        return true;
    };
    WorldObjectHooks::MakePetsManager = [](BaseController& bc) { return std::make_unique<PetsManager>(&bc); };
    WorldObjectHooks::HidePets = [](BaseController& bc, bool show) {
        if (auto* pets = bc.components ? dynamic_cast<PetsManager*>(bc.components->petMgr.get()) : nullptr)
            pets->HidePets(show);
    };
    // Null when the player has no pet part, or when that part has no default pet.
    PlotHooks::DefaultPet = [](PlayController& pc) -> BaseController* {
        auto* pets = pc.components ? dynamic_cast<PetsManager*>(pc.components->petMgr.get()) : nullptr;
        return pets ? pets->GetDefaultPet() : nullptr;
    };
    // The avatar id matters only for switching on; removing takes away whatever weapon is there.
    FighterRegistryHooks::MagicWeapon = [](BaseController& bc, bool on, int avatarId) {
        if (on)
            bc.AddMaigcWeapon(avatarId);
        else
            bc.RemoveMagic();
    };
    EquipModelMgr::ChangeStarEquip = [](const std::string& id, bool on, int style) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->ChangeStarEquip(id, on, style);
    };
    EquipModelMgr::ChangeFollowPet = [](const std::string& id, bool add, int style) {
        if (RemotePlayerManager* m = RemotePlayerManager::Instance()) m->ChangeFollowPet(id, add, style);
    };
    EquipModelMgr::RemoteHelpPets = [](const std::string& id, int helpType) {
        const RemotePlayerManager* m = RemotePlayerManager::Instance();
        const RemotePlayerInfo* info = m ? m->Find(id) : nullptr;
        auto pets = info ? info->GetHelpPets(helpType) : std::nullopt;
        // No manager, no record and no pets of this help type all give an empty list.
        return pets ? *pets : std::vector<std::pair<int, int>>{};
    };
    // The main player's help pets: the queue of the help type it stands in.
    EquipModelMgr::CurPetHelpType = [] { return CopyMapData::Instance().GetCurPetHelpType(); };
    EquipModelMgr::MainShowPets = [](int helpType) {
        std::vector<std::pair<int, int>> pets;
        // Turns the protocol's key and value entries into plain pairs, the same form
        // RemoteHelpPets gives, so the look part handles both sources alike.
        for (const auto& pair : CopyMapData::Instance().GetShowPet(helpType)) pets.emplace_back(pair.key(), pair.value());
        return pets;
    };
    PartnerController::ShowOtherPartners = [] {
        const SystemSettingController* settings = GameServices::settingController;
        // Until the settings exist, other players' partners are shown; hiding them takes a setting
        // that says so.
        return !settings || settings->ShowOtherPatner();
    };
    // Other players' summons show as the settings say of their partners.
    SummonController::ShowOtherSummons = [] {
        const SystemSettingController* settings = GameServices::settingController;
        return !settings || settings->ShowOtherPatner();
    };
    // Other players' models: no more than the settings allow to be shown.
    RemotePlayerController::DisplayLimitOf = [] {
        const SystemSettingController* settings = GameServices::settingController;
        // The limit is read when asked, so a changed setting counts from the next question on.
        // Without settings the controller's default limit applies.
        return settings ? settings->unShiedRemotePlayerCount : RemotePlayerController::kDefaultDisplayLimit;
    };
}

// What combat reads of the followers' records: the partner's id and normal attack, the summon's skills
// and follow kind.
void InstallCombatReadsOfFollowers() {
    // 0 stands for "no normal skill" and covers both an object that is no partner and a partner
    // without a record.
    CombatWorldLinks::PartnerNormalSkill = [](const BaseController& bc) {
        const auto* pc = dynamic_cast<const PartnerController*>(&bc);
        return pc && pc->info ? pc->info->NormalSkillid : 0;
    };
    CombatWorldLinks::PartnerID = [](const BaseController& bc) {
        const auto* pc = dynamic_cast<const PartnerController*>(&bc);
        // The id is kept on the controller itself, so unlike the normal skill it can be read
        // without a record.
        return pc ? pc->partnerID : 0;
    };
    CombatWorldLinks::SummonSkillIds = [](const BaseController& bc) {
        const auto* sc = dynamic_cast<const SummonController*>(&bc);
        return sc && sc->info ? sc->info->SummonSkillIds : std::vector<int32_t>{};
    };
    CombatWorldLinks::SummonFollowType = [](const BaseController& bc) -> std::optional<eSummonFollowType> {
        const auto* sc = dynamic_cast<const SummonController*>(&bc);
        // Here an unknown kind stays unknown, and combat can tell it apart. The AI's
        // SummonFollowerType answers Follow in the same case, because it has to move the summon
        // somehow.
        return sc && sc->info ? std::optional<eSummonFollowType>(sc->info->FollowerType) : std::nullopt;
    };
}

// What combat reads of the monsters' records and writes into them.
void InstallCombatReadsOfMonsters() {
    CombatWorldLinks::MonsterSelectable = [](const BaseController& bc) {
        const auto* m = dynamic_cast<const MonsterController*>(&bc);
        // True for everything that is no monster: this link can only rule out monsters and says
        // nothing about players or others.
        return !m || m->CanSelectToAttack();
    };
    CombatWorldLinks::MonsterType = [](const BaseController& bc) -> std::optional<eMonsterType> {
        const auto* m = dynamic_cast<const MonsterController*>(&bc);
        const MonsterInfo* info = m ? m->Moninfo() : nullptr;
        // The type is read from the record, so a monster controller without one has no type yet.
        return info ? std::optional<eMonsterType>(info->MT) : std::nullopt;
    };
    // The result says whether this is a monster at all. False leaves the line untouched; a monster
    // without a record gives true and an empty line. Level 12 and the name Wolf give "lv. 12
    // Wolf".
    CombatWorldLinks::MonsterHeadLine = [](const BaseController& bc, std::string& line) {
        const auto* m = dynamic_cast<const MonsterController*>(&bc);
        if (!m) return false;
        const MonsterInfo* info = m->Moninfo();
        line = info ? "lv. " + std::to_string(info->level) + " " + info->name : std::string();
        return true;
    };
    // Looks for the id among monsters, partners, summons and remote players in this order, and
    // stops at the first record found. Partner and summon records take the health alone; hd is
    // stored for monsters and remote players.
    CombatWorldLinks::RecordHp = [](const std::string& id, int32_t hp, int32_t hd) {
        if (MonsterManager* monsters = MonsterManager::Instance())
            if (MonsterInfo* m = monsters->Find(id)) {
                m->HP = hp;
                // A monster's shield changes only if it has one and the value is not negative.
                // With a maximum of 500 and 300 left, hd 0 empties the shield while -1 leaves it
                // at 300.
                if (m->Max_fhValue > 0 && hd >= 0 && hd != m->CurrentFhValue) m->CurrentFhValue = hd;
                return;
            }
        if (PartnerManager* partners = PartnerManager::Instance())
            if (PartnerInfo* p = partners->Find(id)) {
                p->hp = hp;
                return;
            }
        if (SummonManager* summons = SummonManager::Instance())
            if (SummonInfo* s = summons->Find(id)) {
                s->hp = hp;
                return;
            }
        if (const RemotePlayerManager* players = RemotePlayerManager::Instance())
            if (RemotePlayerInfo* r = players->Find(id)) {
                r->HP = hp;
                r->hd = hd;
            }
    };
    CombatWorldLinks::TurretOwner = [](const std::string& id) -> std::optional<std::string> {
        const MonsterManager* monsters = MonsterManager::Instance();
        return monsters ? monsters->GetTurretControllerOwnerID(id) : std::nullopt;
    };
}

}  // namespace

// What the map reads of the monsters and asks of the chairs.
void InstallMapReadsOfObjects() {
    MapWorldLinks::MonsterPlaces = [] {
        std::vector<MapWorldLinks::MonsterPlace> out;
        if (const MonsterManager* monsters = MonsterManager::Instance())
            for (const auto& [id, info] : monsters->MonsterInfos)
                if (info && info->controller) out.push_back({info->SceneMonsterID, info->controller->Position()});
        return out;
    };
    MapWorldLinks::ClearChairs = [] {
        if (ChairManager* chairs = ChairManager::Instance()) chairs->ClearAll();
    };
}

namespace {
// The couple chairs read the players in view: their records, objects and the manager's object.
void InstallChairReadsOfObjects() {
    ChairManager::FindRemotePlayer = [](const std::string& fighterId) -> std::optional<ChairManager::RemoteSeat> {
        RemotePlayerManager* players = RemotePlayerManager::Instance();
        RemotePlayerInfo* info = players ? players->Find(fighterId) : nullptr;
        if (!info) return std::nullopt;
        // A record found means the manager exists, so it is used here without another test. The
        // seat copies the record's values and adds the controller that belongs to the id.
        return ChairManager::RemoteSeat{int32_t(info->cid), info->sex, info->ChairType, players->GetController(fighterId)};
    };
    ChairManager::RemoteFightIdByCid = [](int32_t cid) {
        RemotePlayerManager* players = RemotePlayerManager::Instance();
        return players ? players->GetFightIdByCid(cid) : std::string();
    };
    ChairManager::RemotePlayerParent = [] {
        RemotePlayerManager* players = RemotePlayerManager::Instance();
        if (!players) return engine::Ref<engine::Transform>();
        // The parent assigned to the manager is preferred, and the manager's own transform stands
        // in for it. Without a manager the result is an empty Ref.
        return players->ControllerParent ? players->ControllerParent : players->transform();
    };
}
}  // namespace

namespace {
// The obtained-model display stages its model on a monster controller of its scene.
void InstallPetStageLinks() {
    ToolTipGetPet::AddModelHolder = [](engine::Ref<engine::GameObject> holder) {
        // Get-or-add means that staging a second model on the same holder reuses its controller
        // instead of stacking another. The holder must exist, as it is used untested.
        return engine::Ref<engine::Behaviour>(holder->GetOrAddComponent<MonsterController>());
    };
    ToolTipGetPet::ShowModel = [](engine::Ref<engine::Behaviour> holder, int32_t style, engine::Vector3 lookAt) {
        engine::Ref<MonsterController> monster = holder.as<MonsterController>();
        // A holder that is no monster controller, such as one AddModelHolder did not prepare, is
        // ignored.
        if (!monster) return;
        MonsterInfo info;
        // The style is the one field the display fills in; the rest of the record keeps its
        // defaults, since no real monster stands behind it.
        info.Style = style;
        monster->SpawnSpecial(info);
        monster->LookAtTargePos(lookAt);
    };
}
}  // namespace

// The start-up entry that connects the world objects with the other parts of the client. It mostly
// assigns functions that look their managers up later, so no manager has to exist yet. The layer
// rules are the exception: they take effect at once and need the layer names to be known by now.
void InstallObjectsLinks() {
    // The map's world brings the managers of its world objects (each kept over map changes,
    // made once).
    WorldManager::MapObjectManagers = [] {
        MonsterManager::CreateInstance();
        RemotePlayerManager::CreateInstance();
        PartnerManager::CreateInstance();
        SummonManager::CreateInstance();
        SceneBuffManager::CreateInstance();
    };
    // Other players and monsters walk the paths the server gives them: they pass through one
    // another instead of pushing each other off those paths (and away from where the server
    // has them). The main player meets only the scene: a character in its way (a sleeper on
    // its bed, a monster, an NPC) would hold it running in place on a path searched around
    // walls alone, and the server, which has no bodies, would see it elsewhere.
    {
        const int remote = engine::LayerMask::NameToLayer("RemotePlayer");
        const int monster = engine::LayerMask::NameToLayer("Monster");
        engine::Physics::IgnoreLayerCollision(remote, remote);
        engine::Physics::IgnoreLayerCollision(remote, monster);
        engine::Physics::IgnoreLayerCollision(monster, monster);
        const int player = engine::LayerMask::NameToLayer("Player");
        // The list includes the player's own layer, so two objects on it do not collide either.
        // NPCs and followers are set apart from the player here, but not from remote players or
        // monsters.
        for (const char* other : {"Player", "RemotePlayer", "Monster", "Npc", "Follower"})
            engine::Physics::IgnoreLayerCollision(player, engine::LayerMask::NameToLayer(other));
    }
    // Another player's tail upgrade reaches its record in view.
    Pad_TailData::UpdateRemotePlayerTail = [](int64_t playerId, int32_t level) {
        RemotePlayerManager* players = RemotePlayerManager::Instance();
        if (!players) return;
        // The message names the player by cid, while the manager's lookup goes by fighter id, so
        // the records are walked. The cast brings both ids to 64 bits before they are compared.
        for (auto& [key, info] : players->RemotePlayerInfos)
            if (info && int64_t(info->cid) == playerId) info->UpdateTail(level);
    };
    // A shown or hidden artifact: the main player's look refreshes; another player's artifact
    // replaces the first fashion of its record and its look refreshes.
    Pad_ShenQiData::MainPlayerReady = [](const std::string& fighterId) {
        PlayController* player = PlayController::Instance();
        // True only when the id is the main player's own and its components exist.
        return player && player->components && player->FighterID == fighterId;
    };
    Pad_ShenQiData::RefreshMainPlayerLook = [] {
        PlayController* player = PlayController::Instance();
        if (player && player->components && player->components->equipModelMgr)
            player->components->equipModelMgr->RefreshEquips();
    };
    // Everything needed is tested before the record is touched, so false means that nothing has
    // changed.
    Pad_ShenQiData::PutOnRemotePlayer = [](const std::string& fighterId, int32_t artifactId) {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        RemotePlayerInfo* info = m ? m->Find(fighterId) : nullptr;
        RemotePlayerController* pc = m ? m->GetController(fighterId) : nullptr;
        if (!info || !pc || !pc->components || !pc->components->equipModelMgr) return false;
        // The artifact takes the first place and the others stay: fashions 7 and 9 with artifact 5
        // become 5 and 9, and an empty list becomes just 5.
        if (info->fashions.empty())
            info->fashions.push_back(artifactId);
        else
            info->fashions[0] = artifactId;
        // Comes after the record is written, because another player's look is built from that
        // record through GetRemoteLookRecord.
        pc->components->equipModelMgr->RefreshEquips();
        return true;
    };
    InstallReads();
    InstallPetStageLinks();
    InstallMonsterLinks();
    InstallRemotePlayerLinks();
    InstallFollowerLinks();
    InstallAIWorld();
    InstallCombatReadsOfMonsters();
    InstallCombatReadsOfFollowers();
    InstallMapReadsOfObjects();
    InstallChairReadsOfObjects();
}
