/*
 * Connects the boss data, combat and grave code to the session, player and world layers by filling
 * their function hooks. InstallBossLinks is the single entry point. The hooks capture nothing and
 * look up the current player, manager or page data when they are called, so installing them needs
 * no logged-in player. Where such an object can be absent, the hook gives a default or does
 * nothing.
 */
#include "features/boss/views/BossLinks.h"

#include <memory>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossGraveManagerComponent.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

// The copy map's button wait, for the pages below this layer that enter instances.
class ButtonEntryWait final : public InstanceEntryWait {
public:
    bool Waiting() const override {
        CORV_HOTFIX_HOOK(bool, "__ButtonEntryWait__Waiting_Boolean__Delegate", this);
        // Forwards to the wait held by value, so the button state lives exactly as long as this
        // object.
        return wait_.Waiting();
    }
    void Start(const engine::Ref<engine::GameObject>& button) override {
        CORV_HOTFIX_HOOK(void, "__ButtonEntryWait__Start_GameObject_Void__Delegate", this, button);
        wait_.Start(button);
    }

private:
    EnterInstanceWait wait_;
};

}  // namespace

void InstallBossLinks() {
    // Gives the caller a new wait that it owns, so two pages do not share one button's waiting
    // state.
    RoleLinks::links().makeEnterInstanceWait = [] { return std::make_unique<ButtonEntryWait>(); };
    BossLinks& l = BossLinks::links();
    l.role = [] {
        // Builds a fresh copy on each call, so a caller that keeps it does not see later level or
        // currency changes. Without a character the facts keep their default values.
        BossRoleFacts f;
        if (const RoleInfo* r = PlayerManager::characterInfo) {
            f.level = int32_t(r->level);
            f.ZzLevel = r->ZzLevel;
            f.viplvl = r->viplvl;
            f.worldlvl = int32_t(r->worldlvl);
            f.cid = r->cid;
            f.map_id = int32_t(r->map_id);
            f.DigongBossKillLimitNum = r->DigongBossKillLimitNum;
            f.DigongKillCount = r->DigongKillCount;
            f.yb = r->yb;
            f.bndyb = r->bndyb;
            f.name = r->name;
        }
        return f;
    };
    l.sid = [] { return int32_t(LoginSession::sid); };
    l.GetTimesToType = [](int32_t type) { return CopyMapData::Instance().GetTimesToType(type); };
    l.ServerCurrentMapID = [] { return MapManager::ServerCurrentMapID; };
    l.EnterFuyinCopy = [] {
        // The flag is set before the heads are refreshed, and is skipped when there is no
        // character; the mode request is sent either way.
        if (RoleInfo* r = PlayerManager::characterInfo) r->IsInFuyinJindiCopy = true;
        CServicesMap::SendChangePkMode(1);
        if (PlayerManager* players = PlayerManager::Instance())
            players->RefreshHead(Pad_SystemSetData::Instance().HideTitle, 0);
    };
    l.IsSuitFiveAtt = [](const T_base_monster& mon) {
        const auto* suits = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        // Without the suit page's data the answer is false.
        return suits && suits->IsSuitFiveAtt(&mon);
    };
    // The player's new skill target is checked against the boss rules of its scene-monster row.
    CombatWorldLinks::CheckWhenAttackMon = [](const BaseController& bc) {
        // The combat hook passes any controller. The cast lets only monsters through, since only
        // they have a scene-monster id to check.
        if (const auto* monster = dynamic_cast<const MonsterController*>(&bc))
            Pad_BossData::Instance().CheckWhenAttackMon(monster->SceneMonsterId);
    };
    // Dead bosses waiting for their revival stand as graves of the world manager's grave manager.
    WorldManager::GeneralComponentTypes["BossGraveManagerComponent"] = [](ILH::GeneralControllerManager* owner) {
        // The component is created by its name in this table and is given the manager that owns
        // it.
        return std::make_shared<BossGraveManagerComponent>(owner);
    };
    BossGraveManagerComponent::MainPlayerPos = [](engine::Vector3& pos) {
        const PlayController* player = PlayController::Instance();
        // False means there is no position yet: no player, no object or no loaded model. pos is
        // then left untouched, so the caller must test the result before using it.
        if (!player || !player->gameObject() || !player->CoreModel) return false;
        pos = player->transform()->position();
        return true;
    };
    BossGraveLinks::GetBossReviveTime = [](const T_base_scene_monster& row, int64_t deathTime) {
        // Graves and boss cards use the same calculation, so their countdowns agree for the same
        // death time.
        return Pad_BossData::GetBossReviveTime(row, deathTime);
    };
    BossGraveLinks::AddBossGrave = [](const std::string& id, const T_base_scene_monster& sm, const T_base_monster& m,
                                      int64_t reviveTime, engine::Vector3 pos) {
        // Without a manager the grave is dropped with a warning and is not queued for later.
        if (BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance())
            graves->AddBossGrave(id, sm, m, reviveTime, pos);
        else
            engine::LogWarning("boss graves: no grave manager, no grave for " + id);
    };
    BossGraveLinks::RemoveBossGrave = [](const std::string& id) {
        // Unlike adding, removing without a manager is silent, because there is no grave to take
        // away.
        if (BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance()) graves->RemoveBossGrave(id);
    };
}
