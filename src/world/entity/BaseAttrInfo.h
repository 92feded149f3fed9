#pragma once
// The server-given numbers every world object keeps: health, mana, career, level, position,
// name, speed, clan, camp, fighter id, combat values and the per-attribute array. The kind
// records (the main player's role, monsters, NPCs, partners, remote players, summons) derive
// from it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

// One own state (buff) of an object.
struct msg_state_par {
    uint32_t id = 0;
    int32_t par = -9999999;
    int32_t start_tm = -9999999;
    int32_t end_tm = -9999999;
    bool bless = false;
    uint32_t rmvid = 0;
};
struct msg_states {
    std::vector<msg_state_par> state_par;
};
struct msg_wing_info {
    uint32_t exp = 0, line = 0, line_lvl = 0, wear_id = 0, wear_flag = 0, auto_ = 0, lucky = 0;
};

class BaseAttrInfo {
public:
    static constexpr int kMaxAttributeTypeNum = 150;

    BaseAttrInfo();
    virtual ~BaseAttrInfo();
    BaseAttrInfo(const BaseAttrInfo&) = default;
    BaseAttrInfo& operator=(const BaseAttrInfo&) = default;

    virtual void ResetAttrs();
    virtual void ResetBase();

    // Speed in world units (MOVE_SPEED is in server units).
    float speed() const;
    float AddSpeed() const {
        CORV_HOTFIX_HOOK(float, "__BaseAttrInfo__AddSpeed_Single__Delegate", this);
        return addSpeed;
    }
    // A player id unique across servers (set at start-up: the server id times the cross multiplier).
    int64_t splayerid() const;
    static inline int64_t (*ServerIdOffset)() = nullptr;
    // Cross-server ids carry their home server: id = server number * CrossNum + the id there.
    // The factor is the PvP data's, handed over by its home; every reader asks CrossNumber(),
    // which answers the game's fixed factor while the hook is unset.
    static inline int64_t (*CrossNum)() = nullptr;
    static constexpr int64_t kCrossNum = 100000;
    static int64_t CrossNumber();
    // The home server of a player (or guild) id; 0 for an id of this server.
    static int64_t ServerNumber(int64_t id) {
        CORV_HOTFIX_HOOK(int64_t, "__BaseAttrInfo__ServerNumber_Int64_Int64__Delegate", nullptr, id);
        return id / CrossNumber();
    }
    // The job line 1 to 3 (0 for career 0).
    int jobClassifyID() const {
        CORV_HOTFIX_HOOK(int, "__BaseAttrInfo__jobClassifyID_Int32__Delegate", this);
        return (CAREER - 1) % 3 + 1;
    }
    // A shallow copy of the same class (lists and arrays shared).
    virtual std::shared_ptr<BaseAttrInfo> Clone() const {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__BaseAttrInfo__Clone_BaseAttrInfo__Delegate", this);
        return std::make_shared<BaseAttrInfo>(*this);
    }

    int32_t MP = 0;
    int32_t HP = 0;
    int32_t Max_HP = 100;
    int32_t Max_MP = 100;
    int32_t Armor = 0;
    int32_t ArmorMax = 0;
    uint32_t dirction = 0;
    int32_t CAREER = 0;
    int32_t ZzLevel = 0;
    int32_t ZzCAREER = 0;
    uint32_t level = 0;
    int32_t charm = 0;
    engine::Vector3 pos;
    std::string name;
    float MOVE_SPEED = 0;
    uint32_t sex = 0;
    uint32_t clanid = 0;
    std::string clanName;
    int32_t clanc = 0;  // the position held in the guild
    uint32_t camp = 0;
    int32_t opt = 0;
    int32_t pvproomid = 0;
    float addSpeed = 0;
    int32_t SumExitTime = 0;
    std::string ownerid;
    uint32_t cid = 0;
    std::string fighterId;
    int32_t AcceptExpState = 0;
    int32_t ActionState = 0;
    int32_t FishingState = 0;
    int32_t weapon_left_ = 0;
    int32_t weapon_right_ = 0;
    int32_t playerid = 0;
    int32_t baseAttack = 0;
    int32_t attack = 0;
    float STR = 0;
    float con = 0;
    float dex = 0;
    float inte = 0;
    int32_t baseAttackSpeed = 90;
    int32_t attackSpeed = 90;
    int32_t baseDefence = 0;
    int32_t defence = 0;
    int32_t baseAttackSuccRate = 0;
    int32_t attackSuccRate = 0;
    int32_t baseDefenceSuccRate = 0;
    int32_t defenceSuccRate = 0;
    int32_t critical = 0;
    int32_t excellentHit = 0;
    int32_t doubleDamage = 0;
    int32_t fightvalue = 0;
    uint32_t teamid = 0;
    int32_t hd = 0;
    int32_t max_hd = 0;
    std::shared_ptr<std::vector<msg_state_par>> _selfStates;
    std::shared_ptr<msg_wing_info> magic_info;
    std::shared_ptr<std::vector<int32_t>> attrs;
    int32_t mountState = 0;
    float BodyRadius = 0;
    int32_t UseMountId = 0;
    int32_t UseMountChangeId = 0;
    int32_t BloodCd = 20;
    int32_t BloodCdNew = 0;
    int32_t ExpAdd = 0;
    int32_t RedNameValue = 0;
};

// A player's respawn record.
struct PlayerRespawnInfo {
    std::string FighterID;
    uint32_t iid = 0, hp = 0, hd = 0, dp = 0, mp = 0, x = 0, y = 0, face = 0, type = 0;
};
