/*
 * Fills a world object's record with its starting values and derives speed and cross-server ids
 * from it. Construction allocates the lists, then runs both resets. The id helpers read optional
 * static function pointers and have an answer when those are unset.
 */
#include "world/entity/BaseAttrInfo.h"

#include "hotfix/Hook.h"

namespace {
constexpr float kAstarScale = 25.0f;
}

BaseAttrInfo::BaseAttrInfo() : _selfStates(std::make_shared<std::vector<msg_state_par>>()) {
    attrs = std::make_shared<std::vector<int32_t>>(kMaxAttributeTypeNum, 0);
    BloodCd = 20;
    // Construction runs the base forms; a kind record's constructor runs its own afterwards.
    BaseAttrInfo::ResetBase();
    BaseAttrInfo::ResetAttrs();
}

BaseAttrInfo::~BaseAttrInfo() { attrs.reset(); }

// Swaps in a new zeroed array instead of clearing the old one, so a shallow clone sharing the old
// array keeps its values.
void BaseAttrInfo::ResetAttrs() {
    CORV_HOTFIX_HOOK(void, "__BaseAttrInfo__ResetAttrs_Void__Delegate", this);
    attrs = std::make_shared<std::vector<int32_t>>(kMaxAttributeTypeNum, 0);
}

// Resets only the fields listed here; others, such as playerid, teamid, Armor and the state list,
// keep their values.
void BaseAttrInfo::ResetBase() {
    CORV_HOTFIX_HOOK(void, "__BaseAttrInfo__ResetBase_Void__Delegate", this);
    MP = 0;
    HP = 0;
    Max_HP = 100;
    Max_MP = 100;
    dirction = 0;
    CAREER = 0;
    ZzLevel = 0;
    level = 0;
    charm = 0;
    pos = {};
    name.clear();
    MOVE_SPEED = 0;
    sex = 0;
    clanid = 0;
    clanName.clear();
    camp = 0;
    opt = 0;
    addSpeed = 0;
    ownerid.clear();
    cid = 0;
    FishingState = 0;
    baseAttack = 0;
    attack = 0;
    STR = con = dex = inte = 0;
    baseAttackSpeed = 90;
    attackSpeed = 90;
    baseDefence = defence = 0;
    baseAttackSuccRate = attackSuccRate = 0;
    baseDefenceSuccRate = defenceSuccRate = 0;
    critical = excellentHit = doubleDamage = 0;
    fightvalue = 0;
    hd = 0;
    BodyRadius = 0;
}

// A MOVE_SPEED of 50 gives 50 / 25 = 2 world units.
float BaseAttrInfo::speed() const {
    CORV_HOTFIX_HOOK(float, "__BaseAttrInfo__get_speed_Single__Delegate", this);
    return MOVE_SPEED / kAstarScale;
}

int64_t BaseAttrInfo::splayerid() const {
    CORV_HOTFIX_HOOK(int64_t, "__BaseAttrInfo__get_splayerid_Int64__Delegate", this);
    // Widened before adding, so the sum is 64-bit; without the hook it is the plain playerid.
    return int64_t(playerid) + (ServerIdOffset ? ServerIdOffset() : 0);
}

int64_t BaseAttrInfo::CrossNumber() {
    CORV_HOTFIX_HOOK(int64_t, "__BaseAttrInfo__CrossNumber_Int64__Delegate", nullptr);
    const int64_t n = CrossNum ? CrossNum() : kCrossNum;
    // Zero or negative factors fall back too, which keeps ServerNumber from dividing by zero.
    return n > 0 ? n : kCrossNum;
}
