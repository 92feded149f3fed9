// Start-up wiring of the auto-play: the world it drives (the main player's movement part, the
// joystick, the object tables, drops, instances) seen from the layer below them.
#include "core/game/StartupServices.h"

#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/LevelData.h"
#include "resources/ResourceHooks.h"
#include "world/ai/AIDump.h"
#include "world/ai/AImgr.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SummonManager.h"
#include "world/player/DropItemController.h"
#include "world/player/DropItemManager.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"

namespace {

// Checks components before the cast because a controller may have none. dynamic_cast then gives
// null both for an empty slot and for a component of another type, so the movement methods below
// have a single null case to handle.
Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

// Copies the id and the two coordinates out, so the auto-play gets a value and not a pointer into
// the drop manager's table. A null drop, meaning nothing was found, becomes nullopt.
std::optional<AIDropView> View(const dropItem* d) {
    if (!d) return std::nullopt;
    return AIDropView{d->DropID, d->x, d->y};
}

// An empty filter has to stay empty. Wrapped in the lambda it would look like a set filter to the
// manager and throw std::bad_function_call when called. The filter is captured by value, so the
// wrapper does not depend on the caller's reference staying alive.
DropItemManager::OnPickupFilter Adapt(const OnPickupFilter& f) {
    if (!f) return nullptr;
    return [f](const dropItem& d) { return f(AIDropView{d.DropID, d.x, d.y}); };
}

// The one object through which the auto-play reads and steers the world. It looks the managers up
// again on each call instead of keeping pointers, so it can be installed before they exist. While
// one is absent, its queries give a neutral answer (false, 0, nullopt or an empty list) and its
// commands do nothing. The only state held here is path_.
class AIWorld final : public IAIWorld {
public:
    BaseController* MainPlayer() override { return PlayController::Instance(); }
    bool IsAutoGame() override {
        const PlayController* p = PlayController::Instance();
        return p && p->IsAutoGame();
    }
    bool JoyStickMoving() override { return QorxJoystickInput::IsJoyStickMoving; }

    void StopAutoMoveDoAction(BaseController& bc) override {
        if (Locomotor* l = LocomotorOf(bc)) l->StopAutoMoveDoAction();
    }
    // The limit is inclusive: with an interval of 200 and a last send at 1000, a message is due at
    // 1200 but not at 1199. The value of now must come from the same clock as LastSendMoveMsg.
    // Without a locomotor no message is ever due.
    bool MoveMessageDue(BaseController& bc, int32_t now) override {
        const Locomotor* l = LocomotorOf(bc);
        return l && now - l->LastSendMoveMsg() >= l->MoveMsgInterval();
    }
    void ReportReached(BaseController& bc) override {
        if (Locomotor* l = LocomotorOf(bc)) l->ReportReachPos();
    }
    void MoveTo(BaseController& bc, engine::Vector2 end, std::vector<MapGrid> path) override {
        Locomotor* l = LocomotorOf(bc);
        // Leaves before path_ is touched, so a call for a controller that cannot walk does not
        // overwrite the path handed over earlier.
        if (!l) return;
        // The locomotor walks the path it is handed and keeps it; the last one lives here.
        path_ = std::move(path);
        l->MoveTo(end, nullptr, &path_);
    }

    void MoveWithArrival(BaseController& bc, engine::Vector2 goal, std::function<void()> onReach) override {
        // Without a locomotor onReach is dropped without being called, so the caller cannot rely
        // on it to learn that the move ended.
        if (Locomotor* l = LocomotorOf(bc)) l->MoveTo(goal, std::move(onReach));
    }
    void StopWithoutDone(BaseController& bc) override {
        if (Locomotor* l = LocomotorOf(bc)) l->StopWithoutDone();
    }
    // A summon moves as its table row says (a summon of no kind known follows).
    int32_t SummonFollowerType(const BaseController* bc) override {
        // The cast gives null for a null controller as well as for one that is no summon; both,
        // like a summon without its table row, answer Follow. NoAI is therefore only returned when
        // a row says so, which InstallAI relies on.
        const auto* sc = dynamic_cast<const SummonController*>(bc);
        return sc && sc->info ? int32_t(sc->info->FollowerType) : int32_t(eSummonFollowType::Follow);
    }

    std::vector<AIMonsterView> Monsters() override {
        std::vector<AIMonsterView> out;
        const MonsterManager* m = MonsterManager::Instance();
        if (!m) return out;
        // The info table may list a monster that has no controller at the moment; such an entry is
        // skipped. With three infos and two controllers the list holds two views.
        for (const auto& [id, info] : m->MonsterInfos)
            if (MonsterController* mc = m->GetMonsterBcByFighterID(id)) out.push_back(ViewOf(*mc));
        return out;
    }
    std::optional<AIMonsterView> MonsterOf(const BaseController* bc) override {
        const MonsterManager* m = MonsterManager::Instance();
        if (!m || !bc) return std::nullopt;
        MonsterController* mc = m->GetMonsterBcByFighterID(bc->FighterID);
        // A matching fighter id is not enough. The controller registered under the id must be the
        // very object asked about, otherwise a different kind of fighter or a replaced controller
        // would be described with another monster's data.
        if (!mc || mc != bc) return std::nullopt;
        return ViewOf(*mc);
    }
    std::vector<BaseController*> RemotePlayers() override {
        std::vector<BaseController*> out;
        // Entries without a controller are left out, so callers can use each pointer in the list
        // without a null test. Summons and Partners below keep the same rule.
        if (const RemotePlayerManager* r = RemotePlayerManager::Instance())
            for (const auto& [id, rp] : r->RemotePlayerControllers)
                if (BaseController* bc = rp.get()) out.push_back(bc);
        return out;
    }
    bool RemoteShownAsMonster(const BaseController* bc) override {
        const RemotePlayerInfo* info = RemoteInfo(bc);
        return info && info->fromArenaMonster;
    }
    int32_t RemotePlayerLevel(const BaseController* bc) override {
        const RemotePlayerInfo* info = RemoteInfo(bc);
        // Level 0 stands for a controller that is not registered as a remote player, for example
        // the main player or a monster.
        return info ? info->level : 0;
    }
    std::vector<BaseController*> Summons() override {
        std::vector<BaseController*> out;
        if (const SummonManager* m = SummonManager::Instance())
            for (const auto& [id, sc] : m->SummonControllers)
                if (BaseController* bc = sc.get()) out.push_back(bc);
        return out;
    }
    std::vector<BaseController*> Partners() override {
        std::vector<BaseController*> out;
        const PartnerManager* p = PartnerManager::Instance();
        if (!p) return out;
        // Partners are held through their info records, so the controller is taken from each
        // record and the record is passed over while it has none.
        for (const auto& [id, info] : p->PartnerInfos)
            if (BaseController* bc = info.controller.get()) out.push_back(bc);
        return out;
    }

    bool IsAutoPickMap() override {
        const DropItemManager* d = DropItemManager::Instance();
        return d && d->IsAutoPickMap();
    }
    std::optional<AIDropView> GetNearDropItem(int range, engine::Vector3 centre, const OnPickupFilter& f) override {
        DropItemManager* d = DropItemManager::Instance();
        // Nullopt covers two cases the caller cannot tell apart: no drop manager, or a manager
        // that found no drop passing the filter. The two searches below answer the same way.
        return d ? View(d->GetNearDropItem(range, centre, Adapt(f))) : std::nullopt;
    }
    std::optional<AIDropView> GetBestNearDropItem(engine::Vector3 centre) override {
        DropItemManager* d = DropItemManager::Instance();
        return d ? View(d->GetBestNearDropItem(centre)) : std::nullopt;
    }
    std::optional<AIDropView> FindNearDropItems(int distance, int maxCnt, const OnPickupFilter& f) override {
        DropItemManager* d = DropItemManager::Instance();
        return d ? View(d->FindNearDropItems(distance, maxCnt, Adapt(f))) : std::nullopt;
    }
    size_t DropCount() override {
        const DropItemManager* d = DropItemManager::Instance();
        return d ? d->DropItems.size() : 0;
    }
    // The bag does not count its free cells for the world yet: one is assumed, so fly-drop
    // maps keep collecting.
    int32_t BagEmptyGrids() override { return 1; }
    bool PickDropItem(const std::string& dropId, engine::Vector3 centre, float range) override {
        DropItemManager* d = DropItemManager::Instance();
        return d && d->PickDropItem(dropId, centre, range);
    }
    bool HasDrop(const std::string& dropId) override {
        DropItemManager* d = DropItemManager::Instance();
        // Tells whether an id taken from an earlier view is still in the manager's table, since a
        // view is a copy and does not notice when its drop goes away.
        return d && d->GetDropItemByDropID(dropId) != nullptr;
    }

    // The instance screens are not built: no instance id, no guide.
    int32_t CurrentInstanceID() override {
        const CopyMapData* copy = CopyMapData::Get();
        // 0 is the answer for no instance data.
        return copy ? copy->CurrentInstanceID : 0;
    }
    bool InLevel() override { return GameDataManager::levelData && GameDataManager::levelData->InLevel; }
    // Always false, with both pointer references left as the caller passed them, so they carry no
    // result from here.
    bool InstanceGuide(const Com::Message::S_SYN_INS_MONS_SEQ*&, const Com::Message::S_SYN_INS_MONS_KILL_NUM*&) override {
        return false;
    }
    // Both main screen calls work on the player's own auto mode: this one reads it and the click
    // flips it, so two clicks in a row ask for the mode that was set before.
    bool MainScreenAutoFight() override { return IsAutoGame(); }
    void MainScreenClickAutoGame() override {
        if (PlayController* p = PlayController::Instance()) p->ChangeGameAiMode(!p->IsAutoGame());
    }

    bool MainPlayerGathering() override {
        const PlayController* p = PlayController::Instance();
        return p && p->ContainsCaiJi;
    }
    bool IsInRange(engine::Vector3 pos, int range) override {
        PlayController* p = PlayController::Instance();
        return p && p->IsInRange(pos, range);
    }
    // The living cart of the player's side among the monsters.
    BaseController* MajorDartcar() override {
        const MonsterManager* m = MonsterManager::Instance();
        if (!m) return nullptr;
        for (const auto& [id, info] : m->MonsterInfos) {
            MonsterController* mc = m->GetMonsterBcByFighterID(id);
            // Any side other than EnemyMonster counts as the player's. The first match in table
            // order is returned and the search stops there, so further carts are not looked at.
            if (mc && mc->IsValid() && mc->MonsterType == eMonsterType::Dartcar &&
                mc->AllianceType() != ::AllianceType::EnemyMonster)
                return mc;
        }
        return nullptr;
    }
    // The bag's use tips are not built; the request is logged.
    void ShowSingleItemUseTip(int32_t playerpackId) override {
        engine::LogDebug("auto-play arrival: use tip of bag item " + std::to_string(playerpackId));
    }
    void SendEnterInstance(int32_t instanceId) override { CServicesInstance::SendEnterInstance(instanceId, 0); }
    engine::Vector3 GetNearPos(const std::vector<std::string>& pos) override {
        PlayController* p = PlayController::Instance();
        // Without a player the result is a value-initialised vector, which the caller cannot tell
        // from a real position by its type.
        return p ? p->GetNearPos(pos) : engine::Vector3{};
    }
    bool FollowingLeader() override {
        const PlayController* p = PlayController::Instance();
        return p && p->FollowerState();
    }
    void TurnToward(engine::Vector3 worldPos) override {
        if (PlayController* p = PlayController::Instance()) p->LookAtTargePos(worldPos);
    }

private:
    // Takes the values as they are now; later changes of the monster do not reach the view, so
    // build a new one for each decision. The controller itself is only pointed to, not kept alive.
    static AIMonsterView ViewOf(MonsterController& mc) {
        AIMonsterView v;
        v.bc = &mc;
        v.sceneMonsterId = mc.SceneMonsterId;
        v.isCollect = mc.is_collect;
        v.canSelectToAttack = mc.CanSelectToAttack();
        const MonsterManager* m = MonsterManager::Instance();
        // This value lives in the manager's info record and not on the controller. If the record
        // is not found, the view keeps its default.
        if (const MonsterInfo* info = m ? m->Find(mc.FighterID) : nullptr) v.wabaofightid = info->wabaofightid;
        return v;
    }
    static const RemotePlayerInfo* RemoteInfo(const BaseController* bc) {
        RemotePlayerManager* r = RemotePlayerManager::Instance();
        if (!r || !bc) return nullptr;
        const RemotePlayerInfo* info = r->Find(bc->FighterID);
        // The whole && expression is the condition of the ?: operator. The pointer comparison
        // gives null for a controller whose id is registered to another object, as MonsterOf does
        // for monsters.
        return info && info->controller.get() == bc ? info : nullptr;
    }

    // Kept as a member because the locomotor gets its address; a local vector would be gone when
    // MoveTo returns.
    std::vector<MapGrid> path_;
};

}  // namespace

void StartupServices::InstallAI() {
    // Static, because AImgr::World and the lambdas below go on using it after this method returns.
    // Static storage is also why those lambdas can name it without a capture.
    static AIWorld world;
    AImgr::World = &world;
    AIDump::Install();
    // Builds the follower AI by object type and gives the caller ownership. Any other type yields
    // null, and so does a summon whose row says NoAI. A summon without a row still gets SummonAI,
    // since its type falls back to Follow.
    WorldObjectHooks::MakeFollowerAI = [](BaseController& bc) -> std::unique_ptr<ComponentBase> {
        std::unique_ptr<FollowerAIBase> ai;
        if (bc.ObType == eObjectType::Partner)
            ai = std::make_unique<PartnerFollowerAI>(&bc);
        else if (bc.ObType == eObjectType::Elf)
            ai = std::make_unique<ElfFollowerAI>(&bc);
        else if (bc.ObType == eObjectType::Summon && world.SummonFollowerType(&bc) != int32_t(eSummonFollowType::NoAI))
            ai = std::make_unique<SummonAI>(&bc);
        // Initialisation runs once here for all three kinds, after construction is complete, so a
        // new kind added above needs no call of its own.
        if (ai) ai->InitAI();
        return ai;
    };
    MonsterAIManager::Registrar = RegisterMonsterAI;
    // A first entry that needs more resources stops the auto-play before it goes back to the update step.
    resources::links().stopAutoPlay = [] {
        // MajorAI may give null, in which case there is no auto-play to stop. The other hooks
        // below test it for the same reason.
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    DamageProcess::MonsterHpChanged = [](BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp) {
        MonsterAIEvents::OnHpChanged(monster, prehp, newhp, maxhp);
    };
    WorldObjectHooks::SetAIRun = [](bool run) {
        if (AImgr* ai = AImgr::MajorAI()) ai->SetAIRun(run);
    };
    // The skill part reads the main screen's auto-fight switch (the player's auto mode until
    // the main screen exists) and the kill-target lock of the auto-play.
    auto& skills = SkillMgrAutoPlay::links();
    skills.autoFight = [] { return world.IsAutoGame(); };
    // Reads the same flag that setTargetKill writes. Without a main AI the read is false and a
    // write is lost, so a lock set that early does not appear later.
    skills.targetKill = [] {
        const AImgr* ai = AImgr::MajorAI();
        return ai && ai->isTargeKill;
    };
    skills.setTargetKill = [](bool value) {
        if (AImgr* ai = AImgr::MajorAI()) ai->isTargeKill = value;
    };
}
