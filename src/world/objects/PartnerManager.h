#pragma once
// The partners around the main player: companion figures fighting beside their owner, kept by
// fighter id by a scene component of the map and tied to their owner. The main player's own
// partner reports its cell to the server at most twice a second, and only when it changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/objects/FighterTable.h"

namespace Com::Message {
class PartnerDataMsg;
class S_SYNC_RELEASE_SKILL;
class S_PARTNER_DEAD;
class S_SOMEBODY_REVIVAL;
}

// The record of a partner: template, health and owner (CompanionInfo), its config row and the
// row's normal attack, which its follower AI casts.
struct PartnerInfo : CompanionInfo {
    int32_t PartnerId = 0;
    int32_t NormalSkillid = 0;  // the row's ATTACK_ID; 0 without a row
};

class PartnerController : public BaseController {
public:
    static constexpr float synPartnerPosTick = 0.5f;
    // How long a follower skill keeps every partner in battle.
    static constexpr float kBattleStateSeconds = 3.0f;

    int32_t partnerID = 0;
    // The manager's record of this partner (also the attribute part's partnerinfo).
    std::shared_ptr<PartnerInfo> info;
    // Game time of the last follower skill of any partner.
    float preBattleStateTime = 0;
    int32_t prePosX = 0, prePosY = 0;
    float synPartnerPosTimer = 0;
    // Reports sent so far (for the display of the link's traffic and tests).
    int reportsSent = 0;

    void Awake() override;
    void OnDestroy() override;

    bool IsInBattleState() const override {
        CORV_HOTFIX_HOOK(bool, "__PartnerController__get_IsInBattleState_Boolean__Delegate", this);
        return isInBattleState;
    }
    // Any partner's follower skill puts every partner in battle.
    void EnterBattleState();
    // Out of battle once the last follower skill is more than three seconds old.
    void CheckExitBattleState();

    // Takes the row's normal attack into the record, ties the partner to its owner and sets the
    // record as the attribute part's partner record.
    // The row is the record's object id; its style is the model.
    void SpawnPartner(std::shared_ptr<PartnerInfo> record);
    // The partner's identity and its place on the ground.
    void InitBcInfo(PartnerInfo& record);
    void OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint);
    void UpdateController() override;
    // The partner's cell to the server: not during a map change, at most every 0.5 s unless a
    // skill moved it, and only when the cell changed.
    void SendSynPos(bool skillMove);
    // Unties the partner from its owner and removes it from the world.
    void OnLeave();
    bool MasterIsMainPlayer() const;
    // Death without effect or attacker; revival at a map-unit point.
    void OnPartnerDead();
    void OnPartnerRelive(int32_t x, int32_t y);
    // The settings' switch for other players' partners; unset shows them.
    static inline std::function<bool()> ShowOtherPartners;
    // Another player's partner stays hidden while the settings hide others' partners.
    bool OnShieldStateExit() override;

private:
    bool isInBattleState = false;
};

class PartnerManager : public ControllerManagerBase {
public:
    static PartnerManager* Instance() {
        CORV_HOTFIX_HOOK(PartnerManager*, "__PartnerManager__get_Instance_PartnerManager__Delegate", nullptr);
        return _instance;
    }
    static PartnerManager& CreateInstance();
    static void DestroyInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    PartnerInfo* AddPartner(const Com::Message::PartnerDataMsg& msg);
    // Makes the partner's object under the manager's parent, registers it by its fighter id and
    // spawns it; a partner whose owner is not in the world yet waits for it.
    void Spawn(std::shared_ptr<PartnerInfo> record);
    bool OnPartnerLeave(std::string_view fighterId);
    // The other-partners setting: hiding takes other players' partners out of the world; showing
    // waits for the server's next surroundings data to bring them back.
    void ControlOtherPartner(bool show);
    void Dispose();

    PartnerInfo* Find(std::string_view fighterId) {
        CORV_HOTFIX_HOOK(PartnerInfo*, "__PartnerManager__Find_String_PartnerInfo__Delegate", this, fighterId);
        std::shared_ptr<PartnerInfo>* held = PartnerInfos.Find(std::string(fighterId));
        return held ? held->get() : nullptr;
    }
    bool Contains(std::string_view fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__PartnerManager__Contains_String_Boolean__Delegate", this, fighterId);
        return PartnerInfos.ContainsKey(std::string(fighterId));
    }
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__PartnerManager__get_Count_Int32__Delegate", this);
        return PartnerInfos.size();
    }
    bool Remove(std::string_view fighterId) {
        CORV_HOTFIX_HOOK(bool, "__PartnerManager__Remove_String_Boolean__Delegate", this, fighterId);
        return OnPartnerLeave(fighterId);
    }
    bool SetPosition(std::string_view fighterId, int32_t x, int32_t y);
    // Stores a relayed path and makes another player's partner walk it (the own partner
    // walks by itself).
    bool SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType);
    void HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path);
    // Replays another player's partner's cast; nothing while the main player has no partner.
    void HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    // The partner's death and revival messages (no server message reaches them yet).
    void PlayerDie(const Com::Message::S_PARTNER_DEAD& msg);
    void Relive(const Com::Message::S_SOMEBODY_REVIVAL& msg);
    // A partner that came before its owner: the owner, once spawned, takes the first one waiting for it.
    void SetPartnerParent(BaseController* parent);

    // Held by pointer: the attribute part of each partner points at its record.
    common::OrderedMap<std::string, std::shared_ptr<PartnerInfo>> PartnerInfos;
    // Partners whose owner was not registered when they spawned: partner fighter id to owner id.
    common::OrderedMap<std::string, std::string> waitToSetParentFighterIDs;

private:
    inline static PartnerManager* _instance = nullptr;
};
